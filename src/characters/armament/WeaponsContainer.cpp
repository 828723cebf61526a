/*
 * Keeps track of the weapon in a character's hand and passes its shot and aim events on as the
 * container's own. Only the current weapon carries this container's handlers, because PutAway
 * takes them off before TakeUp adds them to the next.
 */
#include "characters/armament/WeaponsContainer.h"

#include "contracts/characters/ICharacter.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IWeapon.h"

namespace vexmoor
{

void WeaponsContainer::SetCurrentWeapon(IWeapon* weapon)
{
    // Taking the same weapon again raises no event and adds no second set of handlers.
    if (weapon == _currentWeapon)
        return;
    if (_currentWeapon)
        PutAway(*_currentWeapon);
    _currentWeapon = weapon;
    if (weapon)
        TakeUp(*weapon);
    // Comes last, so that listeners can already read the new CurrentWeapon; an empty name means an
    // empty hand.
    OnChangeCurrentWeapon(weapon ? weapon->Name() : std::string());
}

void WeaponsContainer::PutAway(IWeapon& weapon)
{
    weapon.AimBehavior().StopAim();
    weapon.SetSelectedState(false);
    weapon.OnShot.RemoveAll(this);
    weapon.AimBehavior().OnChangeAimState.RemoveAll(this);
}

void WeaponsContainer::TakeUp(IWeapon& weapon)
{
    weapon.SetSelectedState(true);
    weapon.OnShot += {this, [this] { OnCurrentWeaponShot(); }};
    weapon.AimBehavior().OnChangeAimState += {this, [this](bool isAiming) { OnChangeAimState(isAiming); }};
    weapon.AimBehavior().StopAim();
}

void WeaponsContainer::SetWeaponsVisibleState(bool isVisible)
{
    if (_defaultWeapon)
        _defaultWeapon->SetVisible(isVisible);
    for (IWeapon* weapon : _owner->Inventory().Weapons().GetEquipedItems())
        weapon->SetVisible(isVisible);
}

void WeaponsContainer::Dispose()
{
    if (_currentWeapon)
        _currentWeapon->Dispose();
    OnChangeCurrentWeapon.Clear();
    OnCurrentWeaponShot.Clear();
}

} // namespace vexmoor
