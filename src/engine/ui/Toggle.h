/*
 * Declares a control with two states that flips on a click and tells its listeners.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace vexmoor::ui
{

class Toggle final : public Control
{
public:
    // Carries the new state, after the shown objects have been switched.
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    /// Raises the event when that is a change.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void ReadFields(FieldReader& fields) override;
    void OnPointerClick(const Pointer& pointer) override;

private:
    void OnCreated() override;

    // Either object may be unset, and is then skipped.
    Handle<GameObject> _shownWhenOn;
    Handle<GameObject> _shownWhenOff;
    bool _isOn = false;
};

} // namespace vexmoor::ui
