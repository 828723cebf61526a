/*
 * Looks up the data record for a key and builds the item from it in the arena.
 */
#include "weapons/items/ItemFactories.h"

#include "engine/core/Arena.h"
#include "weapons/items/AidKit.h"
#include "weapons/items/Ammo.h"
#include "weapons/items/Armor.h"
#include "weapons/items/Grenade.h"

namespace vexmoor
{

IAmmo& AmmoFactory::CreateAmmo(std::string_view key)
{
    // The ammo keeps the address of this record, so the record has to stay in place as long as the
    // ammo.
    return _arena.Make<Ammo>(_dataProvider.GetAmmoData(key));
}

IArmor& ArmorFactory::CreateArmor(std::string_view key)
{
    return _arena.Make<Armor>(_dataProvider.GetArmorData(key));
}

IAidKit& AidKitsFactory::CreateAidKit(std::string_view key)
{
    return _arena.Make<AidKit>(_dataProvider.GetAidKitData(key));
}

IGrenade& GrenadeFactory::CreateGrenade(std::string_view key)
{
    return _arena.Make<Grenade>(_dataProvider.GetGrenadeData(key));
}

} // namespace vexmoor
