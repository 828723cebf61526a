#pragma once

#include "frame/binder/View.h"
#include "world/backpackwindow/ITakeBackpackWindowController.h"

namespace vexmoor
{

namespace ui
{
class Button;
class Rect;
} // namespace ui

/// Grows with its rows, and scrolls beyond a few of them.
class TakeBackpackWindowView final : public View<ETakeBackpackWindowLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void UpdateViewportSize();

    Handle<ui::Rect> _window;
    Handle<ui::Rect> _viewport;
    Handle<ui::Rect> _content;
    Handle<ui::Rect> _rowTemplate;
    Handle<ui::Button> _takeButton;
    Handle<ui::Button> _closeButton;
};

} // namespace vexmoor
