/*
 * Runs looting for the local player. The hitting controller reports backpacks in reach, which
 * opens, redraws or closes the take window; the items picked there come back through
 * OnTakeSelectedItems and are either taken or swapped for a carried weapon. Thrown items and the
 * belongings of a dead player go out through the dropper. Derived modes hook in through OnOpening,
 * OnDrawn and OnTaken. Initialize must come first, since nearly every step uses the stored player.
 */
#include "world/loot/InventoryOperations.h"

#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/hud/IHudController.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/weapons/IWeaponSelector.h"
#include "contracts/weapons/WeaponData.h"
#include "frame/container/Container.h"
#include "weapons/armor/ArmorController.h"
#include "weapons/inventorywindow/IInventoryWindow.h"
#include "world/dropitems/IDropItems.h"

namespace vexmoor
{

InventoryOperations::InventoryOperations(Container& container, IDropItemSyncManager* syncManager)
    : _container(container), _window(container.Resolve<ITakeBackpackWindowController>()),
      _inventoryWindow(container.Resolve<IInventoryWindow>()),
      _windowFsm(container.Resolve<IWindowFSM<EGameWindowType>>()), _hud(container.Resolve<IHudController>()),
      _weaponTable(container.Resolve<IWeaponDataProvider>()),
      _dropper(container.Resolve<IDropItemMediator>(), container.Resolve<IDropItemSpawner>(), syncManager)
{
}

void InventoryOperations::Initialize(IPlayer& localPlayer)
{
    // Kept as a pointer and used again in Dispose, so the player must live until then.
    _localPlayer = &localPlayer;
    localPlayer.Model().OnDie += {this, &InventoryOperations::LocalPlayerOnDie};
    localPlayer.AvatarHittingController().OnDropItemsArea += {this, &InventoryOperations::OnDropItemsArea};
    _inventoryWindow.OnThrowItem += {this, &InventoryOperations::OnThrowItemFromInventory};
    _window.Initialize(localPlayer.Inventory());
}

void InventoryOperations::Dispose()
{
    _inventoryWindow.OnThrowItem.RemoveAll(this);
    // Dispose may come without an Initialize, and then there is no player to unsubscribe from.
    if (!_localPlayer)
        return;
    _localPlayer->Model().OnDie.RemoveAll(this);
    _localPlayer->AvatarHittingController().OnDropItemsArea.RemoveAll(this);
}

std::span<IDropItem* const> InventoryOperations::InReach() const
{
    return _localPlayer->AvatarHittingController().DropItemsInArea();
}

void InventoryOperations::OnDropItemsArea(bool inArea)
{
    _hud.SetElementState(EHudControllerElement::ActionButton, inArea);
    // An empty reach closes the window and ends the effect of an earlier throw. With backpacks
    // still in reach, a false inArea reopens the window on what is left, while a true one opens it
    // only for a living player who has not just thrown something out.
    if (InReach().empty())
    {
        _windowFsm.Advance(EGameWindowType::NothingWindow);
        _isThrownFromBackpack = false;
    }
    else if (!inArea || (!_isThrownFromBackpack && _localPlayer->Model().IsLive()))
        OpenAndCollectDropItems();
}

void InventoryOperations::OpenAndCollectDropItems()
{
    if (InReach().empty())
        return;
    OnOpening();
    const Action<IDropItem&> redraw{this, &InventoryOperations::Redraw};
    // A backpack that stays in reach over several openings must not be subscribed twice, or one
    // change would redraw the window more than once.
    for (IDropItem* dropItem : InReach())
        if (!dropItem->OnItemChange.Contains(redraw))
            dropItem->OnItemChange += redraw;
    _window.SetOnTakeSelectedItems({this, &InventoryOperations::OnTakeSelectedItems});
    _windowFsm.Advance(EGameWindowType::TakeBackpackWindow);
    _window.Draw(InReach());
    OnDrawn();
}

void InventoryOperations::Redraw()
{
    if (_window.IsOpen())
        _window.Draw(InReach());
}

void InventoryOperations::OnTakeSelectedItems(ITakeBackpackWindowController::Items items)
{
    for (IInventoryItemData* item : items)
    {
        if (NeedsSwap(*item))
            ChangeCurrentWeaponToSelected(*item);
        else
            TakeItem(*item);
    }
}

bool InventoryOperations::NeedsSwap(const IInventoryItemData& item) const
{
    const IInventoryWeaponGroup& weapons = _localPlayer->Inventory().Weapons();
    // Only a weapon can need a swap, and a free equipped place rules it out. Otherwise the place
    // for its own kind decides: with no free pistol place but one free large place, a pistol is
    // swapped and a rifle is simply taken.
    if (item.ItemType() != EInventoryItemType::Weapon || weapons.FreeEquipedCount() > 0)
        return false;
    const bool isPistol = _weaponTable.GetWeaponData(item.Name()).WeaponType == EWeaponType::Pistol;
    return (isPistol ? weapons.FreePistolsCount() : weapons.FreeLargeCount()) == 0;
}

void InventoryOperations::TakeItem(IInventoryItemData& item)
{
    _localPlayer->AvatarHittingController().TakeItem(item);
    _window.Remove(item);
    OnTaken();
}

void InventoryOperations::ChangeCurrentWeaponToSelected(IInventoryItemData& item)
{
    IInventoryWeaponGroup& weapons = _localPlayer->Inventory().Weapons();
    IWeaponsContainer& hands = _localPlayer->WeaponsContainer();

    IWeapon* givenUp = hands.CurrentWeapon();
    // The default weapon is not given up; the first carried weapon goes instead, so at least one
    // must be there.
    if (!givenUp || givenUp == hands.DefaultWeapon())
        givenUp = weapons.GetContainsItems().front();
    // Removed and thrown out before the new weapon is taken, so that its place is free by then.
    weapons.Remove(givenUp);
    OnThrowItemFromInventory(givenUp->Data());

    TakeItem(item);
    // Equipped weapons are looked up by name, because the taken item is only data and the weapon
    // made from it is another object.
    for (IWeapon* weapon : weapons.GetEquipedItems())
        if (weapon->Name() == item.Name())
            hands.SetCurrentWeapon(weapon);
    // Asked for each time, since a change of the HUD's layout brings another selector.
    _container.Resolve<IWeaponSelector>().SelectWeapon(item.Name());

    _window.Draw(InReach());
    OnDrawn();
}

void InventoryOperations::OnThrowItemFromInventory(IInventoryItemData& item)
{
    _dropper.Throw(*_localPlayer, item);
    // The thrown item is shown at once only if the window is open on some backpack.
    if (_window.IsOpen() && !InReach().empty())
    {
        _window.Add(item);
        _window.UpdateItemViewsStates();
    }
    // The item thrown out may have been the armor in use.
    _container.Resolve<IArmorController>().FindAndSelectBestArmor();
    _isThrownFromBackpack = true;
}

void InventoryOperations::LocalPlayerOnDie()
{
    // A player who dies with nothing leaves no backpack behind.
    if (const auto items = _localPlayer->Inventory().GetAllIInventoryItemData(); !items.empty())
        _dropper.CreateDropItem(items, _localPlayer->Position());
}

} // namespace vexmoor
