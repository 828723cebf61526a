/*
 * Moves a slot's icon to the canvas for the time of a drag and restores it from values saved at
 * the start. The element handle doubles as the drag state: it is set once a drag can begin and
 * emptied when the drag ends, so the other calls do nothing outside a drag.
 */
#include "weapons/inventorywindow/DragEntityInventory.h"

#include "engine/ui/Canvas.h"

namespace vexmoor
{

namespace
{

constexpr Color DraggingImageColor = Color::White().WithAlpha(180.0f / 255);

} // namespace

void DragEntityInventory::Initialize(InventoryGroupElementView& element)
{
    ui::Image* image = element.GetImage();
    const ui::Canvas* canvas = ui::Canvas::Of(element.Object());
    if (!image || !canvas)
        return;

    ui::Rect& rect = image->GetRect();
    _element = &element;
    // Saved before the icon is moved and tinted, since those steps overwrite what has to be
    // restored.
    _initialParent = image->Object().Parent();
    _initialSiblingIndex = image->Object().SiblingIndex();
    _initialPosition = rect.AnchoredPosition();
    _initialSize = rect.SizeDelta();
    _initialColor = image->GetColor();

    rect.MoveUnder(canvas->Object());
    image->SetColor(DraggingImageColor);
    element.SetTextsVisible(false);
}

void DragEntityInventory::OnDrag(Vector2 screenPosition)
{
    if (InDrag())
        _element->GetImage()->GetRect().SetScreenPosition(screenPosition);
}

void DragEntityInventory::OnEndDrag()
{
    if (!InDrag())
        return;
    // Emptying the handle first ends the drag, so InDrag is already false while the icon is being
    // restored.
    InventoryGroupElementView& element = *std::exchange(_element, {});
    ui::Image& image = *element.GetImage();
    ui::Rect& rect = image.GetRect();
    rect.AttachTo(*_initialParent);
    // A sibling index counts within a parent, so it is set after the icon is back under its own.
    image.Object().SetSiblingIndex(_initialSiblingIndex);
    rect.SetAnchoredPosition(_initialPosition);
    rect.SetSizeDelta(_initialSize);
    image.SetColor(_initialColor);
    // Asks for the present state, because the slot may have been emptied or filled during the
    // drag.
    element.SetTextsVisible(!element.IsEmpty());
}

} // namespace vexmoor
