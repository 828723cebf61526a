#pragma once

#include "engine/ui/CanvasGroup.h"
#include "frame/binder/Binder.h"

namespace vexmoor
{

/// An economy window stands open or closed at once: opaque and taking presses, or clear and letting them through.
template <class Unit> void ShowCanvasOn(Binder<Unit>& binder, GameObject& window, Unit show, Unit hide)
{
    auto& group = window.RequireComponent<ui::CanvasGroup>();
    binder.AddListenerObject(show, [&group] { group.SetShown(true); });
    binder.AddListenerObject(hide, [&group] { group.SetShown(false); });
}

} // namespace vexmoor
