#pragma once

#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace vexmoor
{

/// How a mesh's own colours are shown. A ".material" file is a JSON object of these fields (docs/drawing.md).
struct Material
{
    static constexpr std::string_view Extension = ".material";
    static Material Load(const ResourceFile& file);

    /// Multiplies the mesh's colours; an alpha below 1 makes it translucent.
    Color Tint;
    bool Unlit = false;
    bool TwoSided = false;
    /// Adds its light to what lies behind instead of covering it.
    bool Additive = false;
    bool Fogged = true;

    bool IsPlain() const { return !Unlit && !TwoSided && !Additive && Fogged; }
};

} // namespace vexmoor
