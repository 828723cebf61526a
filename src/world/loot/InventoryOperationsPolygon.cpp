/*
 * Sets up looting for a mode where ammunition and weapons are laid out in advance. After the
 * shared setup, the player gets a huge stock of every calibre, and then each weapon type that has
 * weapons gets one backpack at its own spawn point, filled with all weapons of that type. No sync
 * manager is passed to the base, and there is nothing to update per frame.
 */
#include "world/loot/InventoryOperationsPolygon.h"

#include "contracts/characters/IPlayer.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryItemFactory.h"
#include "contracts/weapons/Separators.h"
#include "contracts/weapons/WeaponData.h"
#include "engine/core/Strings.h"
#include "frame/container/Container.h"
#include "world/dropitems/IDropItems.h"
#include "world/spawnpoints/ISpawnPointProviderPolygon.h"

namespace vexmoor
{

namespace
{

constexpr int EndlessRounds = 999999;

} // namespace

void InventoryOperationsPolygon::Initialize(IPlayer& localPlayer)
{
    // Has to run first, because it stores the player that LocalPlayer() returns to the next step.
    InventoryOperations::Initialize(localPlayer);
    AwardPlayerWithAmmo();
    CreateWeaponDropItems();
}

void InventoryOperationsPolygon::AwardPlayerWithAmmo()
{
    for (const AmmoData* calibre : _container.Resolve<IAmmoDataProvider>().GetAllAmmoData())
    {
        IAmmo& ammo = _container.Resolve<IInventoryItemFactory>().CreateAmmo(LocalPlayer(), calibre->Name);
        // Passes the difference, not the total: ammo that starts with 30 rounds is changed by
        // 999969 to reach 999999.
        ammo.Data().ChangeQuantity(EndlessRounds - ammo.Quantity());
        LocalPlayer().Inventory().Ammos().Push(&ammo);
    }
}

void InventoryOperationsPolygon::CreateWeaponDropItems()
{
    const auto& types = EnumMembers<EWeaponType>;
    const auto points = _container.Resolve<ISpawnPointProviderPolygon>().GetAllDropItemsPoints();
    // Points are picked by the index of the type, so there must be one for every enum member, even
    // for those that end up without a backpack.
    if (points.size() < types.size())
        throw std::invalid_argument("Error. Count of DropItems spawn points must be equal or more than WeaponTypes");

    const auto weapons = _container.Resolve<IWeaponDataProvider>().GetAllWeaponDatas();
    for (size_t i = 0; i < types.size(); ++i)
    {
        std::vector<std::string> items;
        for (const WeaponData* weapon : weapons)
            if (weapon->WeaponType == types[i].Value && weapon->WeaponType != EWeaponType::Default)
                items.push_back(InventoryItemData(weapon->WeaponName, weapon->WeaponIcon, EInventoryItemType::Weapon, 1)
                                    .Serialize());
        // A type without weapons, as Default always is here, leaves its point empty. The later
        // types keep their own index and do not move up.
        if (!items.empty())
            _container.Resolve<IDropItemSpawner>().CreateAndSpawnDropItem(points[i].Position,
                                                                          Join(items, {&Separators::Items, 1}));
    }
}

} // namespace vexmoor
