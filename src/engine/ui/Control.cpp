/*
 * Tracks how a control is pressed and derives its tint from that. Pointer hooks count the holders,
 * and the target graphic is given the control when it is created.
 */
#include "engine/ui/Control.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"

namespace vexmoor::ui
{

void Control::ReadFields(FieldReader& fields)
{
    // The object's own graphic is the default when no target is given.
    _target = Object().GetComponent<Graphic>();
    fields.Read("interactable", _isInteractable).Read("target", _target);
    fields.Read("normal", _tints.Normal).Read("highlighted", _tints.Highlighted);
    fields.Read("pressed", _tints.Pressed).Read("disabled", _tints.Disabled);
    fields.Read("pressedScale", _pressedScale).Read("disabledAlpha", _disabledAlpha);
}

void Control::OnCreated()
{
    if (_target)
        _target->SetControl(*this);
}

bool Control::IsInteractable() const
{
    return _isInteractable && GroupState::Of(Object()).IsInteractable;
}

Color Control::CurrentTint() const
{
    // Its groups are left out: a window that is fading away would flash grey.
    if (!_isInteractable)
        return _tints.Disabled;
    if (IsHeld())
        return _tints.Pressed;
    return GetEngine().Get<UiSystem>().Hovered() == &Object() ? _tints.Highlighted : _tints.Normal;
}

void Control::OnPointerDown(const Pointer&)
{
    if (IsInteractable())
        ++_holders;
}

void Control::OnPointerUp(const Pointer&)
{
    // A press on a disabled control is not counted but its release still arrives, so the count
    // stops at 0. With two fingers down, lifting one leaves it held.
    _holders = std::max(_holders - 1, 0);
}

} // namespace vexmoor::ui
