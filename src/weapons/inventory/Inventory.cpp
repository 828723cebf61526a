/*
 * Combines four item groups into one inventory by passing each question on to the groups and
 * joining their answers. No count or item is stored here, so a result reflects what the groups
 * hold at that moment.
 */
#include "weapons/inventory/Inventory.h"

#include "contracts/weapons/IAidKit.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IArmor.h"
#include "contracts/weapons/IWeapon.h"

namespace vexmoor
{

Inventory::Inventory(IInventoryWeaponGroup& weapons, IInventoryGroupAdvanced<IAmmo>& ammos,
                     IInventoryGroupAdvanced<IAidKit>& aidKits, IInventoryGroupAdvanced<IArmor>& armor)
    : _weapons(weapons), _ammos(ammos), _aidKits(aidKits), _armor(armor)
{
}

int Inventory::ItemsCount() const
{
    return _ammos.ItemsCount() + _weapons.ItemsCount() + _armor.ItemsCount() + _aidKits.ItemsCount();
}

std::vector<IInventoryItemData*> Inventory::GetAllIInventoryItemData() const
{
    std::vector<IInventoryItemData*> records;
    // A generic lambda, because each group returns pointers of its own item type. The records
    // point at the items' own data and come as ammo, weapons, armor, aid kits, so a position in
    // the result is not a slot number.
    const auto append = [&records](const auto& group) {
        for (IInventoryItem* item : group.GetContainsItems())
            records.push_back(&item->Data());
    };
    append(_ammos);
    append(_weapons);
    append(_armor);
    append(_aidKits);
    return records;
}

void Inventory::Dispose()
{
    _weapons.Dispose();
    _ammos.Dispose();
    _armor.Dispose();
    _aidKits.Dispose();
}

} // namespace vexmoor
