#pragma once

#include "characters/aimlock/IHaveLockTarget.h"
#include "contracts/characters/ICameraController.h"
#include "engine/core/Math.h"

namespace vexmoor
{

enum class ECameraFovState
{
    Normal,
    Aiming,
    Sniper
};

/// The first- or the third-person camera.
class IAvatarCameraController : public ICameraController, public IHaveLockTarget
{
public:
    virtual Vector3 GetCameraOffsets() = 0;
    /// Pitches by `delta.y`; turning sideways is the avatar's business.
    virtual void SetAimDirection(Vector2 delta) = 0;
    virtual void SetRotation(Vector3 euler) = 0;
    /// Third person only.
    virtual void SetCameraOffsets(Vector3 offsets) = 0;
    virtual void SetFovState(ECameraFovState state) = 0;
    /// The recoil kick; first person only.
    virtual void ShotUp() = 0;
    /// The lowest and the highest pitch; third person only.
    virtual void SetCameraAngleClamp(Vector2 minMax) = 0;
};

} // namespace vexmoor
