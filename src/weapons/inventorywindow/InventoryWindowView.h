/*
 * Holds the scene side of the inventory window: four group panels, the buttons that open and close
 * it, and the object that is shown or hidden.
 */
#pragma once

#include "engine/ui/Button.h"
#include "frame/binder/View.h"
#include "weapons/inventorywindow/IInventoryWindow.h"
#include "weapons/inventorywindow/InventoryGroupWindowView.h"

namespace vexmoor
{

class InventoryWindowView final : public View<EInventoryWindowLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;

    // The handles are filled by ReadFields, which has to run before BinderInitialize uses the
    // buttons.
    Handle<InventoryGroupWindowView> _backpackPanel;
    Handle<InventoryGroupWindowView> _weaponPanel;
    Handle<InventoryGroupWindowView> _armorPanel;
    Handle<InventoryGroupWindowView> _aidKitsPanel;
    Handle<ui::Button> _inventoryButton;
    Handle<ui::Button> _closeButton;
    Handle<ui::Button> _backgroundCloseButton;
    Handle<GameObject> _inventoryObject;
};

} // namespace vexmoor
