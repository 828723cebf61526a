#pragma once

#include <span>
#include <vector>

namespace vexmoor
{

class IArmor;
class IInventory;
class IInventoryItemData;
class IWeaponDataProvider;

/// What the collector takes of those items, in its order: armor, aid kits, weapons, and ammo for any of the weapons.
std::vector<IInventoryItemData*> FindItemsToTake(std::span<IInventoryItemData* const> allItems, IInventory& inventory,
                                                 const IWeaponDataProvider& weaponTable);

/// The weakest armor carried, if it is weaker than that item.
IArmor* GetWorseArmorInInventory(const IInventoryItemData& item, IInventory& inventory);

} // namespace vexmoor
