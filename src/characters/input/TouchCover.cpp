/*
 * Counts a point as covered only when its widget sits on a screen canvas other than the control's
 * own; world canvases and empty spots leave it free.
 */
#include "characters/input/TouchCover.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace vexmoor
{

bool IsCoveredByWindow(const Component& control, Vector2 position)
{
    const GameObject* widget = control.GetEngine().Get<ui::UiSystem>().WidgetAt(position);
    const ui::Canvas* canvas = widget ? ui::Canvas::Of(*widget) : nullptr;
    return canvas && !canvas->IsInWorld() && canvas != ui::Canvas::Of(control.Object());
}

} // namespace vexmoor
