/*
 * Draws the slots of one panel and turns pointer drags into requests. A drag starts on a filled
 * slot, lifts its icon, and on release asks the logic either to throw the item out or to swap two
 * slots. The view never changes the items itself; it waits for the slot records that the logic
 * sends back.
 */
#include "weapons/inventorywindow/InventoryGroupWindowView.h"

#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(InventoryGroupWindowView);

void InventoryGroupWindowView::ReadFields(FieldReader& fields)
{
    fields.Require("elements", _elements).Require("throwOutItemArea", _throwOutItemArea);
}

void InventoryGroupWindowView::BinderInitialize()
{
    using Unit = EInventoryGroupWindowLogicUnit;
    _binder.AddListenerObject(Unit::InitializeView, [this] {
        for (const auto& element : _elements)
            element->SetEmptyState(true);
    });
    _binder.AddListenerObject(Unit::SetItem, this, &InventoryGroupWindowView::SetItem);
    _binder.AddListenerObject(Unit::SetItemCount, [this](const InventoryGroupElementData& slot) {
        Element(slot.Index).SetCountText(slot.Count);
    });
    // After such a reset InDrag is false, so later moves and the release of the same pointer are
    // ignored and nothing is dropped.
    _binder.AddListenerObject(Unit::ResetDragState, [this] { _dragEntity.OnEndDrag(); });
}

void InventoryGroupWindowView::SetItem(const InventoryGroupElementData& slot)
{
    InventoryGroupElementView& element = Element(slot.Index);
    // Written for empty slots as well: the null icon and blank texts replace what the last item
    // left behind.
    element.SetItemSprite(slot.Icon);
    element.SetNameText(slot.Name);
    element.SetCountText(slot.Count);
    element.SetEmptyState(slot.IsEmpty);
}

void InventoryGroupWindowView::OnBeginDrag(const ui::Pointer& pointer)
{
    const std::optional<int> slot = SlotAt(pointer.Position);
    // A drag in progress is not replaced, so a second pointer cannot take it over.
    if (_dragEntity.InDrag() || !slot || Element(*slot).IsEmpty())
        return;
    _draggedSlot = *slot;
    // The press position serves as the pointer's identity for the rest of the drag, as it stays
    // the same while the pointer moves.
    _dragOrigin = pointer.PressPosition;
    _dragEntity.Initialize(Element(*slot));
}

void InventoryGroupWindowView::OnDrag(const ui::Pointer& pointer)
{
    if (IsDraggedBy(pointer))
        _dragEntity.OnDrag(pointer.Position);
}

void InventoryGroupWindowView::OnEndDrag(const ui::Pointer& pointer)
{
    if (!IsDraggedBy(pointer))
        return;
    // The icon goes home before any request is sent, so the redraw that follows meets a slot in
    // its normal state.
    _dragEntity.OnEndDrag();
    // The throw-out area is tested first and wins where it overlaps a slot. Releasing slot 2 over
    // slot 5 sends the pair (2, 5); releasing it over itself or outside the slots sends nothing.
    if (_throwOutItemArea->ScreenBox().Contains(pointer.Position))
        _binder.InvokeEvent(EInventoryGroupWindowLogicUnit::RemoveItemFromView, _draggedSlot);
    else if (const std::optional<int> target = SlotAt(pointer.Position); target && target != _draggedSlot)
        _binder.InvokeEvent(EInventoryGroupWindowLogicUnit::Transpose, std::pair(_draggedSlot, *target));
}

std::optional<int> InventoryGroupWindowView::SlotAt(Vector2 position) const
{
    // Where slots overlap, the one with the lowest index is taken.
    for (int index = 0; index < std::ssize(_elements); ++index)
        if (Element(index).GetRectTransform().ScreenBox().Contains(position))
            return index;
    return std::nullopt;
}

bool InventoryGroupWindowView::IsDraggedBy(const ui::Pointer& pointer) const
{
    // Filters out other pointers, whose moves and releases would otherwise steer or end this drag.
    return _dragEntity.InDrag() && pointer.PressPosition == _dragOrigin;
}

} // namespace vexmoor
