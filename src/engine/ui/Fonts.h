#pragma once

#include "engine/ui/DrawList.h"

#include <boost/describe/enum.hpp>

#include <memory>

namespace vexmoor::ui
{

enum class EFont
{
    Regular,
    Bold,
    Heavy
};
BOOST_DESCRIBE_ENUM(EFont, Regular, Bold, Heavy)

/// One character as it is to be drawn.
struct GlyphRequest
{
    char32_t Character = 0;
    EFont Font = EFont::Regular;
    int PixelSize = 0;
    /// How much fatter than the letter, in quarters of a pixel.
    int Outline = 0;
    /// How far right of a whole pixel the pen stands, in quarters; this keeps the gaps in small text even.
    int Shift = 0;
};

struct Glyph
{
    /// In pixels from the pen.
    Box Bounds;
    Box Uv;
};

/// Roboto, with DejaVu for the signs it lacks. Measuring draws nothing and is the same at every screen size; letters
/// are drawn into the sheet when first asked for, at the very size they have on the screen.
class Fonts
{
public:
    static constexpr int Quarters = 4;

    Fonts();
    ~Fonts();

    static const char* FileOf(EFont font);
    static const char* FallbackFileOf(EFont font);

    /// The character's width in text of size 1.
    float Advance(EFont font, char32_t character);

    /// An empty glyph when the sheet has no room left.
    const Glyph& Find(const GlyphRequest& request);
    const CoverageSheet& Sheet() const;
    /// Empties a sheet that has run out of room, and tells whether it did: glyphs found before are then void.
    bool ClearIfFull();

private:
    class Library;
    std::unique_ptr<Library> _library;
};

} // namespace vexmoor::ui
