#pragma once

#include "contracts/weapons/IAidKit.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IArmor.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "contracts/weapons/IWeapon.h"
#include "weapons/inventorywindow/InventoryGroupWindowLogic.h"

namespace vexmoor
{

/// Counts rounds as "loaded/carried", and keeps those of the equipped weapons up to date.
class InventoryGroupWeaponWindowLogic final : public InventoryGroupWindowLogic<IInventoryWeaponGroup, IWeapon>
{
public:
    using InventoryGroupWindowLogic::InventoryGroupWindowLogic;

    void Dispose() override;

private:
    std::string CountOf(const IWeapon& weapon) const override;
    void OnAddItem(IWeapon& weapon, int index) override;
    void OnRemoveItem(IWeapon& weapon, int index) override;
    bool CanReorder() const override { return true; }
    void StopWatching(const IWeapon& weapon);
    void ShowEquippedCounts();
};

/// Keeps the group itself sorted and without gaps, whether or not the window is shown.
class InventoryGroupAmmoWindowLogic final : public InventoryGroupWindowLogic<IInventoryGroupAdvanced<IAmmo>, IAmmo>
{
public:
    using InventoryGroupWindowLogic::InventoryGroupWindowLogic;

private:
    void OnAddItem(IAmmo& /*ammo*/, int /*index*/) override { SortAndShow(); }
    void OnRemoveItem(IAmmo& /*ammo*/, int /*index*/) override { SortAndShow(); }
    void SortAndShow();
};

/// The first slot is the armor that is worn, so a swap chooses it.
class InventoryGroupArmorWindowLogic final : public InventoryGroupWindowLogic<IInventoryGroupAdvanced<IArmor>, IArmor>
{
public:
    using InventoryGroupWindowLogic::InventoryGroupWindowLogic;

private:
    bool CanReorder() const override { return true; }
};

/// Shows the health that each kit gives back.
class InventoryGroupAidKitsWindowLogic final
    : public InventoryGroupWindowLogic<IInventoryGroupAdvanced<IAidKit>, IAidKit>
{
public:
    using InventoryGroupWindowLogic::InventoryGroupWindowLogic;

private:
    std::string CountOf(const IAidKit& kit) const override { return std::to_string(kit.AidKitData().RestoredHp); }
};

} // namespace vexmoor
