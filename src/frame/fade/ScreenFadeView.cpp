/*
 * Connects the fade value directly to the alpha of the canvas group that its object is required to
 * have.
 */
#include "frame/fade/ScreenFadeView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/CanvasGroup.h"

namespace vexmoor
{

VX_COMPONENT(ScreenFadeView);

void ScreenFadeView::BinderInitialize()
{
    _binder.AddListenerObject(EScreenFadeLogicUnit::SetFadeValue, &Object().RequireComponent<ui::CanvasGroup>(),
                              &ui::CanvasGroup::SetAlpha);
}

} // namespace vexmoor
