/*
 * Applies the events of WeaponAnimatorController to the animator of the weapon model. The
 * listeners are registered when the view is bound, and then the draw animation is played. Shots,
 * jumps, reloads and aiming are ignored while the animator is not active and enabled; resets,
 * rebinding and enabling go through regardless.
 */
#include "weapons/animator/WeaponAnimatorView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(WeaponAnimatorView);

namespace
{

// These strings have to match the triggers, the flag and the state in the animator of each weapon
// model.
constexpr std::string_view ShootTrigger = "Shoot";
constexpr std::string_view JumpTrigger = "Jump";
constexpr std::string_view ReloadTrigger = "Reload";
constexpr std::string_view AimingFlag = "isAiming";
constexpr std::string_view DrawState = "Draw";

} // namespace

void WeaponAnimatorView::ReadFields(FieldReader& fields)
{
    fields.Require("animator", _animator);
}

void WeaponAnimatorView::BinderInitialize()
{
    using enum EWeaponAnimatorLogicUnit;
    _binder.AddListenerObject(Shot, [this] { Trigger(ShootTrigger); });
    _binder.AddListenerObject(Jump, [this] { Trigger(JumpTrigger); });
    _binder.AddListenerObject(Reload, [this] {
        if (!_animator->IsActiveAndEnabled())
            return;
        // Withdraws a shot that is still waiting, so that it does not compete with the reload or
        // play after it.
        _animator->ResetTrigger(ShootTrigger);
        _animator->SetTrigger(ReloadTrigger);
    });
    _binder.AddListenerObject(SetAiming, [this](bool state) {
        if (_animator->IsActiveAndEnabled())
            _animator->SetBool(AimingFlag, state);
    });
    _binder.AddListenerObject(ResetTriggers, [this] {
        for (const std::string_view trigger : {ShootTrigger, JumpTrigger, ReloadTrigger})
            _animator->ResetTrigger(trigger);
    });
    _binder.AddListenerObject(Rebind, [this] { _animator->Rebind(); });
    // Must not depend on the animator being active, or a disabled one could not be enabled again.
    _binder.AddListenerObject(SetActive, [this](bool state) { _animator->SetEnabled(state); });
    _animator->Play(DrawState);
}

void WeaponAnimatorView::Trigger(std::string_view name)
{
    if (_animator->IsActiveAndEnabled())
        _animator->SetTrigger(name);
}

} // namespace vexmoor
