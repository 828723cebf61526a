#pragma once

#include "contracts/hud/EGameWindowType.h"
#include "world/backpackwindow/ITakeBackpackWindowController.h"
#include "world/loot/IInventoryOperations.h"
#include "world/loot/LootDropper.h"

namespace vexmoor
{

class Container;
class IHudController;
class IInventoryWindow;
class IWeaponDataProvider;

/// What looting is like in every mode that has it.
class InventoryOperations : public virtual IInventoryOperations, public Tracked
{
public:
    void Initialize(IPlayer& localPlayer) override;
    void OpenAndCollectDropItems() override;
    void Dispose() override;

protected:
    /// Without a sync manager, new backpacks stay on this client.
    InventoryOperations(Container& container, IDropItemSyncManager* syncManager);

    IPlayer& LocalPlayer() const { return *_localPlayer; }
    std::span<IDropItem* const> InReach() const;

    /// Before the window is opened on the backpacks in reach.
    virtual void OnOpening() {}
    /// After the window was drawn for an opening or a swap.
    virtual void OnDrawn() {}
    /// For each item that the player has picked out.
    virtual void OnTaken() {}

    Container& _container;

private:
    void OnDropItemsArea(bool inArea);
    void Redraw();
    void OnTakeSelectedItems(ITakeBackpackWindowController::Items items);
    bool NeedsSwap(const IInventoryItemData& item) const;
    void TakeItem(IInventoryItemData& item);
    void ChangeCurrentWeaponToSelected(IInventoryItemData& item);
    void OnThrowItemFromInventory(IInventoryItemData& item);
    void LocalPlayerOnDie();

    ITakeBackpackWindowController& _window;
    IInventoryWindow& _inventoryWindow;
    IWindowFSM<EGameWindowType>& _windowFsm;
    IHudController& _hud;
    IWeaponDataProvider& _weaponTable;
    LootDropper _dropper;
    IPlayer* _localPlayer = nullptr;
    /// Keeps the window from opening on what the player has just thrown out.
    bool _isThrownFromBackpack = false;
};

} // namespace vexmoor
