/*
 * Reads colours from text, peeling off an alpha suffix first and then trying hex digits or a
 * palette name. Text that does not parse gives an empty optional, and callers decide whether that
 * is an error.
 */
#include "engine/core/Palette.h"

#include "engine/core/JsonMapping.h"

#include <charconv>

namespace vexmoor
{

namespace
{

std::optional<Color> ParseHex(std::string_view digits)
{
    uint32_t bits = 0;
    const char* const end = digits.data() + digits.size();
    // The parse must reach the end, since from_chars stops quietly at the first character that is
    // no digit, as in "12345g".
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits get an opaque alpha: ff8000 becomes ff8000ff.
    if (digits.size() == 6)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

Palette Palette::Load(const ResourceFile& file)
{
    // The context has no Library, so an entry cannot name another entry, and loading the palette
    // never asks for the palette.
    return {FromJsonText<StringMap<Color>>(file.Bytes, {.Source = file.FileName})};
}

std::optional<Color> ParseColor(std::string_view text, Resources* resources)
{
    if (const size_t at = text.rfind('@'); at != std::string_view::npos)
    {
        const auto color = ParseColor(text.substr(0, at), resources);
        const auto alpha = ParseFloat(text.substr(at + 1));
        return color && alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
    }
    if (text.starts_with('#'))
        return ParseHex(text.substr(1));
    if (const Palette* palette = resources ? resources->Load<Palette>("Palette") : nullptr)
        if (const auto found = palette->Colors.find(text); found != palette->Colors.end())
            return found->second;
    return std::nullopt;
}

} // namespace vexmoor
