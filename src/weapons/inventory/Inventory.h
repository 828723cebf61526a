/*
 * Presents four separately built groups as one inventory. The accessors hand out the groups
 * themselves, so items are added and removed there and the totals here follow.
 */
#pragma once

#include "contracts/weapons/IInventory.h"

namespace vexmoor
{

class Inventory final : public IInventory
{
public:
    Inventory(IInventoryWeaponGroup& weapons, IInventoryGroupAdvanced<IAmmo>& ammos,
              IInventoryGroupAdvanced<IAidKit>& aidKits, IInventoryGroupAdvanced<IArmor>& armor);

    int ItemsCount() const override;
    IInventoryWeaponGroup& Weapons() override { return _weapons; }
    IInventoryGroupAdvanced<IAmmo>& Ammos() override { return _ammos; }
    IInventoryGroupAdvanced<IArmor>& Armor() override { return _armor; }
    IInventoryGroupAdvanced<IAidKit>& AidKits() override { return _aidKits; }
    std::vector<IInventoryItemData*> GetAllIInventoryItemData() const override;
    void Dispose() override;

private:
    // Only references are kept, so the groups must outlive the inventory.
    IInventoryWeaponGroup& _weapons;
    IInventoryGroupAdvanced<IAmmo>& _ammos;
    IInventoryGroupAdvanced<IAidKit>& _aidKits;
    IInventoryGroupAdvanced<IArmor>& _armor;
};

} // namespace vexmoor
