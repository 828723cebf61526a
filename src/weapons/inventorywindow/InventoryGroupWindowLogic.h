/*
 * Connects one item group with the view of its panel in both directions. Group events become slot
 * records sent through the binder, and the view's requests to remove or swap come back as calls on
 * the group. The view is not updated directly by a request: the group's own events, or a full
 * redraw after a swap, bring it up to date. The base interface hides the group and item types, so
 * that panels of different kinds can be handled alike.
 */
#pragma once

#include "contracts/weapons/IInventoryItem.h"
#include "frame/binder/Binder.h"
#include "weapons/inventorywindow/InventoryGroupElementData.h"

namespace vexmoor
{

/// One panel of the inventory window, whatever it holds.
class IInventoryGroupWindowLogic : public ILogic<EInventoryGroupWindowLogicUnit>, public virtual IDisposable
{
public:
    /// The item has already left its group.
    Event<IInventoryItem&> OnThrowItem;

    /// Once the view is bound.
    virtual void Initialize() = 0;
    /// Ends a drag without dropping anything.
    void ResetDragState() { _binder.InvokeEvent(EInventoryGroupWindowLogicUnit::ResetDragState); }
};

/// What all four panels do with their group: follow it, draw its slots and throw its items out.
template <class Group, class Item> class InventoryGroupWindowLogic : public IInventoryGroupWindowLogic, public Tracked
{
public:
    // The group is held by reference and must outlive this object, as Dispose still unsubscribes
    // from it.
    explicit InventoryGroupWindowLogic(Group& group) : _group(group) {}

    void Initialize() override
    {
        // The view answers this by marking its slots empty, so it has to come before ShowAll,
        // which would otherwise be undone.
        _binder.InvokeEvent(Unit::InitializeView);
        _group.OnAddItem += {this, &InventoryGroupWindowLogic::OnAddItem};
        _group.OnRemoveItem += {this, &InventoryGroupWindowLogic::OnRemoveItem};
        _group.OnChangeOrder += {this, &InventoryGroupWindowLogic::ShowAll};
        // Decided at compile time: for a group type without OnChangeQuantity this line is not
        // compiled at all.
        if constexpr (HasQuantities)
            _group.OnChangeQuantity += {this, &InventoryGroupWindowLogic::ShowCount};
        ShowAll();
    }

    void Dispose() override
    {
        // The group's events may have other subscribers, so only this object's handlers are taken
        // out, while its own event is cleared whole.
        _group.OnAddItem.RemoveAll(this);
        _group.OnRemoveItem.RemoveAll(this);
        _group.OnChangeOrder.RemoveAll(this);
        if constexpr (HasQuantities)
            _group.OnChangeQuantity.RemoveAll(this);
        OnThrowItem.Clear();
    }

protected:
    // The text of the count; a panel whose items count in another way overrides it.
    virtual std::string CountOf(const Item& item) const { return std::to_string(item.Quantity()); }
    virtual void OnAddItem(Item& item, int index) { Show(Unit::SetItem, &item, index); }
    // Passing null makes the slot empty and avoids reading the item, which the slot row has
    // disposed by this time.
    virtual void OnRemoveItem(Item& /*item*/, int index) { Show(Unit::SetItem, nullptr, index); }
    /// Whether dropping an item on another slot swaps the two.
    virtual bool CanReorder() const { return false; }

    void ShowAll()
    {
        // Goes through empty slots too, so that the picture of an item that has moved away is
        // wiped.
        for (int index = 0; index < _group.MaxItemsCount(); ++index)
            Show(Unit::SetItem, _group.GetItem(index), index);
    }

    void ShowCount(Item& item, int index) { Show(Unit::SetItemCount, &item, index); }

    Group& _group;

private:
    using Unit = EInventoryGroupWindowLogicUnit;
    static constexpr bool HasQuantities = requires(Group& group) { group.OnChangeQuantity; };

    void BinderInitialize() override
    {
        _binder.AddListenerObject(Unit::RemoveItemFromView, [this](int index) {
            // Remove raises the group's event first, so the slot is redrawn as empty before
            // OnThrowItem is raised. The item is still used after its removal, so Remove must not
            // free it. An empty slot or a refused removal reports nothing.
            if (Item* item = _group.GetItem(index); item && _group.Remove(item) >= 0)
                OnThrowItem(*item);
        });
        _binder.AddListenerObject(Unit::Transpose, [this](std::pair<int, int> slots) {
            // CanReorder is asked first, so a panel without reordering leaves its group untouched.
            // The whole panel is redrawn because a weapon that was displaced can land in a third
            // slot.
            if (CanReorder() && _group.Transpose(slots.first, slots.second))
                ShowAll();
        });
    }

    void Show(Unit unit, const Item* item, int index)
    {
        // Quantity events can carry NoSlot for an item outside the group, and there is no slot to
        // draw for it.
        if (index < 0)
            return;
        // Stays an empty record unless there is an item: null at index 3 sends index 3, empty,
        // with no icon and no texts.
        InventoryGroupElementData slot{.Index = index};
        if (item)
            slot = {index, false, item->Data().Icon(), item->Name(), CountOf(*item)};
        _binder.InvokeEvent(unit, slot);
    }
};

} // namespace vexmoor
