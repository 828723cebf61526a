/*
 * Shows one slot by switching between its item picture and its empty picture and by filling in the
 * texts. Each setter tests its part first, so a slot that lacks one still works.
 */
#include "weapons/inventorywindow/InventoryGroupElementView.h"

#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(InventoryGroupElementView);

void InventoryGroupElementView::ReadFields(FieldReader& fields)
{
    fields.Read("itemImage", _itemImage).Read("emptyImage", _emptyImage);
    fields.Read("nameText", _nameText).Read("countText", _countText);
}

void InventoryGroupElementView::SetEmptyState(bool isEmpty)
{
    // Remembered apart from the pictures, because the drag code asks for it even when a slot has
    // neither picture.
    _isEmpty = isEmpty;
    if (_itemImage)
        _itemImage->Object().SetActive(!isEmpty);
    if (_emptyImage)
        _emptyImage->SetActive(isEmpty);
    SetTextsVisible(!isEmpty);
}

void InventoryGroupElementView::SetItemSprite(const Texture* sprite)
{
    if (_itemImage)
        _itemImage->SetSprite(sprite);
}

void InventoryGroupElementView::SetNameText(std::string_view text)
{
    if (_nameText)
        _nameText->SetText(text);
}

void InventoryGroupElementView::SetCountText(std::string_view text)
{
    if (_countText)
        _countText->SetText(text);
}

// Separate from the empty state, so that a drag can hide the texts of a slot that still holds its
// item.
void InventoryGroupElementView::SetTextsVisible(bool visible)
{
    for (ui::Text* text : {_nameText.Get(), _countText.Get()})
        if (text)
            text->Object().SetActive(visible);
}

} // namespace vexmoor
