#pragma once

#include "weapons/inventorywindow/InventoryGroupElementView.h"

namespace vexmoor
{

/// Lifts a slot's icon above the whole window while it is dragged, and puts it back afterwards.
class DragEntityInventory
{
public:
    bool InDrag() const { return static_cast<bool>(_element); }

    /// A slot without an icon cannot be dragged.
    void Initialize(InventoryGroupElementView& element);
    void OnDrag(Vector2 screenPosition);
    /// Harmless when nothing is dragged.
    void OnEndDrag();

private:
    Handle<InventoryGroupElementView> _element;
    Handle<GameObject> _initialParent;
    size_t _initialSiblingIndex = 0;
    Vector2 _initialPosition{};
    Vector2 _initialSize{};
    Color _initialColor;
};

} // namespace vexmoor
