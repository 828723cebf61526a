#pragma once

#include "characters/aimlock/IHaveLockTarget.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "frame/common/IDisposable.h"

namespace vexmoor
{

/// Moves, turns, shows and hides a player's avatar.
class IAvatarController : public IHaveLockTarget, public virtual IDisposable
{
public:
    virtual void SetRotation(Vector3 euler) = 0;
    /// Switches the movement capsule and gravity together.
    virtual void SetCollisionState(bool state) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetFlashing(float seconds) = 0;
    /// Whether movement input is applied.
    virtual void SetMoveUpdateState(bool state) = 0;
    /// A sideways share of forward input, which makes up for an off-centre camera.
    virtual void SetDirectionCalibrationValue(float value) = 0;
    /// Whether footsteps may be heard.
    virtual void SetWalkAudioState(bool state) = 0;
    /// Calls back at once, and only if the jump starts.
    virtual void Jump(Action<> onJumped) = 0;
    virtual void InputMoveAxis(Vector2 direction) = 0;
    virtual void InputAimAxis(Vector2 direction) = 0;
};

} // namespace vexmoor
