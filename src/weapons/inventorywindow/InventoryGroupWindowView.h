#pragma once

#include "engine/ui/Pointer.h"
#include "frame/binder/View.h"
#include "weapons/inventorywindow/DragEntityInventory.h"
#include "weapons/inventorywindow/InventoryGroupElementData.h"

namespace vexmoor
{

/// One panel of the inventory window. It reports an item dropped on the throw-out area or on another of its slots.
class InventoryGroupWindowView final : public View<EInventoryGroupWindowLogicUnit>, public ui::IDragHandler
{
public:
    void ReadFields(FieldReader& fields) override;
    void OnBeginDrag(const ui::Pointer& pointer) override;
    void OnDrag(const ui::Pointer& pointer) override;
    void OnEndDrag(const ui::Pointer& pointer) override;

private:
    void BinderInitialize() override;
    void SetItem(const InventoryGroupElementData& slot);
    InventoryGroupElementView& Element(int index) const { return *_elements.at(static_cast<size_t>(index)); }
    std::optional<int> SlotAt(Vector2 position) const;
    bool IsDraggedBy(const ui::Pointer& pointer) const;

    /// In slot order.
    std::vector<Handle<InventoryGroupElementView>> _elements;
    Handle<ui::Rect> _throwOutItemArea;
    DragEntityInventory _dragEntity;
    int _draggedSlot = 0;
    /// Tells the dragging finger from others.
    Vector2 _dragOrigin{};
};

} // namespace vexmoor
