/*
 * Names the messages that concern an avatar, such as moving, aiming, showing and jumping, as an
 * enum that Boost.Describe can reflect on.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EAvatarLogicUnit, SetMoveAxisDirection, SetAimDirection, SetPosition, SetPositionFromView,
                        SetRotation, SetVelocity, SetLookPoint, SetCollisionState, SetVisible, SetFlashing,
                        SetMoveUpdateState, SetAudioSource, TryJump, Jumped, LookAtPosition)

} // namespace vexmoor
