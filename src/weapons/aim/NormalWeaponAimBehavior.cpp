/*
 * Passes the aiming state to the weapon's animator and, where present, to the camera, and turns
 * the crosshair on in both states.
 */
#include "weapons/aim/NormalWeaponAimBehavior.h"

#include "characters/camera/IAvatarCameraController.h"
#include "contracts/hud/IHudController.h"
#include "contracts/weapons/IWeapon.h"

namespace vexmoor
{

void NormalWeaponAimBehavior::Aim(bool state)
{
    // OnChangeAimState runs only on a change, while the steps below repeat on every call.
    if (std::exchange(_aimState, state) != state)
        OnChangeAimState(state);
    if (_hudController)
        _hudController->SetElementState(EHudControllerElement::Crosshire, true);
    _weapon->WeaponAnimatorController().SetAimingState(state);
    if (_avatarCameraController)
        _avatarCameraController->SetFovState(state ? ECameraFovState::Aiming : ECameraFovState::Normal);
}

} // namespace vexmoor
