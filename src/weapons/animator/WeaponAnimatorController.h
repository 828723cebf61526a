/*
 * Turns the weapon's animation calls into binder events for the view on its model, so weapon code
 * needs no access to the animator. After Detach the calls are dropped.
 */
#pragma once

#include "contracts/weapons/IWeaponAnimatorController.h"
#include "frame/binder/Binder.h"

namespace vexmoor
{

/// `SetAiming` and `SetActive` carry a bool.
BOOST_DEFINE_ENUM_CLASS(EWeaponAnimatorLogicUnit, Jump, Reload, Shot, SetAiming, ResetTriggers, Rebind, SetActive)

class WeaponAnimatorController final : public IWeaponAnimatorController, public ILogic<EWeaponAnimatorLogicUnit>
{
public:
    void Shot() override { Send(Unit::Shot); }
    void Jump() override { Send(Unit::Jump); }
    void Reload() override { Send(Unit::Reload); }
    void SetAimingState(bool state) override { Send(Unit::SetAiming, state); }
    void ResetTriggers() override { Send(Unit::ResetTriggers); }
    void Rebind() override { Send(Unit::Rebind); }
    void SetActive(bool state) override { Send(Unit::SetActive, state); }

    /// Lets go of the model, which the pool may hand to another weapon.
    void Detach() { _isDetached = true; }

private:
    using Unit = EWeaponAnimatorLogicUnit;

    // The payload has to match what the view's listener takes: a bool for SetAiming and SetActive,
    // nothing for the others.
    template <class... Payload> void Send(Unit unit, Payload... payload) const
    {
        if (!_isDetached)
            _binder.InvokeEvent(unit, payload...);
    }

    // Nothing here sets it back, so a detached controller stays silent for good.
    bool _isDetached = false;
};

} // namespace vexmoor
