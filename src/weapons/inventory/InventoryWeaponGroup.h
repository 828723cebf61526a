/*
 * Declares a weapon group whose slots are numbered through in one row, divided into an equip range
 * and two carry ranges. The counts are worked out from the row on each call, so there is no
 * separate counter to keep in step with it. Indexes taken and returned are places in the whole
 * row, not within a range.
 */
#pragma once

#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "weapons/inventory/SlotRow.h"

namespace vexmoor
{

class InventoryWeaponGroup final : public IInventoryWeaponGroup
{
public:
    InventoryWeaponGroup(int maxEquipCount, int maxLargeCount, int maxPistolCount);

    int ItemsCount() const override { return MaxItemsCount() - FreeCount(); }
    int EquipItemsCount() const override { return MaxEquipItemsCount() - FreeEquipedCount(); }
    int FreeCount() const override { return _slots.CountFree(_slots.All()); }
    int FreeEquipedCount() const override { return _slots.CountFree(_equip); }
    int FreePistolsCount() const override { return _slots.CountFree(_pistol); }
    int FreeLargeCount() const override { return _slots.CountFree(_large); }
    int MaxItemsCount() const override { return _slots.All().Length(); }
    int MaxEquipItemsCount() const override { return _equip.Length(); }

    bool CheckAvailablePush(const IWeapon& weapon) const override;
    bool CheckAvailablePush(EWeaponType weaponType, std::string_view weaponName) const override;
    bool CheckEquipAvailable(std::string_view weaponName) const override;
    bool CheckAvailable(std::string_view weaponName) const override;
    bool IsIndexEquip(int index) const override { return _equip.Contains(index); }

    int Push(IWeapon* weapon) override;
    int Remove(IWeapon* weapon) override;
    void RemoveAll() override;

    std::vector<IWeapon*> GetContainsItems() const override { return _slots.Items(_slots.All()); }
    std::vector<IWeapon*> GetEquipedItems() const override { return _slots.Items(_equip); }
    // One range covers both kinds of carried weapon, which works only while the pistol slots
    // directly follow the large ones.
    std::vector<IWeapon*> GetNotEquipedItems() const override { return _slots.Items({_large.Start, _pistol.End}); }
    std::vector<IWeapon*> GetNotEquipedItems(EWeaponType weaponType, std::vector<int>& indexes) const override;

    // Returns the equip slot that the weapon moved to, or NoSlot.
    int Equip(IWeapon& weapon) override;
    int GetIndexByItem(const IWeapon* weapon) const override;
    IWeapon* GetItem(int index) const override { return _slots[index]; }
    IWeapon* GetEquipByIndex(int index) const override;
    IWeapon* GetWeaponByName(std::string_view name) const override;
    IWeapon* GetWeaponByType(EWeaponType weaponType) const override;
    // True only when the move took place. The weapon that was in the way may end up in a third
    // slot, so callers should not assume a plain exchange.
    bool Transpose(const IWeapon* weaponFirst, const IWeapon* weaponSecond) override;
    bool Transpose(int indexFirst, int indexSecond) override;

    void Dispose() override;

private:
    // The placement rule lives in these three: the carry range of a type, the first slot free for
    // it, and whether a weapon may stand at an index. Null may stand anywhere, since it means an
    // empty slot.
    SlotRange CarryRange(EWeaponType weaponType) const;
    int FindFreeSlot(EWeaponType weaponType) const;
    bool MayStand(const IWeapon* weapon, int index) const;

    // Keep this order of declaration. Members are initialized in it, and each range is computed
    // from the end of the one before, as is the size of the row.
    SlotRange _equip;
    SlotRange _large;
    SlotRange _pistol;
    SlotRow<IWeapon> _slots;
};

} // namespace vexmoor
