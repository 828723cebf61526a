/*
 * Turns one finger's drag into two input axes and moves the stick's images to match. A press
 * claims the stick, drags from that press set the axes, and its release returns everything to
 * rest; other fingers are ignored meanwhile. Separately, each update leans the knob for the keys
 * and watches all touches for the double tap that toggles auto-run.
 */
#include "characters/input/StickController.h"

#include "characters/input/TouchCover.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentFields.h"
#include "engine/ui/CanvasGroup.h"

namespace vexmoor
{

VX_COMPONENT(StickController);

namespace
{

/// In pixels.
constexpr float MovementRange = 100;
constexpr float IdleAlpha = 0.3f;

} // namespace

void StickController::ReadFields(FieldReader& fields)
{
    fields.Require("base", _base).Require("knob", _knob).Require("images", _images);
}

void StickController::OnCreated()
{
    // The rest places are taken before any press moves the two parts, since Release and ShowKeys
    // put them back there.
    _baseRestPosition = _base->AnchoredPosition();
    _knobRestPosition = _knob->AnchoredPosition();
    SetAlpha(IdleAlpha);
}

void StickController::OnEnabled()
{
    for (const std::string_view axis : {HorizontalAxis, VerticalAxis})
        GetEngine().Get<Input>().RegisterAxis(axis);
}

void StickController::OnDisabled()
{
    // Release writes zero to the axes, so it has to run while they are still registered.
    Release();
    for (const std::string_view axis : {HorizontalAxis, VerticalAxis})
        GetEngine().Get<Input>().UnregisterAxis(axis);
}

void StickController::OnPointerDown(const ui::Pointer& pointer)
{
    if (_startPosition)
        return;
    _startPosition = pointer.PressPosition;
    _base->SetScreenPosition(pointer.Position);
    _knob->SetScreenPosition(pointer.Position);
    SetAlpha(1);
}

void StickController::OnDrag(const ui::Pointer& pointer)
{
    // With no finger holding the stick the optional is empty and equals no position, so the drag
    // ends here and the dereference below is valid.
    if (_startPosition != pointer.PressPosition)
        return;
    Vector2 offset = pointer.Position - *_startPosition;
    // A longer drag keeps its direction but is cut to the range: an offset of (300, 400) has
    // length 500, becomes (60, 80) and gives axes of (0.6, 0.8).
    if (Length(offset) > MovementRange)
        offset = Normalized(offset) * MovementRange;
    _knob->SetScreenPosition(*_startPosition + offset);
    SetAxes(offset / MovementRange);
}

void StickController::OnPointerUp(const ui::Pointer& pointer)
{
    if (_startPosition == pointer.PressPosition)
        Release();
}

void StickController::OnUpdate(float)
{
    // Runs before the lock check so that the knob also returns to rest when input is locked with a
    // key down.
    ShowKeys();
    if (_isLocked)
        return;
    for (const Touch& touch : GetEngine().Get<Input>().Touches())
    {
        // Any new touch on the stick ends auto-run, but only the end of a second tap starts it.
        // The flag then takes the value of starts, which is false for the ending touch.
        const bool stops = _isDoubleTapped && touch.Phase == ETouchPhase::Began;
        const bool starts = touch.Phase == ETouchPhase::Ended && touch.TapCount == 2;
        if ((stops || starts) && IsOnStick(touch.Position))
        {
            _isDoubleTapped = starts;
            _onDoubleTap(starts);
        }
    }
}

void StickController::ShowKeys()
{
    // With no finger on the stick, its axes come only from the desktop keys, and the knob leans the way they walk.
    // While a window or a fade holds the input the keys walk nobody, so the knob stays at rest.
    if (_startPosition)
        return;
    const auto& input = GetEngine().Get<Input>();
    const Vector2 keys = _isLocked ? Vector2() : Vector2(input.Axis(HorizontalAxis), input.Axis(VerticalAxis));
    if (keys == Vector2())
        _knob->SetAnchoredPosition(_knobRestPosition);
    else
        _knob->SetScreenPosition(_base->ScreenPosition() + keys * MovementRange);
    SetAlpha(keys == Vector2() ? IdleAlpha : 1);
}

void StickController::Release()
{
    _startPosition.reset();
    _base->SetAnchoredPosition(_baseRestPosition);
    _knob->SetAnchoredPosition(_knobRestPosition);
    SetAlpha(IdleAlpha);
    // Without this the axes would keep the last drag, and the character would walk on after the
    // finger lifts.
    SetAxes({});
}

void StickController::SetAlpha(float alpha)
{
    for (const Handle<ui::Image>& image : _images)
        image->SetAlpha(alpha);
}

void StickController::SetAxes(Vector2 value)
{
    auto& input = GetEngine().Get<Input>();
    input.SetAxis(HorizontalAxis, value.x);
    input.SetAxis(VerticalAxis, value.y);
}

// The touch must lie in the zone, off each overlapping button that can be pressed, and under no
// window. A greyed-out button does not take the touch, so the stick gets it.
bool StickController::IsOnStick(Vector2 position) const
{
    const auto takesIt = [&](const Handle<ui::Control>& button) {
        return button && button->IsInteractable() && button->GetRect().ScreenBox().Contains(position);
    };
    return ui::Rect::Of(Object()).ScreenBox().Contains(position) &&
           std::ranges::none_of(_overlappingButtons, takesIt) && !IsCoveredByWindow(*this, position);
}

} // namespace vexmoor
