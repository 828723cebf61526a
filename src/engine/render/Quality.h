#pragma once

#include <array>
#include <string_view>

namespace vexmoor
{

struct QualityLevel
{
    std::string_view Name;
    /// The side of the static shadow map at its largest, in texels; 0 for no shadows at all.
    int StaticShadowSize;
    /// The same for things that move, and the side in metres of the square before the camera where they cast any.
    int MovingShadowSize;
    float MovingShadowArea;
    /// A piece of a mesh that would look smaller than this share of the screen's height is left out.
    float SmallestDetail;
    int Samples;
    /// On a taller screen the world is drawn this many pixels high and stretched; the UI never is.
    int MostWorldRows;
};

inline constexpr std::array QualityLevels{
    QualityLevel{"Low", 0, 0, 0, 8.0f / 720, 0, 720},
    QualityLevel{"Medium", 4096, 1024, 40, 4.5f / 720, 0, 1080},
    QualityLevel{"High", 4096, 2048, 64, 2.0f / 720, 4, 4320},
};
inline constexpr int DefaultQuality = 1;

} // namespace vexmoor
