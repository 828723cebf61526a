#pragma once

#include "frame/common/IUpdatable.h"

#include <boost/describe/enum.hpp>

namespace vexmoor
{

/// Each member's name is the name of an animator parameter.
BOOST_DEFINE_ENUM_CLASS(EAnimationType, Idle, Die, Jump, ArmedRifle, IsAirdrop, FistAttack)

class IAvatarAnimationController : public virtual IUpdatable
{
public:
    /// Puts the hands on the weapon that now hangs on the pivot.
    virtual void OnWeaponChange() = 0;
    /// Sets a trigger.
    virtual void PlayAnimation(EAnimationType type) = 0;
    /// Sets a flag.
    virtual void SetAnimationState(EAnimationType type, bool state) = 0;
    /// Whether the legs follow the move direction.
    virtual void SetMoveDirectionUpdateState(bool state) = 0;
};

} // namespace vexmoor
