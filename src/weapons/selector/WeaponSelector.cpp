/*
 * Keeps the weapon HUD in step with the player's equip slots and the weapon in hand. Inventory
 * events update _equipedWeapons and the subscriptions to the weapons' magazines, and the results
 * go to the view as binder events. Button presses come back through the same binder and end in a
 * selection, a reload or a call to the default selector. Initialize must run before any selection
 * or refresh, since these use the container and the group it stores.
 */
#include "weapons/selector/WeaponSelector.h"

#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IWeapon.h"
#include "weapons/magazine/MagazineText.h"

namespace vexmoor
{

namespace
{

using Unit = EWeaponSelectorLogicUnit;

// The loaded share of the magazine: 15 rounds of 30 give 0.5. A capacity of zero is caught first
// because it is the divisor.
float MagazineFill(const IWeaponMagazine* magazine)
{
    if (!magazine || magazine->BulletCountInMagazine() == 0)
        return 0;
    return static_cast<float>(magazine->BulletCount()) / static_cast<float>(magazine->BulletCountInMagazine());
}

} // namespace

// Only later changes are followed: weapons already in the slots enter _equipedWeapons when a
// change of order rebuilds the list.
void WeaponSelector::Initialize(IPlayer& player, EWeaponTypeView weaponTypeView)
{
    _container = &player.WeaponsContainer();
    _container->OnChangeCurrentWeapon += {this, &WeaponSelector::RefreshFistsState};
    _weaponTypeView = weaponTypeView;
    _weaponGroup = &player.Inventory().Weapons();
    _weaponGroup->OnAddItem += {this, &WeaponSelector::OnAddWeapon};
    _weaponGroup->OnRemoveItem += {this, &WeaponSelector::OnRemoveWeapon};
    _weaponGroup->OnChangeOrder += {this, &WeaponSelector::OnChangeOrder};
    _binder.InvokeEvent(Unit::InitializeView);
}

// The index is a position in _equipedWeapons, not a slot number. With two weapons 0 and 1 select,
// while -1 and 2 do nothing.
void WeaponSelector::SelectWeapon(int index)
{
    if (index >= 0 && index < std::ssize(_equipedWeapons))
        Select(*_equipedWeapons[static_cast<size_t>(index)]);
}

void WeaponSelector::SelectWeapon(std::string_view weaponName)
{
    if (const auto found = std::ranges::find(_equipedWeapons, weaponName, &IWeapon::Name);
        found != _equipedWeapons.end())
        Select(**found);
}

// The selector of the layout not in use follows the slots but not every selection, so its current text may be old.
void WeaponSelector::UpdateView()
{
    // Goes first, because the view writes the current text into the element that this event makes
    // current.
    _binder.InvokeEvent(Unit::SelectWeapon, _container->CurrentWeapon());
    RefreshFistsState();
    RefreshCurrentText();
    RefreshFills();
    // Has to follow RefreshCurrentText. With the fists held, the alternate view still has a
    // weapon's element as current and has just put the fists' text into it; this restores the
    // weapon's own count.
    RefreshTexts();
}

void WeaponSelector::Dispose()
{
    if (!_container)
        return;
    _weaponGroup->OnAddItem.RemoveAll(this);
    _weaponGroup->OnRemoveItem.RemoveAll(this);
    _weaponGroup->OnChangeOrder.RemoveAll(this);
    _container->OnChangeCurrentWeapon.RemoveAll(this);
    // The listed weapons must still be alive here, as each is asked for its magazine.
    for (IWeapon* weapon : _equipedWeapons)
        StopWatching(*weapon);
}

void WeaponSelector::BinderInitialize()
{
    _binder.AddListenerObject(Unit::SelectWeaponFromView, this, &WeaponSelector::OnWeaponButton);
    // The view learns of this switch through the container's change event, which runs
    // RefreshFistsState.
    _binder.AddListenerObject(Unit::DefaultWeaponButtonPress, [this] { _weaponDefaultSelector.Select(); });
}

void WeaponSelector::OnAddWeapon(IWeapon& weapon, int index)
{
    if (!_weaponGroup->IsIndexEquip(index))
        return;
    _equipedWeapons.push_back(&weapon);
    // A new weapon goes straight into the hand only if that is empty or holds the fists. With a
    // rifle in hand, a pistol just gets its button.
    if (const IWeapon* current = _container->CurrentWeapon(); !current || current == _container->DefaultWeapon())
        Select(weapon);
    Show(weapon);
    // If Select ran above, the weapon had no element yet, so its text and fill reach the button
    // only now.
    RefreshTexts();
    RefreshFills();
}

void WeaponSelector::OnRemoveWeapon(IWeapon& weapon, int index)
{
    if (!_weaponGroup->IsIndexEquip(index))
        return;
    // One that was there before this selector was never shown.
    if (std::erase(_equipedWeapons, &weapon) > 0)
        Hide(weapon);
    // Losing a weapon that is not in hand leaves the container's choice alone.
    if (&weapon == _container->CurrentWeapon())
        SelectAnew();
    // The view has just marked the remaining weapon as the current one, even if the fists are held.
    RefreshFistsState();
    RefreshTexts();
    RefreshFills();
}

void WeaponSelector::OnChangeOrder(int indexFirst, int indexSecond)
{
    // A swap between two slots that are both outside the equip slots changes nothing on the HUD.
    // One equip slot is enough to go on.
    if (!_weaponGroup->IsIndexEquip(indexFirst) && !_weaponGroup->IsIndexEquip(indexSecond))
        return;
    // Everything is taken down and built up again, since the view fills its first empty elements
    // and so ends up in the order of the new list. Hiding first also drops the magazine
    // subscriptions, which Show would otherwise double.
    for (IWeapon* weapon : _equipedWeapons)
        Hide(*weapon);
    _equipedWeapons = _weaponGroup->GetEquipedItems();
    for (IWeapon* weapon : _equipedWeapons)
        Show(*weapon);
    // A weapon moved out of the equip slots cannot stay in hand.
    if (!_weaponGroup->IsIndexEquip(_weaponGroup->GetIndexByItem(_container->CurrentWeapon())))
        SelectAnew();
    UpdateView();
}

// A press on another weapon switches to it, and a press on the one in hand reloads it, if it has a
// magazine. The default layout disables the current weapon's button, so there the second case does
// not arise.
void WeaponSelector::OnWeaponButton(IWeapon& weapon)
{
    if (&weapon != _container->CurrentWeapon())
        SelectWeapon(weapon.Name());
    else if (IWeaponMagazine* magazine = weapon.WeaponMagazine())
        magazine->Reload();
}

// The container comes first, because RefreshCurrentText reads the current weapon back from it.
void WeaponSelector::Select(IWeapon& weapon)
{
    _container->SetCurrentWeapon(&weapon);
    _binder.InvokeEvent(Unit::SelectWeapon, weapon);
    RefreshCurrentText();
    RefreshFills();
}

// Takes the first equipped weapon, or the default one if there is none. The second case sends no
// SelectWeapon to the view, where the fists have no element.
void WeaponSelector::SelectAnew()
{
    if (const auto equipped = _weaponGroup->GetEquipedItems(); !equipped.empty())
    {
        Select(*equipped.front());
        return;
    }
    _container->SetCurrentWeapon(_container->DefaultWeapon());
    RefreshCurrentText();
    RefreshFills();
}

// Each call needs a Hide or StopWatching before the next one for the same weapon, or its magazine
// would report every change twice.
void WeaponSelector::Show(IWeapon& weapon)
{
    if (IWeaponMagazine* magazine = weapon.WeaponMagazine())
    {
        magazine->OnChangeAmmo += {this, &WeaponSelector::RefreshAmmo};
        magazine->OnChangeBullet += {this, &WeaponSelector::RefreshAmmo};
    }
    _binder.InvokeEvent(Unit::AddWeapon, weapon);
}

void WeaponSelector::Hide(IWeapon& weapon)
{
    StopWatching(weapon);
    _binder.InvokeEvent(Unit::RemoveWeapon, weapon);
}

void WeaponSelector::StopWatching(IWeapon& weapon)
{
    if (IWeaponMagazine* magazine = weapon.WeaponMagazine())
    {
        magazine->OnChangeAmmo.RemoveAll(this);
        magazine->OnChangeBullet.RemoveAll(this);
    }
}

// The events do not say whose magazine changed, so the texts and fills of all equipped weapons are
// sent again.
void WeaponSelector::RefreshAmmo()
{
    RefreshCurrentText();
    RefreshTexts();
    RefreshFills();
}

void WeaponSelector::RefreshCurrentText()
{
    // No weapon and a weapon without a magazine both end as "0/0".
    const IWeapon* current = _container->CurrentWeapon();
    _binder.InvokeEvent(Unit::SetCurrentWeaponBulletCount, MagazineText(current ? current->WeaponMagazine() : nullptr));
}

void WeaponSelector::RefreshTexts()
{
    WeaponBulletStrings texts;
    for (IWeapon* weapon : _equipedWeapons)
        texts.emplace_back(weapon, MagazineText(weapon->WeaponMagazine()));
    _binder.InvokeEvent(Unit::SetWeaponBulletStrings, texts);
}

void WeaponSelector::RefreshFills()
{
    // Only the alternate view listens for fills.
    if (_weaponTypeView != EWeaponTypeView::Alternative)
        return;
    WeaponMagazineFills fills;
    for (IWeapon* weapon : _equipedWeapons)
        fills.emplace_back(weapon, MagazineFill(weapon->WeaponMagazine()));
    _binder.InvokeEvent(Unit::SetWeaponsMagazineFullnessValues, fills);
}

void WeaponSelector::RefreshFistsState()
{
    const IWeapon* current = _container->CurrentWeapon();
    // The null test matters if there is no default weapon either: two null pointers are equal and
    // would read as fists held.
    _binder.InvokeEvent(Unit::SetDefaultWeaponSelectState, current && current == _container->DefaultWeapon());
}

} // namespace vexmoor
