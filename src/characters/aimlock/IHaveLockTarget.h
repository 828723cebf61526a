#pragma once

namespace vexmoor
{

class ILockTarget;

/// Something that can follow an aim lock in place of the player's own aiming.
class IHaveLockTarget
{
public:
    virtual ~IHaveLockTarget() = default;

    /// Null ends the lock.
    virtual void SetLockTarget(ILockTarget* lockTarget) = 0;
};

} // namespace vexmoor
