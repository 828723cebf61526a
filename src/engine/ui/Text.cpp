/*
 * Draws a string as glyph quads fitted into a rectangle. The string is measured into letters, and
 * these are broken into lines at the largest size tried that fits. Both results are cached on
 * first use by const methods: new text drops both, a new font size drops the layout alone, because
 * letter widths are kept for size 1. Drawing and the questions about the fitted size share one
 * cached layout, which holds for one box size at a time.
 */
#include "engine/ui/Text.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/UiSystem.h"

namespace vexmoor::ui
{

VX_COMPONENT(Text);

namespace
{

/// From the top of a line to its baseline, such that capitals sit in the line's middle.
constexpr float Ascent = 0.855f;
/// Larger letters are drawn at this size and magnified.
constexpr float LargestPixelSize = 200;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

// A type of its own, so that reading a size picks the overload below, which takes names as well as
// numbers.
struct TypeSize
{
    float Units;
};

void ReadJson(const JsonReader& json, TypeSize& size)
{
    static const StringMap<float> Scale{{"tiny", 16},  {"small", 20}, {"body", 24},
                                        {"large", 30}, {"title", 38}, {"huge", 64}};
    // "title" gives 38; a number, or a string that is not in the table, goes on to the reader for
    // plain floats.
    if (json.Value().IsString() && Scale.contains(json.Text()))
        size.Units = Scale.at(json.Text());
    else
        vexmoor::ReadJson(json, size.Units);
}

} // namespace

void Text::ReadFields(FieldReader& fields)
{
    Graphic::ReadFields(fields);
    TypeSize size{_size};
    fields.Read("text", _text).Read("font", _font).Read("size", size).Read("shrink", _shrink).Read("align", _alignment);
    fields.Read("wrap", _wraps).Read("markup", _hasMarkup).Read("upper", _isUpperCase);
    fields.Read("outline", _outline).Read("outlineColor", _outlineColor);
    _size = size.Units;
}

void Text::SetText(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    _letters.reset();
    _layout.reset();
}

void Text::SetFontSize(float size)
{
    _size = size;
    _layout.reset();
}

const std::vector<Letter>& Text::Letters() const
{
    if (!_letters)
        _letters = MeasureLetters(GetEngine().Get<UiSystem>().GetFonts(), _font, _text, _isUpperCase,
                                  _hasMarkup ? &GetEngine().GetResources() : nullptr);
    return *_letters;
}

const TextLayout& Text::FittedTo(Vector2 size) const
{
    if (_layout && _layoutBox == size)
        return *_layout;
    _layoutBox = size;
    // A size of 24 with a shrink of 0.7 may go down to 16.8, and no share leads below 1.
    const float smallest = std::max(_size * _shrink, 1.0f);
    // Tries 24, 23 and so on to 17, then 16.8. The max lands exactly on the smallest size, which
    // is what ends the loop.
    for (float fontSize = _size;; fontSize = std::max(fontSize - 1, smallest))
    {
        _layout = TextLayout::Break(Letters(), fontSize, _wraps ? size.x : Unlimited);
        // The smallest size is accepted even if the text does not fit, so callers can get a layout
        // that overflows. A cut word counts as not fitting while there is still room to shrink.
        if (fontSize <= smallest || (_layout->FitsIn(size) && !_layout->CutsWords))
            return *_layout;
    }
}

float Text::FittedFontSize() const
{
    return FittedTo(PlacementOf(Object()).Bounds.Size).FontSize;
}

bool Text::Overflows() const
{
    const Vector2 size = PlacementOf(Object()).Bounds.Size;
    // The calls use the same size, so the later one is answered from the cache.
    return !_text.empty() && (!FittedTo(size).FitsIn(size) || FittedTo(size).CutsWords);
}

Vector2 Text::PreferredSize(float width) const
{
    return TextLayout::Break(Letters(), _size, _wraps ? width : Unlimited).Size;
}

float Text::WidthOfFirst(size_t characters) const
{
    // Counts measured letters, not bytes, and markup tags are not among them. A count beyond the
    // end means the whole text.
    return TextLayout::Break(std::span(Letters()).first(std::min(characters, Letters().size())), _size, Unlimited)
        .Size.x;
}

void Text::Build(DrawList& list, const Placement& place, Color tint) const
{
    // The outlines of the whole text go first, so that no letter is covered by its neighbour's
    // outline.
    if (_outline > 0)
        BuildLetters(list, place, tint, true);
    BuildLetters(list, place, tint, false);
}

void Text::BuildLetters(DrawList& list, const Placement& place, Color tint, bool outline) const
{
    Fonts& fonts = GetEngine().Get<UiSystem>().GetFonts();
    const TextLayout& layout = FittedTo(place.Bounds.Size);
    const Frame& frame = place.ToPixels;
    const float scale = frame.Scale();
    const float pixelSize = std::clamp(std::round(layout.FontSize * scale), 1.0f, LargestPixelSize);
    // Upright text goes onto whole pixels, one texel each; any other is stretched into place.
    const bool isSharp = frame.IsUpright() && frame.X.x == frame.Y.y && pixelSize < LargestPixelSize;
    // 24 units at a scale of 1.5 ask for 36 pixel glyphs, so one texel spans two thirds of a unit.
    // Beyond the largest pixel size this ratio grows and magnifies the glyph.
    const float unitsPerTexel = layout.FontSize / pixelSize;
    GlyphRequest request{.Font = _font, .PixelSize = RoundToInt(pixelSize)};
    // At least one step, so that a thin outline does not round away to none.
    if (outline)
        request.Outline = std::max(RoundToInt(_outline / unitsPerTexel * Fonts::Quarters), 1);

    // The free height is shared out by the alignment: of 60 spare units, a fraction of 0.5 leaves
    // 30 above the text. Text that is too tall makes the spare height negative and runs over the
    // edges in the same shares.
    Vector2 pen{0, place.Bounds.Max().y - (place.Bounds.Size.y - layout.Size.y) * (1 - _alignment.Fraction.y) -
                       Ascent * layout.FontSize};
    for (const TextLayout::Line& line : layout.Lines)
    {
        pen.x = place.Bounds.Min.x + (place.Bounds.Size.x - line.Width) * _alignment.Fraction.x;
        for (const Letter& letter : std::span(Letters()).subspan(line.First, line.End - line.First))
        {
            Frame texels = frame * Frame{pen, {unitsPerTexel, 0}, {0, unitsPerTexel}};
            if (isSharp)
            {
                // The part of a pixel that the floor below takes from x is kept as the glyph's
                // shift. The remainder guards against a fraction that rounds up to 1 for a tiny
                // negative x.
                request.Shift = static_cast<int>(glm::fract(texels.Origin.x) * Fonts::Quarters) % Fonts::Quarters;
                texels = {glm::floor(texels.Origin + Vector2(0, 0.5f))};
            }
            request.Character = letter.Character;
            // The component's own alpha is left out here because it is multiplied into the tint
            // below, where it also fades outlines and marked-up letters.
            const Color color = outline ? _outlineColor : letter.OwnColor.value_or(GetColor().WithAlpha(1));
            // A glyph without width adds no quad, but the pen still moves on past it.
            if (const Glyph& glyph = fonts.Find(request); glyph.Bounds.Size.x > 0)
                AddQuad(list, {.Sheet = &fonts.Sheet()}, {texels, glyph.Bounds}, glyph.Uv,
                        Premultiplied(color * tint.WithAlpha(tint.A * GetColor().A)));
            pen.x += letter.Width * layout.FontSize;
        }
        pen.y -= layout.FontSize * TextLayout::LineStep;
    }
}

} // namespace vexmoor::ui
