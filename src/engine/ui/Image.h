#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace vexmoor
{
class Texture;
}

namespace vexmoor::ui
{

/// Which way an image grows with its fill amount. Round is clockwise from the top.
enum class EFill
{
    Right,
    Left,
    Up,
    Down,
    Round
};

/// A picture or, without one, a plain shape: a box that may be rounded, shaded and bordered.
class Image final : public Graphic
{
public:
    const Texture* Sprite() const { return _sprite; }
    void SetSprite(const Texture* sprite) { _sprite = sprite; }

    float FillAmount() const { return _fillAmount; }
    /// Kept within 0 to 1; what is not a number counts as 0.
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? Clamp01(amount) : 0; }

    /// The part of the picture that is shown, in fractions from its bottom left. Its edges go on beyond 0 and 1.
    Box UvRect() const { return _uv; }
    void SetUvRect(Box uv) { _uv = uv; }

    void ReadFields(FieldReader& fields) override;

private:
    void Build(DrawList& list, const Placement& place, Color tint) const override;
    void BuildWhole(DrawList& list, const Placement& place, Color tint) const;
    void BuildShape(DrawList& list, const Placement& place, Color tint) const;
    void BuildSlices(DrawList& list, const Placement& place, Color tint) const;

    const Texture* _sprite = nullptr;
    Box _uv{{0, 0}, {1, 1}};
    bool _stretches = false;
    /// The nine-slice's rim: in fractions of the picture, and in canvas units.
    std::optional<Insets> _slice;
    Insets _sliceSize;

    float _fillAmount = 1;
    EFill _fill = EFill::Right;

    float _radius = 0;
    std::optional<Color> _bottomColor;
    float _shade = 0;
    float _lip = 0;
    float _border = 0;
    Color _borderColor;
    float _shadow = 0;
};

} // namespace vexmoor::ui
