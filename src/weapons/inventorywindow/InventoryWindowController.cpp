/*
 * Joins the inventory's four item groups to the panels of the window. BinderInitialize must have
 * hooked the view's events before Initialize runs, because Initialize asks the view for its panels
 * and then builds one logic object for each. From then on thrown items travel from a panel through
 * OnPanelThrow to OnThrowItem, while button presses arrive as binder events and leave through the
 * subscribed callback.
 */
#include "weapons/inventorywindow/InventoryWindowController.h"

#include "contracts/weapons/IInventory.h"
#include "weapons/inventorywindow/InventoryGroupWindowView.h"
#include "weapons/inventorywindow/InventoryPanels.h"

namespace vexmoor
{

namespace
{

using Unit = EInventoryWindowLogicUnit;

} // namespace

InventoryWindowController::InventoryWindowController() = default;
InventoryWindowController::~InventoryWindowController() = default;

void InventoryWindowController::BinderInitialize()
{
    const auto keep = [this](Unit unit, Handle<InventoryGroupWindowView>& kept) {
        // The reference reaches the member handle itself, so it stays valid after keep and this
        // method return.
        _binder.AddListenerObject(unit, [&kept](InventoryGroupWindowView& view) { kept = &view; });
    };
    keep(Unit::SetBackpackGroupView, _ammoView);
    keep(Unit::SetArmorGroupView, _armorView);
    keep(Unit::SetWeaponGroupView, _weaponView);
    keep(Unit::SetAidKitsGroupView, _aidKitsView);
    // The callback is looked up when the event arrives, so it can be subscribed after binding.
    _binder.AddListenerObject(Unit::ShowInventoryFromView, [this] { _onWindowResult(EInventoryWindowResult::OnOpen); });
    _binder.AddListenerObject(Unit::HideInventoryFromView,
                              [this] { _onWindowResult(EInventoryWindowResult::OnClose); });
}

void InventoryWindowController::Initialize(IInventory& inventory)
{
    // Has to come first: the view answers with its four panels, which fill the handles bound
    // below.
    _binder.InvokeEvent(Unit::InitializeView);
    AddPanel(std::make_unique<InventoryGroupAmmoWindowLogic>(inventory.Ammos()), _ammoView);
    AddPanel(std::make_unique<InventoryGroupArmorWindowLogic>(inventory.Armor()), _armorView);
    AddPanel(std::make_unique<InventoryGroupWeaponWindowLogic>(inventory.Weapons()), _weaponView);
    AddPanel(std::make_unique<InventoryGroupAidKitsWindowLogic>(inventory.AidKits()), _aidKitsView);
}

void InventoryWindowController::AddPanel(std::unique_ptr<IInventoryGroupWindowLogic> panel,
                                         const Handle<InventoryGroupWindowView>& view)
{
    BinderExtension::Bind(*panel, view);
    panel->Initialize();
    panel->OnThrowItem += {this, &InventoryWindowController::OnPanelThrow};
    // Moved last, since the lines above still use the panel.
    _panels.push_back(std::move(panel));
}

void InventoryWindowController::OnPanelThrow(IInventoryItem& item)
{
    OnThrowItem(item.Data());
}

void InventoryWindowController::SetInventoryButtonState(bool visible)
{
    _binder.InvokeEvent(Unit::SetInventoryButtonState, visible);
}

void InventoryWindowController::SubscribeWindowResult(Action<EInventoryWindowResult> onResult)
{
    _onWindowResult = std::move(onResult);
}

void InventoryWindowController::Show()
{
    _binder.InvokeEvent(Unit::Show);
}

void InventoryWindowController::Close()
{
    // Clears the drag state before hiding, so a drag cut short by closing does not carry over to
    // the next opening.
    for (const auto& panel : _panels)
        panel->ResetDragState();
    _binder.InvokeEvent(Unit::Hide);
}

void InventoryWindowController::Dispose()
{
    for (const auto& panel : _panels)
        panel->Dispose();
    OnThrowItem.Clear();
    _onWindowResult = nullptr;
}

} // namespace vexmoor
