/*
 * Shows and hides the window, takes in new rows and fits the height to their number. Everything
 * arrives as binder events, and the two buttons send their presses back the same way. The view
 * keeps no count of its own but asks the content object for its children.
 */
#include "world/backpackwindow/TakeBackpackWindowView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "world/backpackwindow/TakeBackpackItemView.h"

namespace vexmoor
{

VX_COMPONENT(TakeBackpackWindowView);

namespace
{

/// A row with its gap, in rows.
constexpr float RowPitch = 1.05f;
/// The cut row shows that there is more.
constexpr float MostRowsShown = 3.5f;

} // namespace

void TakeBackpackWindowView::ReadFields(FieldReader& fields)
{
    fields.Require("window", _window)
        .Require("viewport", _viewport)
        .Require("content", _content)
        .Require("rowTemplate", _rowTemplate)
        .Require("takeButton", _takeButton)
        .Require("closeButton", _closeButton);
}

void TakeBackpackWindowView::BinderInitialize()
{
    using Unit = ETakeBackpackWindowLogicUnit;
    _binder.AddListenerObject(Unit::Show, [this] { _window->Object().SetActive(true); });
    _binder.AddListenerObject(Unit::Hide, [this] { _window->Object().SetActive(false); });
    _binder.AddListenerObject(Unit::AttachObject, [this](TakeBackpackItemView& row) {
        // Rows are spawned elsewhere; here they only become children of the content, which makes
        // them count in `UpdateViewportSize`.
        ui::Rect::Of(row.Object()).AttachTo(_content->Object());
    });
    _binder.AddListenerObject(Unit::UpdateViewportSize, this, &TakeBackpackWindowView::UpdateViewportSize);
    _takeButton->OnClick += _binder.Invoker(Unit::TakeButtonPress);
    _closeButton->OnClick += _binder.Invoker(Unit::CloseButtonPress);
}

void TakeBackpackWindowView::UpdateViewportSize()
{
    // An empty list still gets the height of one row. With a row height of 100, two rows give 210,
    // while ten are cut to 3.5 and give 367.5.
    const float rows = std::clamp(static_cast<float>(_content->Object().Children().size()), 1.0f, MostRowsShown);
    const Vector2 size{_viewport->SizeDelta().x, _rowTemplate->SizeDelta().y * RowPitch * rows};
    _viewport->SetSizeDelta(size);
    // The window takes the viewport's size, and the width stays what the viewport already had.
    _window->SetSizeDelta(size);
}

} // namespace vexmoor
