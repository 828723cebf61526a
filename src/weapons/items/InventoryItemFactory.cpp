/*
 * Creates each kind of item through its own factory, either fresh by key or from item data. The
 * second form uses the data's name as the key, then corrects the new item's quantity to match.
 */
#include "weapons/items/InventoryItemFactory.h"

#include "contracts/weapons/IAidKit.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IArmor.h"
#include "contracts/weapons/IWeapon.h"

namespace vexmoor
{

namespace
{

template <class Item> Item& WithQuantityOf(const IInventoryItemData& itemData, Item& item)
{
    // ChangeQuantity takes a difference, not a total: data of 30 against a fresh 10 adds 20. A
    // negative quantity counts as 0, so -5 against 10 gives a change of -10.
    item.Data().ChangeQuantity(std::max(itemData.Quantity(), 0) - item.Quantity());
    return item;
}

} // namespace

InventoryItemFactory::InventoryItemFactory(IWeaponFactory& weaponFactory, IAmmoFactory& ammoFactory,
                                           IAidKitsFactory& aidKitsFactory, IArmorFactory& armorFactory)
    : _weaponFactory(weaponFactory), _ammoFactory(ammoFactory), _aidKitsFactory(aidKitsFactory),
      _armorFactory(armorFactory)
{
}

IWeapon& InventoryItemFactory::CreateWeapon(ICharacter& owner, std::string_view key)
{
    return _weaponFactory.CreateWeapon(key, owner);
}

// The owner is part of the shared interface but has no use for ammo.
IAmmo& InventoryItemFactory::CreateAmmo(ICharacter& /*owner*/, std::string_view key)
{
    return _ammoFactory.CreateAmmo(key);
}

IArmor& InventoryItemFactory::CreateArmor(ICharacter& /*owner*/, std::string_view key)
{
    return _armorFactory.CreateArmor(key);
}

IAidKit& InventoryItemFactory::CreateAidKit(ICharacter& /*owner*/, std::string_view key)
{
    return _aidKitsFactory.CreateAidKit(key);
}

IWeapon& InventoryItemFactory::CreateWeapon(ICharacter& owner, const IInventoryItemData& itemData)
{
    // Passing the name picks the key overload above, so this does not call itself; the name must
    // be a key the weapon factory knows.
    return WithQuantityOf(itemData, CreateWeapon(owner, itemData.Name()));
}

IAmmo& InventoryItemFactory::CreateAmmo(ICharacter& owner, const IInventoryItemData& itemData)
{
    return WithQuantityOf(itemData, CreateAmmo(owner, itemData.Name()));
}

IArmor& InventoryItemFactory::CreateArmor(ICharacter& owner, const IInventoryItemData& itemData)
{
    return WithQuantityOf(itemData, CreateArmor(owner, itemData.Name()));
}

IAidKit& InventoryItemFactory::CreateAidKit(ICharacter& owner, const IInventoryItemData& itemData)
{
    return WithQuantityOf(itemData, CreateAidKit(owner, itemData.Name()));
}

} // namespace vexmoor
