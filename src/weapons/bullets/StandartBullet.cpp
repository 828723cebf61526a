#include "weapons/bullets/StandartBullet.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

VX_COMPONENT(StandartBullet);

namespace
{

/// How far short of the first thing in its way a replayed bullet starts.
constexpr float CatchUpClearance = 0.1f;

} // namespace

void StandartBullet::ReadFields(FieldReader& fields)
{
    BulletTemplate::ReadFields(fields);
    fields.Require("moveSpeed", _moveSpeed);
}

void StandartBullet::LaunchBullet(float secondsSinceShot)
{
    const Vector3 velocity = *Direction() * _moveSpeed;
    // Only the victim's client deals damage, so a replayed bullet must not skip what lies in its first metres.
    Body().SetPosition(StartPosition() + FreePartOf(velocity * secondsSinceShot));
    Body().SetVelocity(velocity);
}

Vector3 StandartBullet::FreePartOf(Vector3 way) const
{
    const auto hit =
        GetEngine().Get<Physics>().Raycast({StartPosition(), way}, Length(way), ContactFilter{.Ignored = Shooter()});
    return hit ? Normalized(way) * std::max(hit->Distance - CatchUpClearance, 0.0f) : way;
}

} // namespace vexmoor
