/*
 * Rescales the streak behind a bullet each late update, from the bullet's distance to its start
 * and to the main camera.
 */
#include "weapons/bullets/Tracer.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentFields.h"
#include "weapons/bullets/BulletTemplate.h"

namespace vexmoor
{

VX_COMPONENT(Tracer);

namespace
{

/// Beyond this distance from the camera a streak keeps its thickness on the screen.
constexpr float TrueSizeDistance = 12;
constexpr float ShortestLength = 0.01f;

} // namespace

void Tracer::ReadFields(FieldReader& fields)
{
    fields.Require("length", _length);
}

void Tracer::OnCreated()
{
    _bullet = Object().GetComponentInParent<BulletTemplate>();
}

void Tracer::OnLateUpdate(float /*deltaTime*/)
{
    const Vector3 position = _bullet->Position();
    const Camera* camera = Camera::Main(GetEngine());
    // Up to 12 m the factor is 1, and at 36 m it is 3. Without a camera it stays 1.
    const float thickness =
        camera ? std::max(1.0f, Distance(camera->Object().Position(), position) / TrueSizeDistance) : 1;
    // With a length of 3, a bullet 1.2 m from its start gets a streak of 1.2 m, and one at 50 m
    // gets 3. The configured length must not be below ShortestLength, as std::clamp needs ordered
    // bounds.
    Object().SetLocalScale(
        {thickness, thickness, std::clamp(Distance(_bullet->StartPosition(), position), ShortestLength, _length)});
}

} // namespace vexmoor
