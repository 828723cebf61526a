/*
 * Finds weapons by id and narrows the table down to those that may be listed or drawn at random.
 * Lookups by id see disabled weapons too, whereas the list and the random pick leave them out.
 */
#include "weapons/tables/WeaponDataProvider.h"

#include <fmt/core.h>

namespace vexmoor
{

const WeaponData& WeaponDataProvider::GetWeaponDataById(int id) const
{
    const WeaponData* weapon = FindWeaponDataById(id);
    if (!weapon)
        throw std::out_of_range(fmt::format("Error. Not found data for weapon id: {}", id));
    return *weapon;
}

const WeaponData* WeaponDataProvider::FindWeaponDataById(int id) const
{
    const auto weapons = _table.All();
    const auto found = std::ranges::find(weapons, id, &WeaponData::Id);
    return found == weapons.end() ? nullptr : *found;
}

std::vector<const WeaponData*> WeaponDataProvider::GetAllWeaponDatas() const
{
    auto weapons = _table.All();
    std::erase_if(weapons, [](const WeaponData* weapon) { return !weapon->Enable; });
    return weapons;
}

const std::string& WeaponDataProvider::GetRandomWeaponKey()
{
    // Default weapons are dropped on top of the disabled ones. If nothing remains, Pick throws.
    auto weapons = GetAllWeaponDatas();
    std::erase_if(weapons, [](const WeaponData* weapon) { return weapon->WeaponType == EWeaponType::Default; });
    return _table.Pick(weapons, _random).WeaponName;
}

} // namespace vexmoor
