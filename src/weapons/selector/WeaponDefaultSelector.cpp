/*
 * Puts a character's default weapon, the fists, in hand and keeps its model in step with the
 * camera. Changes of weapon and of camera both lead to UpdateFists, which works everything out
 * anew from the current state. Initialize has to come before Select, because it stores the owner.
 */
#include "weapons/selector/WeaponDefaultSelector.h"

#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/characters/ICharacter.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IWeapon.h"

#include <stdexcept>

namespace vexmoor
{

void WeaponDefaultSelector::Initialize(ICharacter& owner)
{
    _owner = &owner;
    owner.WeaponsContainer().OnChangeCurrentWeapon += {this, &WeaponDefaultSelector::UpdateFists};
    _cameraControllerSwitcher.OnChangeCamera += {this, &WeaponDefaultSelector::UpdateFists};
    // The camera may still change after a lost connection has taken the avatar away.
    owner.OnDispose += {this, &WeaponDefaultSelector::Dispose};
}

void WeaponDefaultSelector::Select()
{
    IWeaponsContainer& container = _owner->WeaponsContainer();
    // Throws before anything has changed, so the weapon in hand stays as it was.
    if (!container.DefaultWeapon())
        throw std::logic_error("Error. No default weapon for character " + _owner->Nickname());
    container.SetCurrentWeapon(container.DefaultWeapon());
    UpdateFists();
}

void WeaponDefaultSelector::Dispose()
{
    // Without Initialize there are no subscriptions to remove.
    if (!_owner)
        return;
    _owner->WeaponsContainer().OnChangeCurrentWeapon.RemoveAll(this);
    _owner->OnDispose.RemoveAll(this);
    _cameraControllerSwitcher.OnChangeCamera.RemoveAll(this);
}

// The model is nothing but the first-person hands, so it can stay shown while those come and go.
void WeaponDefaultSelector::UpdateFists()
{
    IWeapon* fists = _owner->WeaponsContainer().DefaultWeapon();
    if (!fists)
        return;
    const bool isFirstPerson = _cameraControllerSwitcher.CurrentType() == ECameraControllerType::FirstPerson;
    // Fists that are not selected stay attached where they were; the next selection puts them on
    // the pivot for the camera of that moment.
    if (fists->Selected())
        fists->SetParent(_owner->AvatarTransformPoints().RequireTransform(
            isFirstPerson ? ETransformPointKeys::FirstPersonWeaponPivot : ETransformPointKeys::ThirdPersonWeaponPivot));
    fists->SetVisible(true);
    // Both conditions are needed: in third person the held fists still animate, but the
    // first-person hands are hidden.
    fists->SetVisibleHands(isFirstPerson && fists->Selected());
    fists->WeaponAnimatorController().SetActive(fists->Selected());
}

} // namespace vexmoor
