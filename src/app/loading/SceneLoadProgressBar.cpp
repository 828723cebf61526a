/*
 * Carries the loading progress from the navigation to the bar's image: while a scene loads, the
 * controller raises an event at each update, and the view eases the fill towards the value it
 * brings.
 */
#include "app/loading/SceneLoadProgressBar.h"

#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"

namespace vexmoor
{

using Unit = EProgressBarLogicUnit;

VX_COMPONENT(SceneLoadProgressBarView);

void SceneLoadProgressBarController::Initialization()
{
    _binder.InvokeEvent(Unit::StartLoading);
}

void SceneLoadProgressBarController::CustomUpdate(float /*deltaTime*/)
{
    if (_navigation.SceneIsLoading())
        _binder.InvokeEvent(Unit::SetProgressValue, _navigation.SceneLoadingProgress());
}

void SceneLoadProgressBarView::ReadFields(FieldReader& fields)
{
    fields.Require("progressBarImage", _progressBarImage);
}

void SceneLoadProgressBarView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::SetProgressValue, this, &SceneLoadProgressBarView::MoveTowards);
    _binder.AddListenerObject(Unit::StartLoading, [this] { _progressBarImage->SetFillAmount(0); });
}

void SceneLoadProgressBarView::MoveTowards(float progress)
{
    // The share of the gap closed in a frame grows with the frame's length: at 0.02 seconds it is
    // 0.1, so a bar at 0.2 heading for 1 moves to 0.28.
    constexpr float LerpSmoothing = 5;
    _progressBarImage->SetFillAmount(
        Lerp(_progressBarImage->FillAmount(), progress, GetEngine().DeltaTime() * LerpSmoothing));
}

} // namespace vexmoor
