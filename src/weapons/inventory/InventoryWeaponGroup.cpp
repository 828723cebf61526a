/*
 * Places weapons in one row of slots that is split into equip, large and pistol ranges, and keeps
 * to the rule that an equip slot takes any weapon while a carry slot takes only its own kind. Push
 * fills equip slots before carry slots, and Transpose applies the same rule to both weapons that
 * it moves. The slot row does the storing and raises the add and remove events, so the methods
 * here mostly decide which index to use.
 */
#include "weapons/inventory/InventoryWeaponGroup.h"

#include "contracts/weapons/IWeapon.h"

#include <stdexcept>

namespace vexmoor
{

// Each range starts where the one before ends, and the last end is the size of the row. Counts of
// 2, 2, 2 give slots 0-1 for equip, 2-3 for large, 4-5 for pistols, and six in all.
InventoryWeaponGroup::InventoryWeaponGroup(int maxEquipCount, int maxLargeCount, int maxPistolCount)
    : _equip{0, maxEquipCount}, _large{_equip.End, _equip.End + maxLargeCount},
      _pistol{_large.End, _large.End + maxPistolCount}, _slots(_pistol.End)
{
}

bool InventoryWeaponGroup::CheckAvailablePush(const IWeapon& weapon) const
{
    return CheckAvailablePush(weapon.WeaponData().WeaponType, weapon.Name());
}

bool InventoryWeaponGroup::CheckAvailablePush(EWeaponType weaponType, std::string_view weaponName) const
{
    // Needs both a place for this type and a name not yet carried. Push checks only the place, so
    // the test for duplicates has to be made here, beforehand.
    return FindFreeSlot(weaponType) != NoSlot && !GetWeaponByName(weaponName);
}

bool InventoryWeaponGroup::CheckEquipAvailable(std::string_view weaponName) const
{
    return FreeEquipedCount() > 0 && !GetWeaponByName(weaponName);
}

bool InventoryWeaponGroup::CheckAvailable(std::string_view weaponName) const
{
    // Counts free slots of every kind, so true does not promise a place for a given type: with
    // only a pistol slot free, a large weapon passes here but Push returns NoSlot.
    return FreeCount() > 0 && !GetWeaponByName(weaponName);
}

int InventoryWeaponGroup::Push(IWeapon* weapon)
{
    return weapon ? _slots.Put(weapon, FindFreeSlot(weapon->WeaponData().WeaponType), OnAddItem) : NoSlot;
}

int InventoryWeaponGroup::Remove(IWeapon* weapon)
{
    return _slots.Remove(weapon, OnRemoveItem);
}

void InventoryWeaponGroup::RemoveAll()
{
    _slots.RemoveAll(OnRemoveItem);
}

std::vector<IWeapon*> InventoryWeaponGroup::GetNotEquipedItems(EWeaponType /*weaponType*/,
                                                               std::vector<int>& indexes) const
{
    std::vector<IWeapon*> weapons = GetNotEquipedItems();
    // The indexes run parallel to the returned weapons, and whatever the caller's vector held
    // before is dropped.
    indexes.clear();
    for (const IWeapon* weapon : weapons)
        indexes.push_back(GetIndexByItem(weapon));
    return weapons;
}

int InventoryWeaponGroup::Equip(IWeapon& weapon)
{
    const int from = GetIndexByItem(&weapon);
    const int to = _slots.IndexOf(nullptr, _equip);
    // Fails without a change when the weapon is not in the row or no equip slot is empty. The
    // target is empty, so the swap leaves the weapon's former slot free.
    if (from == NoSlot || to == NoSlot)
        return NoSlot;
    std::swap(_slots[from], _slots[to]);
    return to;
}

int InventoryWeaponGroup::GetIndexByItem(const IWeapon* weapon) const
{
    // Without the null test, the search would take null for an empty slot and return its index.
    return weapon ? _slots.IndexOf(weapon, _slots.All()) : NoSlot;
}

IWeapon* InventoryWeaponGroup::GetEquipByIndex(int index) const
{
    // Stricter than GetItem: with two equip slots, index 2 throws here although the row has such a
    // slot.
    if (!_equip.Contains(index))
        throw std::out_of_range("The index exceeds the tolerance.");
    return _slots[index];
}

IWeapon* InventoryWeaponGroup::GetWeaponByName(std::string_view name) const
{
    return _slots.Find([name](const IWeapon& weapon) { return weapon.Name() == name; });
}

IWeapon* InventoryWeaponGroup::GetWeaponByType(EWeaponType weaponType) const
{
    // Searches in slot order, so an equipped weapon is found before a carried one of the same
    // type.
    return _slots.Find([weaponType](const IWeapon& weapon) { return weapon.WeaponData().WeaponType == weaponType; });
}

bool InventoryWeaponGroup::Transpose(const IWeapon* weaponFirst, const IWeapon* weaponSecond)
{
    return Transpose(GetIndexByItem(weaponFirst), GetIndexByItem(weaponSecond));
}

bool InventoryWeaponGroup::Transpose(int indexFirst, int indexSecond)
{
    if (!_slots.All().Contains(indexFirst) || !_slots.All().Contains(indexSecond))
        return false;
    IWeapon* dragged = _slots[indexFirst];
    IWeapon* displaced = _slots[indexSecond];
    if (!MayStand(dragged, indexSecond))
        return false;

    // The displaced weapon takes the dragged one's place or, where it may not, any place that is free for it.
    const int refuge = MayStand(displaced, indexFirst) ? indexFirst : FindFreeSlot(displaced->WeaponData().WeaponType);
    if (refuge == NoSlot)
        return false;
    // Nothing has been changed up to here, so a refusal leaves the row intact. The dragged
    // weapon's slot is cleared first because the refuge may be that same slot; clearing it later
    // would lose the displaced weapon.
    _slots[indexFirst] = nullptr;
    _slots[refuge] = displaced;
    _slots[indexSecond] = dragged;
    OnChangeOrder(refuge, indexSecond);
    return true;
}

void InventoryWeaponGroup::Dispose()
{
    OnAddItem.Clear();
    OnRemoveItem.Clear();
}

SlotRange InventoryWeaponGroup::CarryRange(EWeaponType weaponType) const
{
    // Every type other than Pistol is carried in the large range.
    return weaponType == EWeaponType::Pistol ? _pistol : _large;
}

int InventoryWeaponGroup::FindFreeSlot(EWeaponType weaponType) const
{
    // The carry range is considered only when no equip slot is free. A pistol therefore gets
    // NoSlot once the equip and pistol slots are full, even if large ones are empty.
    return _slots.IndexOf(nullptr, FreeEquipedCount() > 0 ? _equip : CarryRange(weaponType));
}

bool InventoryWeaponGroup::MayStand(const IWeapon* weapon, int index) const
{
    return !weapon || _equip.Contains(index) || CarryRange(weapon->WeaponData().WeaponType).Contains(index);
}

} // namespace vexmoor
