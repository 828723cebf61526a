#pragma once

#include "frame/binder/Binder.h"
#include "frame/windows/IWindow.h"

#include <span>

namespace vexmoor
{

class IDropItem;
class IInventory;
class IInventoryItemData;

/// `DisabledSelected` is reserved for the automatic collector.
BOOST_DEFINE_ENUM_CLASS(EInventoryGroupBackpackItemState, Normal, Selected, Disabled, DisabledSelected)

BOOST_DEFINE_ENUM_CLASS(ETakeBackpackWindowLogicUnit, Show, Hide, AttachObject, UpdateViewportSize, TakeButtonPress,
                        CloseButtonPress)

/// Lists the items of the backpacks in reach and reports those that the player marks. It takes nothing itself.
class ITakeBackpackWindowController : public ILogic<ETakeBackpackWindowLogicUnit>, public IWindow
{
public:
    using Items = std::span<IInventoryItemData* const>;

    virtual bool IsOpen() const = 0;
    virtual void Initialize(IInventory& inventory) = 0;
    virtual void SetItemViewState(IInventoryItemData& item, EInventoryGroupBackpackItemState state) = 0;
    virtual void SetOnTakeSelectedItems(Action<Items> onTake) = 0;

    /// Brings the rows in line with the items. Rows that stay keep their state, and new ones can be marked.
    virtual void Draw(Items items) = 0;
    virtual void Draw(std::span<IDropItem* const> dropItems) = 0;
    virtual void Add(IInventoryItemData& item) = 0;
    virtual void Remove(IInventoryItemData& item) = 0;
    /// Drops the player's marks and works out anew which rows can be marked.
    virtual void UpdateItemViewsStates() = 0;
};

} // namespace vexmoor
