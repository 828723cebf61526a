/*
 * Decides which items are worth taking, without changing the inventory. Each kind has its own
 * rule, made of filtering, ordering and cutting to the slots at hand. Weapons are settled first,
 * because the ammo rule also counts the calibres of weapons about to be taken. The results point
 * to the caller's items and are not copies.
 */
#include "world/loot/ItemsCollectorRules.h"

#include "contracts/weapons/IArmor.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/weapons/WeaponData.h"

#include <algorithm>
#include <set>

namespace vexmoor
{

namespace
{

using Items = std::vector<IInventoryItemData*>;
using AllItems = std::span<IInventoryItemData* const>;

Items OfKind(AllItems allItems, EInventoryItemType kind)
{
    Items items(allItems.begin(), allItems.end());
    std::erase_if(items, [&](const IInventoryItemData* item) { return item->ItemType() != kind; });
    return items;
}

// `count` must not be negative, as it is turned into an unsigned size.
Items First(int count, Items items)
{
    items.resize(std::min<size_t>(count, items.size()));
    return items;
}

// Cuts to all slots rather than the free ones, since a better armor can replace a worse one. With
// two slots holding 60 and 90, and 30, 80 and 50 on offer, 80 and 50 pass the cut, but only 80
// stays, because nothing carried is below 50.
Items ChooseArmor(AllItems allItems, IInventory& inventory)
{
    Items armor = OfKind(allItems, EInventoryItemType::Armor);
    std::ranges::stable_sort(armor, std::greater(), &IInventoryItemData::Quantity);
    armor = First(inventory.Armor().MaxItemsCount(), std::move(armor));
    if (inventory.Armor().FreeCount() == 0)
        std::erase_if(armor,
                      [&](const IInventoryItemData* item) { return !GetWorseArmorInInventory(*item, inventory); });
    return armor;
}

Items ChooseAidKits(AllItems allItems, IInventory& inventory)
{
    return First(inventory.AidKits().FreeCount(), OfKind(allItems, EInventoryItemType::AidKit));
}

/// The heaviest kinds get the free slots first.
Items ChooseWeapons(AllItems allItems, const IInventoryWeaponGroup& held, const IWeaponDataProvider& table)
{
    Items candidates;
    std::set<std::string_view> names;
    // Only weapons the table knows get through, so the lookups below find their data. Names
    // already held and second copies are skipped.
    for (IInventoryItemData* item : OfKind(allItems, EInventoryItemType::Weapon))
        if (table.FindWeaponData(item->Name()) && !held.GetWeaponByName(item->Name()) &&
            names.insert(item->Name()).second)
            candidates.push_back(item);
    const auto typeOf = [&](const IInventoryItemData* item) { return table.GetWeaponData(item->Name()).WeaponType; };
    std::ranges::stable_sort(candidates, std::greater(), typeOf);

    int equipSlots = held.FreeEquipedCount();
    int pistolSlots = held.FreePistolsCount();
    int largeSlots = held.FreeLargeCount();
    Items chosen;
    for (IInventoryItemData* item : candidates)
    {
        // An equip slot is used up before one of the weapon's own kind. With one equip slot and
        // one large slot free, the first two of three weapons that are not pistols are chosen and
        // the third is left.
        int& ownSlots = typeOf(item) == EWeaponType::Pistol ? pistolSlots : largeSlots;
        if (int& slots = equipSlots > 0 ? equipSlots : ownSlots; slots > 0)
        {
            --slots;
            chosen.push_back(item);
        }
    }
    return chosen;
}

Items ChooseAmmo(AllItems allItems, IInventory& inventory, const Items& newWeapons, const IWeaponDataProvider& table)
{
    std::set<std::string_view> calibres;
    for (const IWeapon* weapon : inventory.Weapons().GetContainsItems())
        calibres.insert(weapon->WeaponData().BulletName);
    for (const IInventoryItemData* item : newWeapons)
        calibres.insert(table.GetWeaponData(item->Name()).BulletName);

    // An ammo item fits when its name is the bullet name of a weapon held or just chosen. The rest
    // is dropped before the cut, so it uses up no slot.
    Items ammo = OfKind(allItems, EInventoryItemType::Ammo);
    std::erase_if(ammo, [&](const IInventoryItemData* item) { return !calibres.contains(item->Name()); });
    return First(inventory.Ammos().FreeCount(), std::move(ammo));
}

} // namespace

std::vector<IInventoryItemData*> FindItemsToTake(std::span<IInventoryItemData* const> allItems, IInventory& inventory,
                                                 const IWeaponDataProvider& weaponTable)
{
    const Items weapons = ChooseWeapons(allItems, inventory.Weapons(), weaponTable);
    Items chosen;
    for (const Items& items : {ChooseArmor(allItems, inventory), ChooseAidKits(allItems, inventory), weapons,
                               ChooseAmmo(allItems, inventory, weapons, weaponTable)})
        chosen.insert(chosen.end(), items.begin(), items.end());
    return chosen;
}

IArmor* GetWorseArmorInInventory(const IInventoryItemData& item, IInventory& inventory)
{
    const std::vector<IArmor*> held = inventory.Armor().GetContainsItems();
    // The minimum of an empty range is undefined.
    if (held.empty())
        return nullptr;
    IArmor* weakest = std::ranges::min(held, {}, &IArmor::Quantity);
    // Equal armor does not count as worse, so it is not swapped.
    return weakest->Quantity() < item.Quantity() ? weakest : nullptr;
}

} // namespace vexmoor
