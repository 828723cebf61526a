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
StaticShadowCopy RoofedSquare()
{
    StaticShadowCopy map;
    map.Size = 8;
    map.Depths.assign(64, 65535);
    map.WorldToShadow = Matrix4({1.0f / 8, 0, 0, 0}, {0, 0, -0.01f, 0}, {0, 1.0f / 8, 0, 0}, {0, 0, 0.5f, 1});
    map.BlurTexels = 0.5f;
    for (int y = 1; y < 7; ++y)
        for (int x = 1; x < 7; ++x)
            map.Depths[static_cast<size_t>(y * 8 + x)] = static_cast<std::uint16_t>((0.5f - 0.03f) * 65535);
    return map;
}

ESunlight Of(const StaticShadowCopy& map, std::array<Vector3, 3> points, std::array<std::int8_t, 4> normal)
{
    std::array<SurfaceVertex, 3> corners;
    for (size_t i = 0; i < 3; ++i)
        corners[i] = {points[i], normal, {255, 255, 255, 255}};
    return SunlightOf(map, {&corners[0], &corners[1], &corners[2]});
}

TEST(SunlightTest, OnlyTrianglesThatEveryReadingAgreesOnAreLitOrShadedWhole)
{
    const StaticShadowCopy map = RoofedSquare();
    struct Case
    {
        const char* What;
        std::array<Vector3, 3> Points;
        std::array<std::int8_t, 4> Normal;
        ESunlight Expected;
    };
    const std::array cases{
        Case{"ground under the roof's middle",
             {{{3.6f, 0, 3.6f}, {4.4f, 0, 3.6f}, {4, 0, 4.4f}}},
             Up,
             ESunlight::InShade},
        Case{"ground whose readings touch the roof's edge",
             {{{7, 0, 7}, {7.9f, 0, 7}, {7, 0, 7.9f}}},
             Up,
             ESunlight::Mixed},
        Case{"ground across the roof's edge", {{{2, 0, 4}, {7.9f, 0, 4}, {7.9f, 0, 4.5f}}}, Up, ESunlight::Mixed},
        Case{"ground beyond the map", {{{20, 0, 20}, {21, 0, 20}, {20, 0, 21}}}, Up, ESunlight::InSun},
        Case{"the roof's own top, as deep as its texels", {{{3, 3, 3}, {4, 3, 3}, {3, 3, 4}}}, Up, ESunlight::Mixed},
        Case{"the roof's underside, turned from the sun",
             {{{3, 2.9f, 3}, {3, 2.9f, 4}, {4, 2.9f, 3}}},
             Down,
             ESunlight::InShade},
        Case{"a wall edge-on to the sun below the roof",
             {{{4, 0, 3.8f}, {4, 0, 4.2f}, {4, 2, 4}}},
             East,
             ESunlight::InShade},
        Case{"a wall edge-on to the sun reaching above the roof",
             {{{4, 0, 3.8f}, {4, 0, 4.2f}, {4, 4, 4}}},
             East,
             ESunlight::Mixed},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Of(map, test.Points, test.Normal), test.Expected) << test.What;

    StaticShadowCopy open = map;
    open.Depths.assign(64, 65535);
    EXPECT_EQ(Of(open, cases[0].Points, Up), ESunlight::InSun);
}

} // namespace
} // namespace vexmoor
