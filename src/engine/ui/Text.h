#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextLayout.h"

namespace vexmoor::ui
{

/// UTF-8 text that wraps in its rectangle and, when that is not enough, shrinks down to its smallest size.
class Text final : public Graphic
{
public:
    const std::string& GetText() const { return _text; }
    /// Setting the same text again costs nothing.
    void SetText(std::string_view text);

    /// The size that it has when there is room.
    float FontSize() const { return _size; }
    void SetFontSize(float size);
    /// The size that it has in its rectangle as that is now.
    float FittedFontSize() const;
    /// Whether it runs out of its rectangle, or has a word cut in two, even at its smallest size.
    bool Overflows() const;
    /// What it takes up at its full size, wrapped to that width.
    Vector2 PreferredSize(float width = std::numeric_limits<float>::infinity()) const;
    /// The width of its first characters on one line at its full size.
    float WidthOfFirst(size_t characters) const;

    void ReadFields(FieldReader& fields) override;

private:
    void Build(DrawList& list, const Placement& place, Color tint) const override;
    void BuildLetters(DrawList& list, const Placement& place, Color tint, bool outline) const;
    const std::vector<Letter>& Letters() const;
    const TextLayout& FittedTo(Vector2 size) const;

    std::string _text;
    EFont _font = EFont::Regular;
    float _size = 24;
    /// The share of its size that it may shrink to.
    float _shrink = 0.7f;
    Alignment _alignment;
    bool _wraps = true;
    bool _hasMarkup = false;
    bool _isUpperCase = false;
    float _outline = 0;
    Color _outlineColor{0, 0, 0, 0.6f};

    mutable std::optional<std::vector<Letter>> _letters;
    mutable std::optional<TextLayout> _layout;
    mutable Vector2 _layoutBox{};
};

} // namespace vexmoor::ui
