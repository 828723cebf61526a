/*
 * Shows the rating window and its row of stars, and turns taps into logic events. A tapped star
 * goes through Select, which recolours the row and calls the callback set in BinderInitialize;
 * that callback sends the rating as StarsPress.
 */
#include "economy/rateme/RateMeWindowView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"

namespace vexmoor
{

VX_COMPONENT(Stars);
VX_COMPONENT(RateMeWindowView);

using Unit = ERateMeWindowLogicUnit;

namespace
{

constexpr Color StarLit{1, 0.92156863f, 0.015686275f, 1};

} // namespace

void Stars::ReadFields(FieldReader& fields)
{
    fields.Require("buttons", _buttons);
}

void Stars::SetOnSelect(Action<int> onSelect)
{
    _onSelect = std::move(onSelect);
    // Handlers are added to the buttons, not replaced, so call this once per row; a second call
    // would make one tap select twice.
    for (size_t index = 0; index < _buttons.size(); ++index)
        _buttons[index]->OnClick += {this, [this, index] { Select(index); }};
}

void Stars::Select(size_t index)
{
    for (size_t star = 0; star < _buttons.size(); ++star)
    {
        const Color color = star <= index ? StarLit : Color::White();
        // All four button states get the same colour, so a star does not change its look while it
        // is touched or disabled.
        _buttons[star]->SetTints({.Normal = color, .Highlighted = color, .Pressed = color, .Disabled = color});
    }
    // Indices start at 0 and ratings at 1: a tap on index 2 lights three stars and reports 3.
    const auto onSelect = _onSelect;
    onSelect(static_cast<int>(index) + 1);
}

void RateMeWindowView::ReadFields(FieldReader& fields)
{
    fields.Require("close", _closeButton)
        .Require("never", _neverButton)
        .Require("rate", _rateButton)
        .Require("stars", _stars);
}

void RateMeWindowView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::Show, [this] { Object().SetActive(true); });
    _binder.AddListenerObject(Unit::Close, [this] { Object().SetActive(false); });
    _closeButton->OnClick += _binder.Invoker(Unit::CloseButtonPress);
    // Sends the same event as the close button, so the logic cannot tell the two apart.
    _neverButton->OnClick += _binder.Invoker(Unit::CloseButtonPress);
    _rateButton->OnClick += _binder.Invoker(Unit::RateButtonPress);
    _stars->SetOnSelect({this, [this](int rating) { _binder.InvokeEvent(Unit::StarsPress, rating); }});
}

} // namespace vexmoor
