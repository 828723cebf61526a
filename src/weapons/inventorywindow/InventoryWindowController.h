/*
 * Stands between the inventory and its window, reaching the view through binder events and the
 * outside through OnThrowItem and one result callback.
 */
#pragma once

#include "weapons/inventorywindow/IInventoryWindow.h"

#include <memory>

namespace vexmoor
{

class IInventoryGroupWindowLogic;
class IInventoryItem;
class InventoryGroupWindowView;

class InventoryWindowController final : public IInventoryWindow, public Tracked
{
public:
    // Defined in the source file, where the panel logic is a complete type, as unique_ptr needs
    // that to delete it.
    InventoryWindowController();
    ~InventoryWindowController() override;

    void Initialize(IInventory& inventory) override;
    void SetInventoryButtonState(bool visible) override;
    void SubscribeWindowResult(Action<EInventoryWindowResult> onResult) override;
    void Show() override;
    void Close() override;
    void Dispose() override;

private:
    void BinderInitialize() override;
    void AddPanel(std::unique_ptr<IInventoryGroupWindowLogic> panel, const Handle<InventoryGroupWindowView>& view);
    void OnPanelThrow(IInventoryItem& item);

    // Empty until the view answers InitializeView.
    Handle<InventoryGroupWindowView> _ammoView;
    Handle<InventoryGroupWindowView> _armorView;
    Handle<InventoryGroupWindowView> _weaponView;
    Handle<InventoryGroupWindowView> _aidKitsView;
    std::vector<std::unique_ptr<IInventoryGroupWindowLogic>> _panels;
    // One subscriber at a time: a new callback replaces the last.
    Action<EInventoryWindowResult> _onWindowResult;
};

} // namespace vexmoor
