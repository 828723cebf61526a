#pragma once

// Neither the sun nor the static world moves, so the static shadow map gives most of the world's triangles the same
// answer at every pixel: all in the sun or all in the shade. Such a triangle is drawn by a shader that reads nothing,
// and only those that a shadow's edge crosses pay for readings of the map. The sorting has to be conservative: a
// triangle is called lit or shaded only if every reading that its pixels could make agrees.

#include "engine/render/DetailMesh.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vexmoor
{

/// In the order in which the merged world draws them: cheap ones first, so that they hide what would cost more.
enum class ESunlight : std::uint8_t
{
    InShade,
    InSun,
    Mixed
};
inline constexpr std::size_t SunlightKinds = 3;

/// The static shadow map as the shader reads it, copied back from the device.
struct StaticShadowCopy
{
    int Size = 0;
    /// Row by row from v = 0, as stored.
    std::vector<std::uint16_t> Depths;
    /// From the world to the map's texture coordinates, with the depth to compare in z.
    Matrix4 WorldToShadow{1};
    /// How far a receiver is lifted off its surface along its normal before it looks into the map, in metres.
    float Lift = 0;
    /// The two readings of a pixel lie this far apart from its point along both axes, in texels.
    float BlurTexels = 0;
    Vector3 ToSun{0, 1, 0};
};

/// How the map lights a triangle of world-space vertices, drawn with the merged world's surface shader.
ESunlight SunlightOf(const StaticShadowCopy& map, const std::array<const SurfaceVertex*, 3>& corners);

} // namespace vexmoor
