#pragma once

#include "engine/ui/Rect.h"

namespace vexmoor::ui
{

class Control;
class DrawList;

/// What images and texts share. It shows in its colour, times its tint, times the alpha of its groups.
class Graphic : public Component
{
public:
    Rect& GetRect() const { return Rect::Of(Object()); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// For passing effects, which thus need not remember the authored colour.
    Color Tint() const;
    void SetTint(Color tint);
    /// The tint's alpha.
    float Alpha() const { return Tint().A; }
    void SetAlpha(float alpha) { SetTint(Tint().WithAlpha(alpha)); }
    /// Takes the tint from where it is to another, evenly. Setting the tint or the alpha ends it.
    void CrossFade(Color tint, float seconds);
    void CrossFadeAlpha(float alpha, float seconds) { CrossFade(Tint().WithAlpha(alpha), seconds); }

    /// Whether it keeps presses from what lies beneath. An object with a pointer handler always does.
    bool BlocksPresses() const { return _blocksPresses; }
    void SetBlocksPresses(bool blocks) { _blocksPresses = blocks; }

    /// Lets a control colour it by its state.
    void SetControl(Control& control);
    void Draw(DrawList& list, const Placement& place, float groupAlpha) const;

    void ReadFields(FieldReader& fields) override;

protected:
    /// `tint` is to multiply each of its colours.
    virtual void Build(DrawList& list, const Placement& place, Color tint) const = 0;

private:
    Color _color;
    Color _fadeFrom;
    Color _tint;
    double _fadeStart = 0;
    float _fadeSeconds = 0;
    bool _blocksPresses = false;
    Handle<Control> _control;
};

} // namespace vexmoor::ui
