#include "engine/render/Sunlight.h"

#include <gtest/gtest.h>

namespace vexmoor
{
namespace
{

constexpr std::array<std::int8_t, 4> Up{0, 127, 0, 0};
constexpr std::array<std::int8_t, 4> Down{0, -127, 0, 0};
constexpr std::array<std::int8_t, 4> East{127, 0, 0, 0};

/// The sun overhead on an 8 m square, a texel a metre, depth falling with height; a roof at 3 m covers the texels from
/// 1 to 6 in both directions, and nothing else casts.
constexpr int MapSize = 8;
const StaticShadowLayout Layout{
    MapSize, Matrix4({1.0f / 8, 0, 0, 0}, {0, 0, -0.01f, 0}, {0, 1.0f / 8, 0, 0}, {0, 0, 0.5f, 1}), 0, 0.5f, {0, 1, 0}};

std::vector<std::uint16_t> RoofedSquare()
{
    std::vector<std::uint16_t> depths(MapSize * MapSize, 65535);
    for (int y = 1; y < 7; ++y)
        for (int x = 1; x < 7; ++x)
            depths[static_cast<size_t>(y * MapSize + x)] = static_cast<std::uint16_t>((0.5f - 0.03f) * 65535);
    return depths;
}

struct Triangle
{
    std::array<Vector3, 3> Points;
    std::array<std::int8_t, 4> Normal;
};

/// Shows the sorter the map in bands of so many rows, the last one shorter if they do not share it evenly.
std::vector<ESunlight> Sort(std::span<const std::uint16_t> depths, std::span<const Triangle> triangles, int rows)
{
    std::vector<SurfaceVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Triangle& triangle : triangles)
        for (const Vector3& point : triangle.Points)
        {
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back({point, triangle.Normal, {255, 255, 255, 255}});
        }
    SunlightSorter sorter(Layout, {vertices, indices});
    for (int first = 0; first < MapSize; first += rows)
    {
        const int count = std::min(rows, MapSize - first);
        sorter.Look(
            {first, depths.subspan(static_cast<size_t>(first * MapSize), static_cast<size_t>(count * MapSize))});
    }
    return sorter.Sunlight();
}

TEST(SunlightTest, OnlyTrianglesThatEveryReadingAgreesOnAreLitOrShadedWhole)
{
    struct Case
    {
        const char* What;
        Triangle Shape;
        ESunlight Expected;
    };
    const std::array cases{
        Case{"ground under the roof's middle",
             {{{{3.6f, 0, 3.6f}, {4.4f, 0, 3.6f}, {4, 0, 4.4f}}}, Up},
             ESunlight::InShade},
        Case{"ground whose readings touch the roof's edge",
             {{{{7, 0, 7}, {7.9f, 0, 7}, {7, 0, 7.9f}}}, Up},
             ESunlight::Mixed},
        Case{"ground across the roof's edge", {{{{2, 0, 4}, {7.9f, 0, 4}, {7.9f, 0, 4.5f}}}, Up}, ESunlight::Mixed},
        Case{"ground under the roof whose readings reach into several bands",
             {{{{3.5f, 0, 3}, {4.5f, 0, 3}, {4, 0, 5}}}, Up},
             ESunlight::InShade},
        Case{"ground lit in the first and last bands that it reaches, and shaded in between",
             {{{{3.5f, 0, 2}, {4.5f, 0, 2}, {4, 0, 6}}}, Up},
             ESunlight::Mixed},
        Case{"ground beyond the map", {{{{20, 0, 20}, {21, 0, 20}, {20, 0, 21}}}, Up}, ESunlight::InSun},
        Case{"the roof's own top, as deep as its texels", {{{{3, 3, 3}, {4, 3, 3}, {3, 3, 4}}}, Up}, ESunlight::Mixed},
        Case{"the roof's underside, turned from the sun",
             {{{{3, 2.9f, 3}, {3, 2.9f, 4}, {4, 2.9f, 3}}}, Down},
             ESunlight::InShade},
        Case{"a wall edge-on to the sun below the roof",
             {{{{4, 0, 3.8f}, {4, 0, 4.2f}, {4, 2, 4}}}, East},
             ESunlight::InShade},
        Case{"a wall edge-on to the sun reaching above the roof",
             {{{{4, 0, 3.8f}, {4, 0, 4.2f}, {4, 4, 4}}}, East},
             ESunlight::Mixed},
    };
    std::vector<Triangle> triangles;
    for (const Case& test : cases)
        triangles.push_back(test.Shape);
    const std::vector<std::uint16_t> roofed = RoofedSquare();
    // However the map is cut into bands, every triangle gets the answer that the whole map gives.
    for (const int rows : {MapSize, 3, 1})
    {
        const std::vector<ESunlight> sunlight = Sort(roofed, triangles, rows);
        for (size_t i = 0; i < cases.size(); ++i)
            EXPECT_EQ(sunlight[i], cases[i].Expected) << cases[i].What << ", in bands of " << rows << " rows";
    }

    const std::vector<std::uint16_t> open(MapSize * MapSize, 65535);
    EXPECT_EQ(Sort(open, std::span(triangles).first(1), 3).front(), ESunlight::InSun);
}

} // namespace
} // namespace vexmoor
