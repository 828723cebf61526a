/*
 * Keeps an on or off state and shows it by activating one of two optional objects. A click goes
 * through SetOn, which raises the event on a change, while loading applies the state silently.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/ComponentFields.h"

namespace vexmoor::ui
{

VX_COMPONENT(Toggle);

void Toggle::ReadFields(FieldReader& fields)
{
    Control::ReadFields(fields);
    fields.Read("isOn", _isOn).Read("on", _shownWhenOn).Read("off", _shownWhenOff);
}

void Toggle::OnCreated()
{
    Control::OnCreated();
    // Applied although the state is unchanged, so that both objects match it from the start.
    SetOnSilently(_isOn);
}

void Toggle::SetOn(bool on)
{
    if (on == _isOn)
        return;
    SetOnSilently(on);
    OnValueChanged(on);
}

void Toggle::SetOnSilently(bool on)
{
    _isOn = on;
    if (_shownWhenOn)
        _shownWhenOn->SetActive(on);
    if (_shownWhenOff)
        _shownWhenOff->SetActive(!on);
}

void Toggle::OnPointerClick(const Pointer&)
{
    if (IsInteractable())
        SetOn(!_isOn);
}

} // namespace vexmoor::ui
