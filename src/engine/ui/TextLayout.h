#pragma once

#include "engine/ui/Fonts.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vexmoor
{
class Resources;
}

namespace vexmoor::ui
{

struct Letter
{
    char32_t Character = 0;
    /// In text of size 1.
    float Width = 0.0f;
    /// Set inside `<color>` markup.
    std::optional<Color> OwnColor;
};

/// Given a palette to look colours up in, `<color=red>` or `<color=#rrggbb>` and `</color>` are taken as markup.
std::vector<Letter> MeasureLetters(Fonts& fonts, EFont font, std::string_view text, bool upperCase,
                                   Resources* markupPalette);

/// Letters broken into lines.
struct TextLayout
{
    struct Line
    {
        std::size_t First = 0;
        std::size_t End = 0;
        float Width = 0.0f;
    };

    static constexpr float LineStep = 1.2f;

    /// Breaks at line feeds and, to keep within the width, at spaces; a word too long for a line is cut.
    static TextLayout Break(std::span<const Letter> letters, float fontSize, float width);

    bool FitsIn(Vector2 box) const;

    float FontSize = 0.0f;
    std::vector<Line> Lines;
    Vector2 Size{};
    bool CutsWords = false;
};

} // namespace vexmoor::ui
