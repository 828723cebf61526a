/*
 * Combines the held state with a flag that is taken on press and cleared whenever a query finds
 * the button not interactable.
 */
#include "characters/input/CustomButton.h"

#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(CustomButton);

bool CustomButton::IsButtonPressed()
{
    if (!IsInteractable())
        _isPressed = false;
    return _isPressed && IsHeld();
}

void CustomButton::OnPointerDown(const ui::Pointer& pointer)
{
    Button::OnPointerDown(pointer);
    _isPressed = IsHeld();
}

} // namespace vexmoor
