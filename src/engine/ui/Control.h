#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace vexmoor::ui
{

/// What a control multiplies its target's colour by, in each state. A tap never leaves a control selected.
struct Tints
{
    Color Normal;
    /// Under the mouse.
    Color Highlighted{1.12f, 1.12f, 1.12f, 1};
    Color Pressed{0.8f, 0.8f, 0.8f, 1};
    Color Disabled{0.7f, 0.7f, 0.7f, 1};
};

/// What buttons, toggles, sliders and input fields share. One that overrides a pointer hook calls the base's too.
class Control : public Component, public IPressHandler
{
public:
    Rect& GetRect() const { return Rect::Of(Object()); }

    /// Its own flag and those of its groups.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    /// Whether a finger or a key is down on it.
    bool IsHeld() const { return _holders > 0; }

    void SetTints(const Tints& tints) { _tints = tints; }
    Color CurrentTint() const;
    /// How it and its children are drawn in its present state; neither changes where it takes presses.
    float DrawnScale() const { return IsHeld() && _isInteractable ? _pressedScale : 1; }
    float DrawnAlpha() const { return _isInteractable ? 1 : _disabledAlpha; }

    void ReadFields(FieldReader& fields) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

protected:
    void OnCreated() override;
    void OnDisabled() override { _holders = 0; }

private:
    Handle<Graphic> _target;
    Tints _tints;
    float _pressedScale = 1;
    float _disabledAlpha = 1;
    int _holders = 0;
    bool _isInteractable = true;
};

} // namespace vexmoor::ui
