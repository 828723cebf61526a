/*
 * Turns a pointer's place on a track into a value and shows that value by moving anchors. A press
 * is handled as a drag, which goes through SetValue and raises the event on a change. Loading and
 * range changes go straight to SetValueSilently, where the value is rounded and clamped and the
 * fill and handle follow it.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Layout.h"

namespace vexmoor::ui
{

VX_COMPONENT(Slider);

void Slider::ReadFields(FieldReader& fields)
{
    Control::ReadFields(fields);
    fields.Read("fill", _fill).Require("handle", _handle).Read("vertical", _isVertical);
    fields.Read("min", _min).Read("max", _max).Read("value", _value).Read("wholeNumbers", _wholeNumbers);
}

void Slider::OnCreated()
{
    Control::OnCreated();
    SetValueSilently(_value);
}

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueSilently(value);
    // Compared after rounding and clamping, so a drag that stays on the same whole number raises
    // nothing.
    if (_value != before)
        OnValueChanged(_value);
}

void Slider::SetValueSilently(float value)
{
    // Rounding comes before clamping, so the range wins: with whole numbers and a maximum of 2.5,
    // 2.7 becomes 3 and ends at 2.5.
    _value = std::max(_min, std::min(_wholeNumbers ? std::nearbyint(value) : value, _max));
    const auto atValue = [this](Vector2 anchor) {
        anchor[_isVertical ? 1 : 0] = InverseLerp(_min, _max, _value);
        return anchor;
    };
    if (_fill)
        _fill->SetAnchorMax(atValue(_fill->AnchorMax()));
    _handle->SetAnchorMin(atValue(_handle->AnchorMin()));
    _handle->SetAnchorMax(atValue(_handle->AnchorMax()));
}

void Slider::SetRange(float min, float max)
{
    _min = min;
    _max = max;
    SetValueSilently(_value);
}

void Slider::OnPointerDown(const Pointer& pointer)
{
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnPointerUp(const Pointer& pointer)
{
    const bool wasHeld = IsHeld();
    Control::OnPointerUp(pointer);
    if (wasHeld)
        OnReleased();
}

void Slider::OnDrag(const Pointer& pointer)
{
    GameObject& track = *_handle->Object().Parent();
    const auto point = Rect::Of(track).ScreenToLocal(pointer.Position);
    if (!point || !IsInteractable())
        return;
    const Box bounds = PlacementOf(track).Bounds;
    const int axis = _isVertical ? 1 : 0;
    // On a track from -100 to 100 and a range of 0 to 10, a point at 50 lies at 0.75 and gives
    // 7.5.
    SetValue(Lerp(_min, _max, InverseLerp(bounds.Min[axis], bounds.Max()[axis], (*point)[axis])));
}

} // namespace vexmoor::ui
