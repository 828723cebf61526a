/*
 * Shows a flash object for a tenth of a second at a shot and then hides it. ShotFlashStart sets a
 * countdown and OnUpdate runs it down; Hide ends it, whether the time is up or the component gets
 * disabled.
 */
#include "weapons/model/ShotFlashHolder.h"

#include "engine/render/ParticleEffect.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

VX_COMPONENT(ShotFlashHolder);

namespace
{

constexpr float ShotFlashTimerValue = 0.1f;
constexpr float BaseAngleAxisZ = 45;
constexpr float RangeRotationAngle = 10;

} // namespace

void ShotFlashHolder::ReadFields(FieldReader& fields)
{
    fields.Require("flash", _shotFlashHolder).Read("particles", _particles);
}

void ShotFlashHolder::ShotFlashStart()
{
    // A hidden model gets no frames, so its flash would wait to be seen when the scope comes down.
    if (!IsActiveAndEnabled())
        return;
    _shotFlashHolder->SetActive(true);
    _shotFlashTimer = ShotFlashTimerValue;

    Vector3 angles = _shotFlashHolder->LocalEulerAngles();
    // Only z changes, to between 35 and 55 degrees. It starts from the base angle and not from the
    // last one, so the turns do not add up over many shots.
    angles.z = BaseAngleAxisZ + GetEngine().GetRandom().Range(-RangeRotationAngle, RangeRotationAngle);
    _shotFlashHolder->SetLocalEulerAngles(angles);
    for (const auto& particles : _particles)
        particles->Play();
}

void ShotFlashHolder::OnUpdate(float deltaTime)
{
    if (_shotFlashTimer <= 0)
        return;
    _shotFlashTimer -= deltaTime;
    if (_shotFlashTimer <= 0)
        Hide();
}

void ShotFlashHolder::Hide()
{
    _shotFlashTimer = 0;
    if (_shotFlashHolder)
        _shotFlashHolder->SetActive(false);
}

} // namespace vexmoor
