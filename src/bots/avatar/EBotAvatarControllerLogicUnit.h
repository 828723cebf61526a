/*
 * Names the messages exchanged by a bot's avatar controller and its view, and defines the payload
 * that one of them carries.
 */
#pragma once

#include "engine/core/Math.h"

#include <boost/describe/enum.hpp>
#include <optional>

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EBotAvatarControllerLogicUnit, SetPosition, SetRotation, SetVelocity, SetVisible, SetFlashing,
                        SetCollisionState, SetNavMeshAgentState, SetMoveTargetPosition, SetInterpolatePosition,
                        SetMoveState, SetAudioSource, SetPositionFromView, SetRotationFromView, SetVelocityFromView,
                        SetMoveDirectionFromView, Destroy)

/// The payload of `SetInterpolatePosition`.
struct BotGlide
{
    // Empty by default, which stands for no glide at all.
    std::optional<Vector3> Target;
    float Speed = 0;
};

} // namespace vexmoor
