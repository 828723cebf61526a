/*
 * Gives players in group 1 a good weapon with ammunition in the first drop item, once per object.
 * If the area already holds a good weapon, only ammunition for it is added.
 */
#include "services/abtests/ABTestFirstDropItemGoodWeapon.h"

#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/WeaponData.h"
#include "contracts/world/IDropItem.h"
#include "engine/core/Arena.h"
#include "engine/core/Random.h"

namespace vexmoor
{

namespace
{

constexpr std::array<std::string_view, 3> GoodWeapons{"M249", "BenelliM4", "TommyGun"};
constexpr int ClipsForFoundWeapon = 2;
constexpr int ClipsForAddedWeapon = 3;

} // namespace

void ABTestFirstDropItemGoodWeapon::TryAddWeaponToFirstDropItem(std::span<IDropItem* const> dropItemsInArea)
{
    // The order matters: other groups leave the flag alone, while an empty area in group 1 uses up
    // the one chance.
    if (_group != 1 || std::exchange(_hasActed, true) || dropItemsInArea.empty())
        return;

    IDropItem& first = *dropItemsInArea.front();
    for (const IDropItem* dropItem : dropItemsInArea)
        for (const IInventoryItemData* item : dropItem->GetItems())
            if (item->ItemType() == EInventoryItemType::Weapon && std::ranges::count(GoodWeapons, item->Name()) > 0)
                return AddAmmo(first, item->Name(), ClipsForFoundWeapon);

    const WeaponData& weapon = _weapons.GetWeaponData(_random.Pick(GoodWeapons));
    first.AddInnerItem(
        _arena.Make<InventoryItemData>(weapon.WeaponName, weapon.WeaponIcon, EInventoryItemType::Weapon, 1));
    AddAmmo(first, weapon.WeaponName, ClipsForAddedWeapon);
}

void ABTestFirstDropItemGoodWeapon::AddAmmo(IDropItem& dropItem, std::string_view weaponName, int clips)
{
    const WeaponData& weapon = _weapons.GetWeaponData(weaponName);
    const AmmoData& ammo = _ammo.GetAmmoData(weapon.BulletName);
    // With a BulletCount of 30, a found weapon brings 2 * 30 = 60 rounds and an added one 90.
    dropItem.AddInnerItem(_arena.Make<InventoryItemData>(ammo.Name, ammo.Icon, ammo.Type, clips * weapon.BulletCount));
}

} // namespace vexmoor
