/*
 * Builds an inventory of fixed capacity: first the four groups, then the object that refers to
 * them. They come from the same arena, and each call makes a new set, so two inventories share no
 * slots.
 */
#include "weapons/inventory/InventoryFactory.h"

#include "contracts/weapons/IAidKit.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IArmor.h"
#include "engine/core/Arena.h"
#include "weapons/inventory/Inventory.h"
#include "weapons/inventory/InventoryGroupAdvanced.h"
#include "weapons/inventory/InventoryWeaponGroup.h"

namespace vexmoor
{

namespace
{

// The three weapon counts become neighbouring stretches of one row, which gives 2 + 2 + 2 = 6
// places.
constexpr int MaxWeaponsItemsEquipCount = 2;
constexpr int MaxWeaponsItemsLargeCount = 2;
constexpr int MaxWeaponsItemsPistolCount = 2;
constexpr int MaxAmmoItemsCount = 8;
constexpr int MaxArmoryItemsCount = 2;
constexpr int MaxAidKitsItemsCount = 2;

} // namespace

IInventory& InventoryFactory::CreateEmptyInventory()
{
    auto& weapons = _arena.Make<InventoryWeaponGroup>(MaxWeaponsItemsEquipCount, MaxWeaponsItemsLargeCount,
                                                      MaxWeaponsItemsPistolCount);
    auto& ammos = _arena.Make<InventoryGroupAdvanced<IAmmo>>(MaxAmmoItemsCount);
    auto& armor = _arena.Make<InventoryGroupAdvanced<IArmor>>(MaxArmoryItemsCount);
    auto& aidKits = _arena.Make<InventoryGroupAdvanced<IAidKit>>(MaxAidKitsItemsCount);
    // The arguments follow the constructor's order, aid kits before armor, not the order in which
    // the groups were made.
    return _arena.Make<Inventory>(weapons, ammos, aidKits, armor);
}

} // namespace vexmoor
