/*
 * Works out a graphic's tint at this moment and hands it to Build. A fade is stored as two colours
 * and a time span and evaluated on demand, so nothing has to run each frame.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Control.h"

namespace vexmoor::ui
{

void Graphic::ReadFields(FieldReader& fields)
{
    fields.Read("color", _color).Read("tint", _tint).Read("blocks", _blocksPresses);
}

Color Graphic::Tint() const
{
    const auto elapsed = static_cast<float>(GetEngine().PreciseTime() - _fadeStart);
    // With zero seconds the comparison fails, so the division never sees a zero.
    return elapsed < _fadeSeconds ? Lerp(_fadeFrom, _tint, elapsed / _fadeSeconds) : _tint;
}

void Graphic::SetTint(Color tint)
{
    _tint = tint;
    _fadeSeconds = 0;
}

void Graphic::CrossFade(Color tint, float seconds)
{
    // Read before _tint changes, so that a fade begun during another starts without a jump.
    _fadeFrom = Tint();
    _tint = tint;
    _fadeStart = GetEngine().PreciseTime();
    _fadeSeconds = seconds;
}

void Graphic::SetControl(Control& control)
{
    _control = control;
}

void Graphic::Draw(DrawList& list, const Placement& place, float groupAlpha) const
{
    Color tint = _control ? Tint() * _control->CurrentTint() : Tint();
    tint.A *= groupAlpha;
    if (tint.A > 0 && place.ToPixels.Area() != 0)
        Build(list, place, tint);
}

} // namespace vexmoor::ui
