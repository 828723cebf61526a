#pragma once

#include "engine/ui/CanvasGroup.h"
#include "frame/binder/Binder.h"

namespace vexmoor
{

// The two ways a window's view answers its logic's show and hide units, bound once in its BinderInitialize.

/// The window stands open or closed at once: opaque and taking presses, or clear and letting them through.
template <class Unit> void ShowCanvasOn(Binder<Unit>& binder, GameObject& window, Unit show, Unit hide)
{
    auto& group = window.RequireComponent<ui::CanvasGroup>();
    binder.AddListenerObject(show, [&group] { group.SetShown(true); });
    binder.AddListenerObject(hide, [&group] { group.SetShown(false); });
}

/// The window fades in and out with its fader.
template <class Unit> void FadeOn(Binder<Unit>& binder, GameObject& window, Unit show, Unit hide)
{
    auto& fader = window.RequireComponent<ui::Fader>();
    binder.AddListenerObject(show, [&fader] { fader.Show(); });
    binder.AddListenerObject(hide, [&fader] { fader.Hide(); });
}

} // namespace vexmoor
