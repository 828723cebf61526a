/*
 * Runs a backpack from its creation with a list of items to its destruction. Build connects it to
 * the mediator and the sync manager, and from then on a set mediator marks it as live: Take and
 * DestroyWithoutSync do nothing without one. Each change of contents renews the value text and
 * then raises OnItemChange. The view is reached only through binder events.
 */
#include "world/dropitems/BackpackDropItem.h"

#include "contracts/characters/ICharacter.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryItemFactory.h"
#include "contracts/weapons/WeaponData.h"
#include "world/dropitems/DropItemContents.h"
#include "world/dropitems/IDropItems.h"

namespace vexmoor
{

using Unit = EDropItemLogicUnit;

// The text is computed from the member, since the parameter has been moved from by then. This
// relies on _items being declared before _value.
BackpackDropItem::BackpackDropItem(EDropItemType type, std::vector<IInventoryItemData*> items,
                                   IInventoryItemFactory& itemFactory, IWeaponDataProvider& weapons)
    : _type(type), _items(std::move(items)), _itemFactory(itemFactory), _weapons(weapons), _value(ValueTextOf(_items))
{
}

void BackpackDropItem::SetPosition(Vector3 position)
{
    _position = position;
    _binder.InvokeEvent(Unit::SetPosition, position);
}

void BackpackDropItem::Build(IDropItemMediator& mediator, IDropItemSyncManager& syncManager)
{
    _binder.InvokeEvent(Unit::SetDropItemToView, static_cast<IDropItem*>(this));
    _mediator = &mediator;
    _syncManager = &syncManager;
    // Comes last, when the view knows its item and both pointers are set.
    mediator.Register(*this);
}

void BackpackDropItem::Take(ICharacter& character, IInventoryItemData& itemData)
{
    // TryGive stands last because it changes the inventory; the other checks must have passed by
    // then.
    if (!_mediator || !character.IsLocal() || !Holds(itemData) || !TryGive(character, itemData))
        return;
    _mediator->RemoveInnerItem(*this, itemData);
    // Does nothing if the mediator's call has already taken the item out.
    RemoveInnerItem(itemData);
}

// Room is checked before the factory is called, so a full inventory creates nothing. NoSlot from
// Push still counts as a refusal, and the item stays in the backpack.
bool BackpackDropItem::TryGive(ICharacter& character, const IInventoryItemData& itemData)
{
    IInventory& inventory = character.Inventory();
    switch (itemData.ItemType())
    {
    case EInventoryItemType::Weapon: {
        const WeaponData& weapon = _weapons.GetWeaponData(itemData.Name());
        return inventory.Weapons().CheckAvailablePush(weapon.WeaponType, weapon.WeaponName) &&
               inventory.Weapons().Push(&_itemFactory.CreateWeapon(character, itemData)) != NoSlot;
    }
    case EInventoryItemType::Ammo:
        return inventory.Ammos().FreeCount() > 0 &&
               inventory.Ammos().Push(&_itemFactory.CreateAmmo(character, itemData)) != NoSlot;
    case EInventoryItemType::AidKit:
        return inventory.AidKits().FreeCount() > 0 &&
               inventory.AidKits().Push(&_itemFactory.CreateAidKit(character, itemData)) != NoSlot;
    case EInventoryItemType::Armor:
        return inventory.Armor().FreeCount() > 0 &&
               inventory.Armor().Push(&_itemFactory.CreateArmor(character, itemData)) != NoSlot;
    }
    return false;
}

// Compares addresses, so an equal record from elsewhere is not held.
bool BackpackDropItem::Holds(const IInventoryItemData& itemData) const
{
    return std::ranges::count(_items, &itemData) > 0;
}

void BackpackDropItem::AddInnerItem(IInventoryItemData& itemData)
{
    if (Holds(itemData))
        return;
    _items.push_back(&itemData);
    OnContentsChanged();
}

void BackpackDropItem::RemoveInnerItem(IInventoryItemData& itemData)
{
    if (std::erase(_items, &itemData) > 0)
        OnContentsChanged();
}

void BackpackDropItem::OnContentsChanged()
{
    _value = ValueTextOf(_items);
    OnItemChange(*this);
}

void BackpackDropItem::Destroy()
{
    // Sent first, because the call below drops the sync manager. Before Build or after destruction
    // there is nothing to send to.
    if (_syncManager)
        _syncManager->SendTakeItem(*this);
    DestroyWithoutSync();
}

void BackpackDropItem::DestroyWithoutSync()
{
    // By a second call, its view and its position may be another backpack's.
    if (!_mediator)
        return;
    _syncManager = nullptr;
    // The pointer is null before UnRegister runs, so a nested call to destroy returns at the check
    // above.
    std::exchange(_mediator, nullptr)->UnRegister(*this);
    OnItemDestroy();
    _binder.InvokeEvent(Unit::Destroy);
    Dispose();
}

void BackpackDropItem::Dispose()
{
    OnItemChange.Clear();
    OnItemDestroy.Clear();
}

} // namespace vexmoor
