#include "engine/render/Sunlight.h"

#include <gtest/gtest.h>

namespace vexmoor
{
namespace
{

constexpr std::array<std::int8_t, 4> Up{0, 127, 0, 0};
constexpr std::array<std::int8_t, 4> Down{0, -127, 0, 0};
constexpr std::array<std::int8_t, 4> East{127, 0, 0, 0};

/// The sun overhead on a square of `size` metres, a texel a metre, depth falling with height, and roofs at 3 m.
struct RoofedSquare
{
    explicit RoofedSquare(int size)
        : Layout{size,
                 Matrix4({1.0f / static_cast<float>(size), 0, 0, 0}, {0, 0, -0.01f, 0},
                         {0, 1.0f / static_cast<float>(size), 0, 0}, {0, 0, 0.5f, 1}),
                 0,
                 0.5f,
                 {0, 1, 0}},
          Depths(static_cast<size_t>(size * size), 65535)
    {
    }

    /// Covers the texels from `from` up to `to`, or opens them to the sky.
    void Roof(glm::ivec2 from, glm::ivec2 to, bool covered = true)
    {
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x)
                Depths[static_cast<size_t>(y * Layout.Size + x)] =
                    covered ? static_cast<std::uint16_t>((0.5f - 0.03f) * 65535) : 65535;
    }

    StaticShadowLayout Layout;
    std::vector<std::uint16_t> Depths;
};

struct Triangle
{
    std::array<Vector3, 3> Points;
    std::array<std::int8_t, 4> Normal;
};

/// Shows the sorter the map in bands of so many rows, the last one shorter if they do not share it evenly.
std::vector<ESunlight> Sort(const RoofedSquare& map, std::span<const Triangle> triangles, int rows)
{
    std::vector<SurfaceVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Triangle& triangle : triangles)
        for (const Vector3& point : triangle.Points)
        {
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back({point, triangle.Normal, {255, 255, 255, 255}});
        }
    const int size = map.Layout.Size;
    const TriangleList list{vertices, indices};
    SunlightSorter sorter(map.Layout, list);
    for (int first = 0; first < size; first += rows)
    {
        const int count = std::min(rows, size - first);
        sorter.Look(
            {first,
             std::span(map.Depths).subspan(static_cast<size_t>(first * size), static_cast<size_t>(count * size))},
            list);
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
    RoofedSquare roofed(8);
    roofed.Roof({1, 1}, {7, 7});
    // However the map is cut into bands, every triangle gets the answer that the whole map gives.
    for (const int rows : {8, 3, 1})
    {
        const std::vector<ESunlight> sunlight = Sort(roofed, triangles, rows);
        for (size_t i = 0; i < cases.size(); ++i)
            EXPECT_EQ(sunlight[i], cases[i].Expected) << cases[i].What << ", in bands of " << rows << " rows";
    }

    const RoofedSquare open(8);
    EXPECT_EQ(Sort(open, std::span(triangles).first(1), 3).front(), ESunlight::InSun);
}

TEST(SunlightTest, LargeTrianglesAreSettledAsTheyWouldBeTexelByTexel)
{
    // Ground under a wide roof and ground out in the sun, each large enough to cover squares of the map whole.
    const std::array<Triangle, 2> triangles{{
        {{{{18, 0, 18}, {38, 0, 18}, {18, 0, 38}}}, Up},
        {{{{42, 0, 3}, {62, 0, 3}, {42, 0, 62}}}, Up},
    }};
    RoofedSquare map(64);
    map.Roof({16, 16}, {40, 40});
    for (const int rows : {64, 5})
        EXPECT_EQ(Sort(map, triangles, rows), std::vector({ESunlight::InShade, ESunlight::InSun})) << rows << " rows";

    // A skylight of a few texels in the roof, and a post's shadow in the sun, each in a square that is covered whole.
    map.Roof({20, 20}, {22, 22}, false);
    map.Roof({44, 10}, {46, 12});
    for (const int rows : {64, 5})
        EXPECT_EQ(Sort(map, triangles, rows), std::vector({ESunlight::Mixed, ESunlight::Mixed})) << rows << " rows";
}

} // namespace
} // namespace vexmoor
