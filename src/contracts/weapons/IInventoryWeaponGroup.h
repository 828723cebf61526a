#pragma once

#include "contracts/weapons/EWeaponType.h"
#include "contracts/weapons/IInventoryGroupAdvanced.h"

namespace vexmoor
{

class IWeapon;

/// A character's weapon slots, in three ranges: equipped weapons of any kind, carried long weapons, carried pistols.
class IInventoryWeaponGroup : public virtual IDisposable
{
public:
    OnInvetoryItemDelegate<IWeapon> OnAddItem;
    /// The weapon is already disposed and out of the group.
    OnInvetoryItemDelegate<IWeapon> OnRemoveItem;
    Event<int, int> OnChangeOrder;

    virtual int ItemsCount() const = 0;
    virtual int EquipItemsCount() const = 0;
    virtual int FreeCount() const = 0;
    virtual int FreeEquipedCount() const = 0;
    virtual int FreePistolsCount() const = 0;
    virtual int FreeLargeCount() const = 0;
    virtual int MaxItemsCount() const = 0;
    virtual int MaxEquipItemsCount() const = 0;

    // Each needs a free slot (for that kind, for that kind, an equip slot, any slot) and no held weapon of that name.
    virtual bool CheckAvailablePush(const IWeapon& weapon) const = 0;
    virtual bool CheckAvailablePush(EWeaponType weaponType, std::string_view weaponName) const = 0;
    virtual bool CheckEquipAvailable(std::string_view weaponName) const = 0;
    virtual bool CheckAvailable(std::string_view weaponName) const = 0;
    virtual bool IsIndexEquip(int index) const = 0;

    /// Puts it into the first free equip slot, else into its kind's range, and returns the slot. Names are not checked.
    virtual int Push(IWeapon* weapon) = 0;
    /// Disposes it and returns the slot it had.
    virtual int Remove(IWeapon* weapon) = 0;
    virtual void RemoveAll() = 0;

    // In slot order, as they are now.
    virtual std::vector<IWeapon*> GetContainsItems() const = 0;
    virtual std::vector<IWeapon*> GetEquipedItems() const = 0;
    virtual std::vector<IWeapon*> GetNotEquipedItems() const = 0;
    /// The same list, whatever the kind, with each weapon's slot in `indexes`.
    virtual std::vector<IWeapon*> GetNotEquipedItems(EWeaponType weaponType, std::vector<int>& indexes) const = 0;

    /// Moves a held weapon to the first free equip slot and returns that. Raises no event.
    virtual int Equip(IWeapon& weapon) = 0;
    virtual int GetIndexByItem(const IWeapon* weapon) const = 0;
    virtual IWeapon* GetItem(int index) const = 0;
    virtual IWeapon* GetEquipByIndex(int index) const = 0;
    virtual IWeapon* GetWeaponByName(std::string_view name) const = 0;
    virtual IWeapon* GetWeaponByType(EWeaponType weaponType) const = 0;
    virtual bool Transpose(const IWeapon* weaponFirst, const IWeapon* weaponSecond) = 0;
    /// Drags the first slot's weapon onto the second slot, if the ranges allow it; true when something moved.
    virtual bool Transpose(int indexFirst, int indexSecond) = 0;
};

} // namespace vexmoor
