/*
 * Raises and lowers a sniper scope, which means swapping the camera, field of view, input
 * sensitivity and HUD and later putting them back. StartAim saves the old camera type and
 * sensitivity, and StopAim restores them. Magazine reload events drive the same two methods, with
 * a flag that remembers whether the scope should return. SetWeapon has to come first, since both
 * methods use the weapon without checking it.
 */
#include "weapons/aim/SniperWeaponAimBehavior.h"

#include "characters/hitting/IAvatarHittingController.h"
#include "characters/input/IInputController.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/characters/ICharacter.h"
#include "contracts/hud/IHudController.h"
#include "contracts/weapons/IWeapon.h"

namespace vexmoor
{

namespace
{

/// The share of the aim sensitivity that is left under the scope.
constexpr float SensetiveRation = 0.16f;

} // namespace

void SniperWeaponAimBehavior::SetWeapon(IWeapon& weapon)
{
    _weapon = &weapon;
    // Death cancels a pending return, so a reload that finishes afterwards does not raise the
    // scope. The subscriptions are keyed by this object, which lets Dispose remove them.
    weapon.Owner().OnDie += {this, [this] { _needReturnToAim = false; }};
    weapon.WeaponMagazine()->OnReload += {this, &SniperWeaponAimBehavior::OnReload};
}

void SniperWeaponAimBehavior::StartAim()
{
    // A second start must not get through, or it would save the scoped values as the normal ones.
    // With a sensitivity of 2 the scope sets 0.32; a repeat would store 0.32 and StopAim would
    // restore that instead of 2.
    if (_aimState || _weapon->WeaponMagazine()->IsReloading())
        return;
    _aimState = true;
    if (_screen)
    {
        _startCameraControllerType = _screen->Cameras.CurrentType();
        _screen->Cameras.SetCameraController(ECameraControllerType::FirstPerson);
    }
    _weapon->WeaponAnimatorController().SetAimingState(true);
    _weapon->SetVisible(false);
    // Comes after the camera switch, so that the zoom goes to the camera the weapon holds by then.
    SetFovState(ECameraFovState::Sniper);
    if (_screen)
    {
        _normalSensetiveValue = _screen->Input.Sensetive();
        _screen->Input.SetSensetive(_normalSensetiveValue * SensetiveRation);
        ShowScope(true);
    }
    OnChangeAimState(true);
}

void SniperWeaponAimBehavior::StopAim()
{
    // StopAim may be called with the scope already down. The saved camera type and sensitivity are
    // then not restored, since before the first aim they are still None and 0.
    const bool wasUp = std::exchange(_aimState, false);
    _weapon->SetVisible(true);
    if (wasUp && _screen)
    {
        // The switch may hand this weapon another camera, and the one that was zoomed must not stay so.
        SetFovState(ECameraFovState::Normal);
        _screen->Cameras.SetCameraController(_startCameraControllerType);
        _screen->Input.SetSensetive(_normalSensetiveValue);
    }
    _weapon->WeaponAnimatorController().SetAimingState(false);
    // Reaches the camera that the switch may just have handed over, and is the only reset when
    // there is no screen.
    SetFovState(ECameraFovState::Normal);
    if (_screen)
        ShowScope(false);
    OnChangeAimState(false);
}

void SniperWeaponAimBehavior::Dispose()
{
    if (!_weapon)
        return;
    _weapon->Owner().OnDie.RemoveAll(this);
    _weapon->WeaponMagazine()->OnReload.RemoveAll(this);
}

void SniperWeaponAimBehavior::OnReload(EReloadState state)
{
    if (state == EReloadState::Start && _aimState)
    {
        // Set only if the reload itself took the scope down, so a player who was not aiming is not
        // put into the scope afterwards.
        _needReturnToAim = true;
        StopAim();
    }
    else if (state == EReloadState::Done && !_aimState && _needReturnToAim)
    {
        _needReturnToAim = false;
        // The flag is already spent here, so a weapon that was put away during the reload does not
        // go up when it is selected later. StartAim still refuses while the magazine reports that
        // it is reloading.
        if (_weapon->Selected())
            StartAim();
    }
}

void SniperWeaponAimBehavior::SetFovState(ECameraFovState state)
{
    if (_avatarCameraController)
        _avatarCameraController->SetFovState(state);
}

void SniperWeaponAimBehavior::ShowScope(bool isUp)
{
    using enum EHudControllerElement;
    // Callers check that there is a screen before they come here.
    IHudController& hud = _screen->Hud;
    for (const auto element : {InventoryButton, PlayersTableButton, SwitchCameraButton, WeaponSelector})
        hud.SetElementState(element, !isUp);
    // With the scope down, this button returns only if there are items in reach to pick up.
    hud.SetElementState(ActionButton, !isUp && _weapon->Owner().AvatarHittingController().DropItemsInAreaCount() != 0);
    // A sniper rifle has no crosshair, with the scope up or down.
    hud.SetElementState(Crosshire, false);
    hud.SetElementState(SniperScope, isUp);
}

} // namespace vexmoor
