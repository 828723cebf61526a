#pragma once

namespace vexmoor
{

/// Drives the animator of a weapon's model.
class IWeaponAnimatorController
{
public:
    virtual ~IWeaponAnimatorController() = default;

    virtual void Shot() = 0;
    virtual void Jump() = 0;
    virtual void Reload() = 0;
    virtual void SetAimingState(bool state) = 0;
    virtual void ResetTriggers() = 0;
    /// Back to the rest pose and the entry state.
    virtual void Rebind() = 0;
    /// While it is off, shots, jumps, reloads and aiming are dropped.
    virtual void SetActive(bool state) = 0;
};

} // namespace vexmoor
