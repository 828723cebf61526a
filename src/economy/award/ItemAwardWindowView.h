#pragma once

#include "economy/award/ItemAwardWindowController.h"
#include "engine/scene/Routine.h"
#include "frame/binder/View.h"

namespace vexmoor
{

namespace ui
{
class Button;
class Image;
class Rect;
class Text;
} // namespace ui

class ItemAwardWindowView final : public View<EItemAwardWindowLogicUnit>
{
public:
    /// Room left around the content, on each axis in total, once the frame has wrapped it.
    static constexpr float Margin = 40;

private:
    void ReadFields(FieldReader& fields) override;
    void BinderInitialize() override;
    void Show(const ItemAwardWindowData& data);
    /// A frame after showing, when the content has its size: the frame wraps it, below the title band.
    Routine WrapContent();

    Handle<ui::Text> _textTitle;
    Handle<ui::Text> _textButton;
    Handle<ui::Text> _textCaption;
    Handle<ui::Image> _imageSkin;
    Handle<ui::Image> _imageCurrency;
    Handle<ui::Button> _buttonSelect;
    Handle<ui::Button> _buttonClose;
    Handle<GameObject> _gameObjectSkin;
    Handle<GameObject> _gameObjectCurrency;
    Handle<ui::Rect> _rectWindow;
    Handle<ui::Rect> _rectContent;
    RoutineHandle _wrapping;
};

} // namespace vexmoor
