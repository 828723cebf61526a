#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace vexmoor
{

/// Moves a bot's body: by navigation on its owner, and by gliding towards the master's reports elsewhere.
class IBotAvatarController
{
public:
    virtual ~IBotAvatarController() = default;

    /// What was last asked for; a copy's agent stays off regardless.
    virtual bool NavMeshAgentState() const = 0;

    virtual void SetPosition(Vector3 position) = 0;
    virtual void SetRotation(Vector3 euler) = 0;
    virtual void SetVelocity(Vector3 velocity) = 0;
    /// Switches the movement capsule and gravity together.
    virtual void SetCollisionState(bool state) = 0;
    virtual void SetNavMeshAgentState(bool state) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetFlashing(float seconds) = 0;
    /// False stops the footsteps; they start again by themselves when the bot next moves.
    virtual void SetWalkAudioState(bool state) = 0;
    /// Where to walk. Lost while the agent is off.
    virtual void SetTargetPosition(Vector3 position) = 0;
    /// None ends the glide.
    virtual void SetIntepolatePosition(std::optional<Vector3> position, float speed) = 0;
    /// Whether it walks or stands. Lost while the agent is off.
    virtual void SetMoveState(bool state) = 0;
    virtual void Destroy() = 0;
};

} // namespace vexmoor
