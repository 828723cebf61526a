/*
 * Declares the factory for start backpacks and for those of characters. It holds only references
 * to its providers, pool and arena, so these must outlive it.
 */
#pragma once

#include "world/dropitems/IDropItems.h"

#include <vector>

namespace vexmoor
{

class Arena;
class IAidKitsDataProvider;
class IAmmoDataProvider;
class IArmorDataProvider;
class IInventoryItemFactory;
class IObjectParentStorage;
class IPoolWrapper;
class IWeaponDataProvider;
class Random;
class Resources;

class DropItemFactory final : public IDropItemFactory
{
public:
    DropItemFactory(IObjectParentStorage& parents, IWeaponDataProvider& weapons, IAmmoDataProvider& ammo,
                    IInventoryItemFactory& itemFactory, IPoolWrapper& pool, IAidKitsDataProvider& aidKits,
                    IArmorDataProvider& armor, Arena& arena, Resources& resources, Random& random)
        : _parents(parents), _weapons(weapons), _ammo(ammo), _itemFactory(itemFactory), _pool(pool), _aidKits(aidKits),
          _armor(armor), _arena(arena), _resources(resources), _random(random)
    {
    }

    IDropItem& CreateDropStartItem() override;
    // Rebuilds a backpack from a known text, where the overload without arguments draws new
    // contents each time.
    IDropItem& CreateDropStartItem(Vector3 position, std::string_view value) override;
    IDropItem& CreateDropCharacterItem(Vector3 position, std::string_view value) override;
    // Makes a single record that belongs to no backpack until somebody adds it.
    IInventoryItemData& CreateItemData(std::string_view text) override;

private:
    using Items = std::vector<IInventoryItemData*>;

    Items DrawStartContents();
    Items Parse(std::string_view value);
    // Takes the list by value and moves it into the new item, so callers hand over a temporary.
    IDropItem& Create(EDropItemType type, Items items, Vector3 position);

    IObjectParentStorage& _parents;
    IWeaponDataProvider& _weapons;
    IAmmoDataProvider& _ammo;
    IInventoryItemFactory& _itemFactory;
    IPoolWrapper& _pool;
    IAidKitsDataProvider& _aidKits;
    IArmorDataProvider& _armor;
    Arena& _arena;
    Resources& _resources;
    Random& _random;
};

} // namespace vexmoor
