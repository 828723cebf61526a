/*
 * Connects the scene objects of the inventory window to the binder events of its controller. The
 * view makes no decisions: clicks go out as requests, and the window appears or disappears when
 * Show or Hide comes back.
 */
#include "weapons/inventorywindow/InventoryWindowView.h"

#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(InventoryWindowView);

void InventoryWindowView::ReadFields(FieldReader& fields)
{
    fields.Require("backpack", _backpackPanel).Require("weapons", _weaponPanel);
    fields.Require("armor", _armorPanel).Require("aidKits", _aidKitsPanel);
    fields.Require("inventoryButton", _inventoryButton).Require("inventoryObject", _inventoryObject);
    fields.Require("closeButton", _closeButton).Require("backgroundCloseButton", _backgroundCloseButton);
}

void InventoryWindowView::BinderInitialize()
{
    using enum EInventoryWindowLogicUnit;
    _binder.AddListenerObject(InitializeView, [this] {
        // The backpack panel is the one the controller fills with ammo.
        _binder.InvokeEvent(SetBackpackGroupView, _backpackPanel);
        _binder.InvokeEvent(SetWeaponGroupView, _weaponPanel);
        _binder.InvokeEvent(SetArmorGroupView, _armorPanel);
        _binder.InvokeEvent(SetAidKitsGroupView, _aidKitsPanel);
    });
    _binder.AddListenerObject(Show, [this] { _inventoryObject->SetActive(true); });
    _binder.AddListenerObject(Hide, [this] { _inventoryObject->SetActive(false); });
    // Hiding the window does not touch the button's own active flag, which has this separate
    // event.
    _binder.AddListenerObject(SetInventoryButtonState,
                              [this](bool visible) { _inventoryButton->Object().SetActive(visible); });

    // A press does not open the window here; it reaches the controller, which hands it on as
    // OnOpen.
    _inventoryButton->OnClick += _binder.Invoker(ShowInventoryFromView);
    _closeButton->OnClick += _binder.Invoker(HideInventoryFromView);
    _backgroundCloseButton->OnClick += _binder.Invoker(HideInventoryFromView);
}

} // namespace vexmoor
