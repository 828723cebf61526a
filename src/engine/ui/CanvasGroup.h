#pragma once

#include "engine/scene/GameObject.h"

namespace vexmoor::ui
{

/// Opacity and presses for an object and all below it. At alpha 0 it takes no presses either.
class CanvasGroup final : public Component
{
public:
    float Alpha() const { return _alpha; }
    bool IsInteractable() const { return _isInteractable; }
    bool BlocksPresses() const { return _blocksPresses; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// When false its buttons and other controls ignore presses, but still cover what lies beneath.
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    /// When false, presses pass through it.
    void SetBlocksPresses(bool blocks) { _blocksPresses = blocks; }
    /// Sets all three at once.
    void SetShown(bool shown);

    void ReadFields(FieldReader& fields) override;

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksPresses = true;
};

/// What the groups on and above an object make of it.
struct GroupState
{
    /// 0 for an object that is not active.
    float Alpha = 1;
    bool IsInteractable = true;
    bool BlocksPresses = true;

    static GroupState Of(const GameObject& object);

    bool IsShown() const { return Alpha > 0; }
    bool TakesPresses() const { return IsShown() && BlocksPresses; }
};

/// Fades its object's group in and out. It advances by itself, and leaves the authored alpha alone until first used.
class Fader final : public Component
{
public:
    /// Presses are taken, or let through, from the moment of the call.
    void Show() { FadeTo(true); }
    void Hide() { FadeTo(false); }

private:
    void FadeTo(bool shown);
    void OnUpdate(float deltaTime) override;

    Handle<CanvasGroup> _fading;
    float _target = 0;
};

} // namespace vexmoor::ui
