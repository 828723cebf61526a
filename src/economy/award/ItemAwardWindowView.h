#pragma once

#include "economy/award/ItemAwardWindowController.h"
#include "frame/binder/View.h"

namespace vexmoor
{

namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui

class ItemAwardWindowView final : public View<EItemAwardWindowLogicUnit>
{
private:
    void ReadFields(FieldReader& fields) override;
    void BinderInitialize() override;
    void Show(const ItemAwardWindowData& data);

    Handle<ui::Text> _textTitle;
    Handle<ui::Text> _textButton;
    Handle<ui::Text> _textCaption;
    Handle<ui::Image> _imageSkin;
    Handle<ui::Image> _imageCurrency;
    Handle<ui::Button> _buttonSelect;
    Handle<ui::Button> _buttonClose;
    Handle<GameObject> _gameObjectSkin;
    Handle<GameObject> _gameObjectCurrency;
};

} // namespace vexmoor
