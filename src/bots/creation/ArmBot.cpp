/*
 * Creates a weapon and its matching ammo for a bot, stores both in its inventory and makes the
 * weapon the current one.
 */
#include "bots/creation/ArmBot.h"

#include "bots/entity/IBot.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryItemFactory.h"
#include "contracts/weapons/IWeapon.h"

namespace vexmoor
{

void ArmBot(IBot& bot, IInventoryItemFactory& items, std::string_view weaponKey, int extraAmmo)
{
    IWeapon& weapon = items.CreateWeapon(bot, weaponKey);
    // The weapon's own data names the ammo, so the weapon has to be created first.
    IAmmo& ammo = items.CreateAmmo(bot, weapon.WeaponData().BulletName);
    ammo.Data().ChangeQuantity(extraAmmo);
    bot.Inventory().Ammos().Push(&ammo);
    bot.Inventory().Weapons().Push(&weapon);
    bot.WeaponsContainer().SetCurrentWeapon(&weapon);
}

} // namespace vexmoor
