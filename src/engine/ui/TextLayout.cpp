/*
 * Turns text into measured letters, and letters into lines. Widths are stored for size 1 and
 * multiplied by the font size while breaking, so the same letters can be broken again at one size
 * after another. A line holds a range of indices, not letters, so a layout has meaning only
 * together with the letters that it was made from.
 */
#include "engine/ui/TextLayout.h"

#include "engine/core/Palette.h"

#include <algorithm>

namespace vexmoor::ui
{
namespace
{

/// A box sized to its text must hold it in spite of rounding.
constexpr float Tolerance = 0.01f;

/// Takes a colour tag off the front of the text, if one stands there.
bool TakeTag(std::u32string_view& text, std::vector<Color>& colors, Resources& palette)
{
    constexpr std::u32string_view Opening = U"<color=";
    constexpr std::u32string_view Closing = U"</color>";
    // A closing tag with no colour open is not taken and stays visible as text.
    if (text.starts_with(Closing) && !colors.empty())
    {
        colors.pop_back();
        text.remove_prefix(Closing.size());
        return true;
    }
    if (!text.starts_with(Opening) || text.find(U'>') == text.npos)
        return false;
    const std::size_t end = text.find(U'>');
    const std::optional color = ParseColor(EncodeUtf8(text.substr(Opening.size(), end - Opening.size())), &palette);
    // A tag whose colour cannot be read is left in the text too, and nothing has been changed by
    // then.
    if (!color)
        return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

} // namespace

std::vector<Letter> MeasureLetters(Fonts& fonts, EFont font, std::string_view text, bool upperCase,
                                   Resources* markupPalette)
{
    const std::u32string characters = DecodeUtf8(text);
    // Tags are read from the text as it was written.
    const std::u32string shown = upperCase ? DecodeUtf8(ToUpper(text)) : characters;
    std::vector<Letter> letters;
    std::vector<Color> colors;
    for (std::u32string_view rest = characters; !rest.empty();)
    {
        if (markupPalette && TakeTag(rest, colors, *markupPalette))
            continue;
        // The length of what is left gives the position: with one of three characters left, it is
        // index 2. This relies on the upper-case text having as many characters as the written
        // one. Control characters other than the line feed become spaces.
        const char32_t character =
            rest.front() < U' ' && rest.front() != U'\n' ? U' ' : shown[shown.size() - rest.size()];
        rest.remove_prefix(1);
        // The innermost open colour counts; closing it brings back the one around it.
        letters.push_back({character, character == U'\n' ? 0.0f : fonts.Advance(font, character),
                           colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return letters;
}

TextLayout TextLayout::Break(std::span<const Letter> letters, float fontSize, float width)
{
    TextLayout layout;
    layout.FontSize = fontSize;
    // The end itself is a valid start, so empty text still has one line, and a line feed at the
    // end is followed by an empty one.
    for (std::size_t first = 0; first <= letters.size();)
    {
        Line line{first, first, 0.0f};
        std::optional<Line> upToSpace;
        bool isFull = false;
        for (; line.End < letters.size() && letters[line.End].Character != U'\n'; ++line.End)
        {
            const Letter& letter = letters[line.End];
            // Kept as the line stands before the space, so a break here leaves the space out of
            // its width.
            if (letter.Character == U' ')
                upToSpace = line;
            // The first letter of a line is taken however narrow the box is; otherwise the outer
            // loop would never move on.
            isFull = line.End > first && line.Width + letter.Width * fontSize > width + Tolerance;
            if (isFull)
                break;
            line.Width += letter.Width * fontSize;
        }

        const bool cutsWord = isFull && !upToSpace;
        layout.CutsWords |= cutsWord;
        // With letters 10 wide and a width of 50, "abc defg" is full at "e" and goes back to
        // "abc", and the next line starts at index 4. "abcdefg" has no space to go back to, so it
        // is cut after "e".
        layout.Lines.push_back(isFull ? upToSpace.value_or(line) : line);
        layout.Size.x = std::max(layout.Size.x, layout.Lines.back().Width);
        // The space or line feed at a break belongs to neither line.
        first = layout.Lines.back().End + (cutsWord ? 0 : 1);
    }
    // Two lines at size 24 are 24 * 2.2 = 52.8 high. There is at least one line, so the
    // subtraction cannot wrap around.
    layout.Size.y = fontSize * (1.0f + LineStep * static_cast<float>(layout.Lines.size() - 1));
    return layout;
}

bool TextLayout::FitsIn(Vector2 box) const
{
    return Size.x <= box.x + Tolerance && Size.y <= box.y + Tolerance;
}

} // namespace vexmoor::ui
