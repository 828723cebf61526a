#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

class IInventory;
class IInventoryItemData;

BOOST_DEFINE_ENUM_CLASS(EInventoryWindowResult, OnOpen, OnClose)

BOOST_DEFINE_ENUM_CLASS(EInventoryWindowLogicUnit, InitializeView, SetInventoryButtonState, SetBackpackGroupView,
                        SetWeaponGroupView, SetArmorGroupView, SetAidKitsGroupView, Show, Hide, ShowInventoryFromView,
                        HideInventoryFromView)

/// Shows what the local player carries. Its buttons only report the wish to open or close it; the scene's window
/// state machine answers with Show or Close.
class IInventoryWindow : public ILogic<EInventoryWindowLogicUnit>, public IWindow, public virtual IDisposable
{
public:
    /// The item has already left the inventory.
    Event<IInventoryItemData&> OnThrowItem;

    /// Once, after the view is bound.
    virtual void Initialize(IInventory& inventory) = 0;
    virtual void SetInventoryButtonState(bool visible) = 0;
    /// Replaces the earlier callback.
    virtual void SubscribeWindowResult(Action<EInventoryWindowResult> onResult) = 0;
};

} // namespace vexmoor
