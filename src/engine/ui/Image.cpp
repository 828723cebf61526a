/*
 * Draws an image as a picture, as nine slices or, without a sprite, as a rounded shape. Build
 * decides how much shows and BuildWhole what is drawn. A partial fill still builds the whole image
 * under a Clip, so its gradient, border and picture stay in place as the amount changes.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/scene/ComponentFields.h"
#include "engine/ui/Shapes.h"

namespace vexmoor::ui
{

VX_COMPONENT(Image);
BOOST_DESCRIBE_ENUM(EFill, Right, Left, Up, Down, Round)

namespace
{

constexpr float ShadowOpacity = 0.35f;
constexpr float LipDarkening = 0.35f;

Color Darker(Color color, float share)
{
    // A share of 0.35 leaves 65 percent of each colour channel; alpha is untouched.
    return color * Color{1 - share, 1 - share, 1 - share, 1};
}

Box FilledPart(Box box, EFill fill, float amount)
{
    // Right and Up grow from the box's Min. Left and Down grow from the far side, so Min moves: a
    // box from 0 to 100 filled Left by 0.25 covers 75 to 100.
    const int axis = fill == EFill::Right || fill == EFill::Left ? 0 : 1;
    if (fill == EFill::Left || fill == EFill::Down)
        box.Min[axis] += box.Size[axis] * (1 - amount);
    box.Size[axis] *= amount;
    return box;
}

/// Covers the box between two angles, given in turns from the top and at most half a turn apart.
std::array<Vector2, 4> Wedge(const Box& box, float from, float to)
{
    const auto rim = [&](float turns) {
        const float angle = glm::radians(360 * turns);
        // The points lie two diagonals out and at most a quarter turn apart. The straight line
        // between them thus stays at least 1.4 diagonals from the middle, well beyond the box's
        // corners at half a diagonal.
        return box.Center() + Vector2(std::sin(angle), std::cos(angle)) * 2.0f * Length(box.Size);
    };
    return {box.Center(), rim(from), rim((from + to) / 2), rim(to)};
}

} // namespace

void Image::ReadFields(FieldReader& fields)
{
    Graphic::ReadFields(fields);
    fields.Read("sprite", _sprite).Read("stretch", _stretches).Read("slice", _slice).Read("sliceSize", _sliceSize);
    fields.Read("fill", _fill).Read("amount", _fillAmount);
    fields.Read("radius", _radius).Read("bottomColor", _bottomColor).Read("shade", _shade).Read("lip", _lip);
    fields.Read("border", _border).Read("borderColor", _borderColor).Read("shadow", _shadow);
}

void Image::Build(DrawList& list, const Placement& place, Color tint) const
{
    const auto buildWithin = [&](std::array<Vector2, 4> outline) {
        // Clips cut in pixels, while the outline comes in the rectangle's own units.
        for (Vector2& point : outline)
            point = place.ToPixels.ToOuter(point);
        const DrawList::Clip clip(list, outline);
        BuildWhole(list, place, tint);
    };
    if (_fillAmount <= 0 || place.Bounds.Size.x <= 0 || place.Bounds.Size.y <= 0)
        return;
    // A clip must be convex, which a wedge of more than half a turn is not, so a round fill is
    // drawn in up to two parts: 0.75 gives 0 to 0.5 and 0.5 to 0.75.
    if (_fillAmount >= 1)
        BuildWhole(list, place, tint);
    else if (_fill != EFill::Round)
        buildWithin(FilledPart(place.Bounds, _fill, _fillAmount).Corners());
    else
        for (const float from : {0.0f, 0.5f})
            if (_fillAmount > from)
                buildWithin(Wedge(place.Bounds, from, std::min(_fillAmount, from + 0.5f)));
}

void Image::BuildWhole(DrawList& list, const Placement& place, Color tint) const
{
    if (!_sprite)
        return BuildShape(list, place, tint);
    if (_slice)
        return BuildSlices(list, place, tint);

    Placement shown = place;
    // Fits the picture inside the box and keeps its proportions: 200 by 100 in a box of 100 by 100
    // is scaled by 0.5 to 100 by 50 and centred. A picture without size skips this, which avoids
    // dividing by zero.
    if (const Vector2 source = _sprite->Size() * _uv.Size; !_stretches && source.x > 0 && source.y > 0)
    {
        const Vector2 size = source * std::min(place.Bounds.Size.x / source.x, place.Bounds.Size.y / source.y);
        shown.Bounds = {place.Bounds.Center() - size / 2.0f, size};
    }
    AddQuad(list, {.Picture = _sprite}, shown, _uv, Premultiplied(GetColor() * tint));
}

void Image::BuildShape(DrawList& list, const Placement& place, Color tint) const
{
    const Color top = GetColor() * tint;
    // Without a bottom colour the main one is used, so _shade alone is enough for a gradient.
    const Color bottom = Darker(_bottomColor.value_or(GetColor()) * tint, _shade);
    const RoundedShape shape(place, _radius);
    if (_shadow > 0)
        shape.Shadow(list, _shadow, ShadowOpacity * tint.A);
    if (_lip > 0)
    {
        const Vector4 lip = Premultiplied(Darker(bottom, LipDarkening));
        shape.Fill(list, lip, lip);
        // The face stands _lip higher than the box's lower edge and covers the rest, which leaves
        // the darker shape showing as a strip below it.
        const RoundedShape face({place.ToPixels, Insets{.BottomLeft = {0, _lip}}.Inside(place.Bounds)}, _radius);
        face.Fill(list, Premultiplied(top), Premultiplied(bottom));
    }
    else
        shape.Fill(list, Premultiplied(top), Premultiplied(bottom));
    if (_border > 0)
        shape.Stroke(list, _border, Premultiplied(_borderColor * tint));
}

void Image::BuildSlices(DrawList& list, const Placement& place, Color tint) const
{
    // A box too small for the rim squeezes it.
    const Vector2 squeeze = glm::min(place.Bounds.Size / glm::max(_sliceSize.Total(), 1.0f), 1.0f);
    // Rims of 20 and 20 in a box 30 wide are squeezed by 0.75 to 15 each, which leaves the middle
    // no width. The lower bound of 1 on the total keeps a missing rim from dividing by zero.
    const Box middle = Insets{_sliceSize.BottomLeft * squeeze, _sliceSize.TopRight * squeeze}.Inside(place.Bounds);
    // Cuts the outer box along the inner one's sides into three by three cells. The same cutting
    // serves the screen and the texture, so each cell shows its own part of the picture.
    const auto cell = [](const Box& whole, const Box& inner, size_t x, size_t y) {
        const std::array cuts{whole.Min, inner.Min, inner.Max(), whole.Max()};
        const Vector2 min{cuts[x].x, cuts[y].y};
        return Box{min, Vector2(cuts[x + 1].x, cuts[y + 1].y) - min};
    };
    for (size_t y = 0; y < 3; ++y)
        for (size_t x = 0; x < 3; ++x)
            AddQuad(list, {.Picture = _sprite}, {place.ToPixels, cell(place.Bounds, middle, x, y)},
                    cell(_uv, _slice->Inside(_uv), x, y), Premultiplied(GetColor() * tint));
}

} // namespace vexmoor::ui
