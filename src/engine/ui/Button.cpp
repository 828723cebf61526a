/*
 * Turns a pointer click into OnClick while the control is interactable.
 */
#include "engine/ui/Button.h"

#include "engine/scene/ComponentFields.h"

namespace vexmoor::ui
{

VX_COMPONENT(Button);

void Button::OnPointerClick(const Pointer&)
{
    if (IsInteractable())
        OnClick();
}

} // namespace vexmoor::ui
