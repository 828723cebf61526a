#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vexmoor
{

/// One slot of an inventory panel. Each of its parts is optional.
class InventoryGroupElementView final : public Component
{
public:
    bool IsEmpty() const { return _isEmpty; }
    void SetEmptyState(bool isEmpty);
    void SetItemSprite(const Texture* sprite);
    void SetNameText(std::string_view text);
    void SetCountText(std::string_view text);
    /// The name and the count.
    void SetTextsVisible(bool visible);

    ui::Rect& GetRectTransform() const { return ui::Rect::Of(Object()); }
    ui::Image* GetImage() const { return _itemImage.Get(); }

    void ReadFields(FieldReader& fields) override;

private:
    Handle<ui::Image> _itemImage;
    Handle<GameObject> _emptyImage;
    Handle<ui::Text> _nameText;
    Handle<ui::Text> _countText;
    bool _isEmpty = true;
};

} // namespace vexmoor
