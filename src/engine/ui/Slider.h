#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace vexmoor::ui
{

class Slider final : public Control, public IDragHandler
{
public:
    Event<float> OnValueChanged;
    /// When the finger leaves it.
    Event<> OnReleased;

    float Value() const { return _value; }
    /// Keeps it in range, and raises the event when that is a change.
    void SetValue(float value);
    void SetValueSilently(float value);

    /// Brings the value into the new range silently.
    void SetRange(float min, float max);

    void ReadFields(FieldReader& fields) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

private:
    void OnCreated() override;

    Handle<Rect> _fill;
    /// It travels along its parent.
    Handle<Rect> _handle;
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    bool _isVertical = false;
};

} // namespace vexmoor::ui
