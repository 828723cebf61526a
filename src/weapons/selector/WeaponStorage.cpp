/*
 * Keeps a list of distinct weapons and makes one of them visible and current. Both ways to select
 * pass the whole list through SetSelected, which hides the others and reports the chosen one to
 * the container and the listeners.
 */
#include "weapons/selector/WeaponStorage.h"

#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IWeapon.h"

namespace vexmoor
{

namespace
{

const std::string& KeyOf(const IWeapon* weapon)
{
    return weapon->WeaponData().WeaponName;
}

} // namespace

void WeaponStorage::AddWeapon(IWeapon& weapon)
{
    if (std::ranges::count(_weapons, &weapon) > 0)
        return;
    _weapons.push_back(&weapon);
    SelectWeapon(KeyOf(&weapon));
    // Raised after the selection, so OnWeaponChange is heard before OnWeaponAdded.
    OnWeaponAdded();
}

void WeaponStorage::SelectWeapon(std::string_view weaponKey)
{
    // A key that matches nothing hides every weapon and leaves the container's current one as it
    // was.
    for (IWeapon* weapon : _weapons)
        SetSelected(*weapon, KeyOf(weapon) == weaponKey);
}

void WeaponStorage::SelectWeapon(int index)
{
    // Unlike an unknown key, an index out of range changes nothing.
    if (index < 0 || index >= WeaponCount())
        return;
    for (IWeapon* weapon : _weapons)
        SetSelected(*weapon, weapon == _weapons[static_cast<size_t>(index)]);
}

IWeapon* WeaponStorage::GetWeapon(std::string_view weaponKey) const
{
    const auto found = std::ranges::find(_weapons, weaponKey, KeyOf);
    return found == _weapons.end() ? nullptr : *found;
}

void WeaponStorage::Dispose()
{
    for (IWeapon* weapon : _weapons)
        weapon->Dispose();
    OnWeaponAdded.Clear();
    OnWeaponChange.Clear();
}

void WeaponStorage::SetSelected(IWeapon& weapon, bool isSelected)
{
    weapon.SetVisible(isSelected);
    if (!isSelected)
        return;
    // Set before the event, so that listeners already find the new weapon in the container.
    _weaponsContainer.SetCurrentWeapon(&weapon);
    OnWeaponChange(KeyOf(&weapon));
}

} // namespace vexmoor
