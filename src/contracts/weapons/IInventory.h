#pragma once

#include "contracts/weapons/IInventoryGroupAdvanced.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"

namespace vexmoor
{

class IAidKit;
class IAmmo;
class IArmor;
class IInventoryItemData;

class IInventory : public virtual IDisposable
{
public:
    virtual int ItemsCount() const = 0;
    virtual IInventoryWeaponGroup& Weapons() = 0;
    virtual IInventoryGroupAdvanced<IAmmo>& Ammos() = 0;
    /// The item in slot 0 is the one worn.
    virtual IInventoryGroupAdvanced<IArmor>& Armor() = 0;
    virtual IInventoryGroupAdvanced<IAidKit>& AidKits() = 0;
    /// The items' own records: ammo, then weapons, armor and aid kits.
    virtual std::vector<IInventoryItemData*> GetAllIInventoryItemData() const = 0;
};

class IInventoryFactory
{
public:
    virtual ~IInventoryFactory() = default;

    virtual IInventory& CreateEmptyInventory() = 0;
};

} // namespace vexmoor
