/*
 * Throws a bullet with a fixed starting speed and, when it strikes scenery, deals damage that
 * fades with distance to the characters around it. BulletTemplate calls both steps.
 */
#include "weapons/bullets/RigidbodyBullet.h"

#include "characters/hitting/IHitCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

VX_COMPONENT(RigidbodyBullet);

void RigidbodyBullet::ReadFields(FieldReader& fields)
{
    BulletTemplate::ReadFields(fields);
    fields.Require("splashDamageRadius", _splashDamageRadius).Require("startVelocityForce", _startVelocityForce);
}

void RigidbodyBullet::LaunchBullet(float /*secondsSinceShot*/)
{
    // The age of the shot is not used, so a late bullet still starts at its firing position.
    Body().SetVelocity(*Direction() * _startVelocityForce);
}

void RigidbodyBullet::OnStrikeScenery()
{
    std::vector<const GameObject*> handled;
    for (const Collider* collider : GetEngine().Get<Physics>().OverlapSphere(Position(), _splashDamageRadius))
    {
        const GameObject& object = collider->Object();
        auto* hitCollider = object.GetComponent<IHitCollider>();
        // An object with several colliders in the sphere turns up several times, but must be hurt
        // once.
        if (!hitCollider || !object.HasTag("Player") || std::ranges::count(handled, &object) > 0)
            continue;
        handled.push_back(&object);
        // With radius 4, distance 1 and damage 80 the share is 0.75 and the hit is 60. The
        // distance runs to the object's origin, which may lie outside the sphere, so a negative
        // share is raised to 0.
        const float share = 1 - Distance(Position(), object.Position()) / _splashDamageRadius;
        hitCollider->Hit(OwnerId(), *OwnerWeaponData(),
                         static_cast<int>(std::max(0.0f, share * static_cast<float>(Damage()))));
    }
}

} // namespace vexmoor
