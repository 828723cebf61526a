#include "battle/modes/DeathmatchStartItems.h"

#include "contracts/characters/IPlayer.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryItemFactory.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "contracts/weapons/IWeapon.h"
#include "frame/access/DataTable.h"

#include <array>

namespace vexmoor
{

namespace
{

constexpr std::string_view StartWeaponsAssetPath = "Jsons/DeathmatchStartWeapons";
constexpr std::array AmmoKeys{"0.45mm", "7.62mm", "5.56mm", "12mm", "0.44mm", "9mm", "0.50BMG", "40mm"};

} // namespace

void DeathmatchStartItems::Award(IPlayer& player)
{
    // Only the keys count, in the file's order; what each weapon's object holds is ignored.
    const Json weapons = LoadTable<Json>(_resources, StartWeaponsAssetPath);

    for (const char* key : AmmoKeys)
    {
        IAmmo& ammo = _items.CreateAmmo(player, key);
        ammo.Data().ChangeQuantity(AmmoQuantity - ammo.Quantity());
        player.Inventory().Ammos().Push(&ammo);
    }
    // The weapon group decides where each lands, or that it is left out.
    for (const auto& member : weapons.AsObject())
        player.Inventory().Weapons().Push(&_items.CreateWeapon(player, member.Key));
}

} // namespace vexmoor
