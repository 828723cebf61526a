#pragma once

#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace vexmoor
{

/// The game's named colours: Palette.json maps each name to "#rrggbb" or "#rrggbbaa".
struct Palette
{
    static constexpr std::string_view Extension = ".json";
    static Palette Load(const ResourceFile& file);

    StringMap<Color> Colors;
};

/// Reads "#rrggbb", "#rrggbbaa" or, given resources, a name of the palette; "@0.5" after either sets the alpha.
std::optional<Color> ParseColor(std::string_view text, Resources* resources = nullptr);

} // namespace vexmoor
