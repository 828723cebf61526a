#pragma once

// Neither the sun nor the static world moves, so the static shadow map gives most of the world's triangles the same
// answer at every pixel: all in the sun or all in the shade. Such a triangle is drawn by a shader that reads nothing,
// and only those that a shadow's edge crosses pay for readings of the map. The sorting has to be conservative: a
// triangle is called lit or shaded only if every reading that its pixels could make agrees.
//
// The map is as large as the rest of the client's memory put together, so it comes back from the device in bands of
// rows, and each band settles what it can of every triangle that reaches into it before the next one is read.

#include "engine/render/DetailMesh.h"

#include <array>
#include <cstdint>
#include <span>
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

/// Where the static shadow map lies over the world, and how the surface shader reads it.
struct StaticShadowLayout
{
    /// Texels along each side.
    int Size = 0;
    /// From the world to the map's texture coordinates, with the depth to compare in z.
    Matrix4 WorldToShadow{1};
    /// How far a receiver is lifted off its surface along its normal before it looks into the map, in metres.
    float Lift = 0;
    /// The two readings of a pixel lie this far apart from its point along both axes, in texels.
    float BlurTexels = 0;
    Vector3 ToSun{0, 1, 0};
};

/// Whole rows of the static map's depths, copied back from the device.
struct StaticShadowBand
{
    /// Rows count from v = 0, as stored.
    int FirstRow = 0;
    /// Row by row, each as long as the map is wide.
    std::span<const std::uint16_t> Depths;
};

/// Triangles by the indices of their corners.
struct TriangleList
{
    std::span<const SurfaceVertex> Vertices;
    std::span<const std::uint32_t> Indices;

    std::size_t Count() const { return Indices.size() / 3; }
    std::array<const SurfaceVertex*, 3> Corners(std::size_t triangle) const
    {
        return {&Vertices[Indices[triangle * 3]], &Vertices[Indices[triangle * 3 + 1]],
                &Vertices[Indices[triangle * 3 + 2]]};
    }
};

/// Sorts triangles of world-space vertices, drawn with the merged world's surface shader, by how the map lights them.
/// It is shown every band of the map once, in any order, each time with the same triangles, which it does not keep:
/// they may lie elsewhere from one band to the next. It works on several threads at once.
class SunlightSorter
{
public:
    SunlightSorter(const StaticShadowLayout& map, const TriangleList& triangles);

    void Look(const StaticShadowBand& band, const TriangleList& triangles);
    /// Of each triangle in order, once every band has been looked at.
    std::vector<ESunlight> Sunlight() const;

private:
    /// What the texels seen so far say of a triangle.
    struct Tally
    {
        std::uint16_t FirstRow = 0;
        std::uint16_t LastRow = 0;
        bool SeenLit = false;
        bool SeenShade = false;
        /// Nothing that is still to come can change its sunlight.
        bool Settled = false;
    };

    StaticShadowLayout _map;
    std::vector<Tally> _tallies;
};

} // namespace vexmoor
