/*
 * Measures characters and draws them with FreeType into one coverage sheet, caching both results.
 * Fonts only forwards to Library, where LetterOf picks the face and width and Find renders and
 * packs a glyph on its first request. When the sheet runs out, glyphs come back empty until
 * ClearIfFull resets it; the caller must then find its glyphs again.
 */
#include "engine/ui/Fonts.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace vexmoor::ui
{
namespace
{

// Must equal the number of EFont values, which index the arrays of this length.
constexpr std::size_t FontCount = 3;
constexpr int FirstSheetSize = 1024;
constexpr int LargestSheetSize = 4096;
constexpr int GlyphGap = 1;
/// FreeType counts in 64ths of a pixel.
constexpr FT_Pos QuarterPixel = 16;

// The release function is part of the type, so the pointer carries no deleter of its own.
// FreeType's handles are pointer types already, hence remove_pointer.
template <class T, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<T>, std::integral_constant<decltype(Release), Release>>;

std::uint64_t KeyOf(const GlyphRequest& request)
{
    // Packs the request into separate bit ranges: character 0 to 21, font 22 and 23, shift 24 to
    // 27, size 28 to 45, outline from 46. A value that is negative or too wide would spill into
    // its neighbours and mix up glyphs.
    const auto bits = [](auto value, int shift) { return static_cast<std::uint64_t>(value) << shift; };
    return bits(request.Character, 0) | bits(request.Font, 22) | bits(request.Shift, 24) | bits(request.PixelSize, 28) |
           bits(request.Outline, 46);
}

} // namespace

class Fonts::Library
{
public:
    struct Letter
    {
        // Borrowed from _faces, which keeps each face open as long as the Library lives.
        FT_Face Face;
        FT_UInt Index;
        float Advance;
    };

    const Letter& LetterOf(EFont font, char32_t character)
    {
        auto& letters = _letters[static_cast<std::size_t>(font)];
        if (const auto known = letters.find(character); known != letters.end())
            return known->second;

        FT_Face face = Open(FileOf(font));
        // Index 0 is FreeType's missing glyph. A character that the fallback lacks too keeps index
        // 0 there and shows as that font's missing sign.
        if (FT_Get_Char_Index(face, character) == 0)
            face = Open(FallbackFileOf(font));
        const FT_UInt index = FT_Get_Char_Index(face, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        // Font units over units per em: 1024 of 2048 gives 0.5, whatever the pixel size.
        return letters[character] = {face, index, static_cast<float>(advance) / static_cast<float>(face->units_per_EM)};
    }

    const Glyph& Find(const GlyphRequest& request)
    {
        // A game with no window never gets here, and so never pays for the sheet.
        if (_sheet.Pixels.empty())
            Reset(FirstSheetSize);
        const auto [entry, isNew] = _glyphs.try_emplace(KeyOf(request));
        // Empty results are cached as well, so a glyph that found no room stays empty until Reset
        // clears the map.
        if (isNew)
            entry->second = Render(request);
        return entry->second;
    }

    bool ClearIfFull()
    {
        if (!_isFull)
            return false;
        // Grows from 1024 to 2048 to 4096, and from then on is emptied at the same size.
        // References handed out by Find dangle afterwards.
        Reset(std::min(_sheet.Width * 2, LargestSheetSize));
        return true;
    }

    const CoverageSheet& Sheet() const { return _sheet; }

private:
    FT_Face Open(const char* file)
    {
        if (FT_Library library = nullptr; !_freeType && FT_Init_FreeType(&library) == 0)
            _freeType.reset(library);
        // The map's keys only view the path's characters, so the path must outlive the map, as the
        // literals from FileOf and FallbackFileOf do.
        auto& owned = _faces[file];
        if (FT_Face face = nullptr; !owned && FT_New_Face(_freeType.get(), file, 0, &face) == 0)
            owned.reset(face);
        if (!owned)
            throw std::runtime_error(fmt::format("The font {} cannot be read", file));
        return owned.get();
    }

    void Reset(int size)
    {
        // Counting the version on, instead of starting afresh, tells the painter that the sheet
        // has changed.
        _sheet = {size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size)), _sheet.Version + 1};
        _glyphs.clear();
        _pen = {GlyphGap, GlyphGap};
        _rowHeight = 0;
        _isFull = false;
    }

    Glyph Render(const GlyphRequest& request)
    {
        // A face is shared by all sizes of its font, so the pixel size has to be set anew before
        // each load.
        const Letter& letter = LetterOf(request.Font, request.Character);
        FT_Glyph glyph = nullptr;
        // Light hinting sharpens the horizontal strokes and leaves the widths, which were measured without it, alone.
        if (FT_Set_Pixel_Sizes(letter.Face, 0, static_cast<FT_UInt>(request.PixelSize)) != 0 ||
            FT_Load_Glyph(letter.Face, letter.Index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(letter.Face->glyph, &glyph) != 0)
            return {};
        if (FT_Stroker stroker = nullptr; request.Outline > 0 && FT_Stroker_New(_freeType.get(), &stroker) == 0)
        {
            // The radius is in 64ths of a pixel: an Outline of 4 gives 64, one whole pixel on
            // every side. Only the outer border is kept, which yields a fatter solid letter
            // instead of a hollow one.
            FT_Stroker_Set(stroker, request.Outline * QuarterPixel, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                           0);
            FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
            FT_Stroker_Done(stroker);
        }
        FT_Vector shift{request.Shift * QuarterPixel, 0};
        const bool isDrawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, true) == 0;
        // Takes ownership only now, because the stroking and the conversion may each replace the
        // handle and free the old one.
        const Owned<FT_Glyph, &FT_Done_Glyph> owner(glyph);
        return isDrawn ? Pack(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Glyph{};
    }

    Glyph Pack(const FT_BitmapGlyphRec& glyph)
    {
        const glm::ivec2 size(glyph.bitmap.width, glyph.bitmap.rows);
        // A space, for instance, has no pixels; it takes no room and does not count as a full
        // sheet.
        if (size.x == 0 || size.y == 0)
            return {};
        // Glyphs fill rows from left to right, and a new row starts below the tallest glyph of the
        // last.
        if (_pen.x + size.x + GlyphGap > _sheet.Width)
        {
            _pen = {GlyphGap, _pen.y + _rowHeight + GlyphGap};
            _rowHeight = 0;
        }
        if (_pen.x + size.x + GlyphGap > _sheet.Width || _pen.y + size.y + GlyphGap > _sheet.Height)
        {
            _isFull = true;
            return {};
        }
        // Steps by the bitmap's pitch, since its rows may be padded beyond their width.
        for (std::ptrdiff_t row = 0; row < size.y; ++row)
            std::copy_n(glyph.bitmap.buffer + row * glyph.bitmap.pitch, size.x,
                        _sheet.Pixels.begin() + (_pen.y + row) * _sheet.Width + _pen.x);
        ++_sheet.Version;

        const Vector2 sheetSize(_sheet.Width, _sheet.Height);
        // Pixel rows count from the top but the box from the bottom: in a sheet of 1024, a glyph
        // 10 high at pen height 1 starts at 1013 / 1024.
        const Box uv{Vector2(_pen.x, _sheet.Height - _pen.y - size.y) / sheetSize, Vector2(size) / sheetSize};
        _pen.x += size.x + GlyphGap;
        _rowHeight = std::max(_rowHeight, size.y);
        // top is the height of the upper edge above the baseline: with 9 and a height of 12, the
        // box begins at -3.
        return {{Vector2(glyph.left, glyph.top - size.y), Vector2(size)}, uv};
    }

    // Declared before _faces so that it is destroyed after them; closing FreeType frees its faces,
    // and they must not be released again.
    Owned<FT_Library, &FT_Done_FreeType> _freeType;
    std::unordered_map<std::string_view, Owned<FT_Face, &FT_Done_Face>> _faces;
    std::array<std::unordered_map<char32_t, Letter>, FontCount> _letters;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    CoverageSheet _sheet;
    glm::ivec2 _pen{};
    int _rowHeight = 0;
    bool _isFull = false;
};

Fonts::Fonts() : _library(std::make_unique<Library>()) {}

// Defined here because unique_ptr needs the complete Library to delete it.
Fonts::~Fonts() = default;

const char* Fonts::FileOf(EFont font)
{
    constexpr std::array<const char*, FontCount> Files{
        "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf",
        "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf",
        "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-BlackItalic.ttf"};
    return Files[static_cast<std::size_t>(font)];
}

const char* Fonts::FallbackFileOf(EFont font)
{
    return font == EFont::Regular ? "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
                                  : "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

float Fonts::Advance(EFont font, char32_t character)
{
    return _library->LetterOf(font, character).Advance;
}

const Glyph& Fonts::Find(const GlyphRequest& request)
{
    return _library->Find(request);
}

const CoverageSheet& Fonts::Sheet() const
{
    return _library->Sheet();
}

bool Fonts::ClearIfFull()
{
    return _library->ClearIfFull();
}

} // namespace vexmoor::ui
