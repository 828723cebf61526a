#include "engine/render/Sunlight.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexmoor
{
namespace
{

/// Slack for the device's own rounding of the depths that it compares, in steps of the map's 16 bits.
constexpr float DepthSlack = 2.0f / 65535;
/// A corner this close to edge-on may still catch the sun on the device.
constexpr float FacingSlack = 1e-4f;
/// Below this area, in square texels, a triangle looks at the sun edge-on and has no plane in the map.
constexpr float EdgeOnArea = 1e-4f;

struct Reading
{
    /// In texels, so that whole numbers are the middles of texels.
    Vector2 Texel;
    float Depth;
    float Facing;
};

/// What the surface shader's vertex stage works out for the map from a corner.
Reading ReadingOf(const StaticShadowCopy& map, const SurfaceVertex& corner)
{
    Vector3 normal(0);
    for (int axis = 0; axis < 3; ++axis)
        normal[axis] = std::max(static_cast<float>(corner.Normal[axis]) / 127.0f, -1.0f);
    normal *= 1.0f / std::sqrt(Dot(normal, normal) + 1e-12f);
    const Vector3 lifted = corner.Position + normal * map.Lift * (1.0f - 0.7f * normal.y);
    const Vector4 read = map.WorldToShadow * Vector4(lifted, 1);
    const float size = static_cast<float>(map.Size);
    return {Vector2(read.x, read.y) * size - 0.5f, read.z, Dot(normal, map.ToSun)};
}

float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

} // namespace

ESunlight SunlightOf(const StaticShadowCopy& map, const std::array<const SurfaceVertex*, 3>& corners)
{
    std::array<Reading, 3> readings;
    for (size_t i = 0; i < 3; ++i)
        readings[i] = ReadingOf(map, *corners[i]);
    // Turned away from the sun at every corner, it looks the same in the sun and in the shade.
    if (std::ranges::all_of(readings, [](const Reading& reading) { return reading.Facing < -FacingSlack; }))
        return ESunlight::InShade;

    // A reading at a point touches the four texels around it, and the pixel's two readings lie apart from the point.
    const float reach = 1.0f + map.BlurTexels;
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    float nearest = 1;
    float farthest = 0;
    for (const Reading& reading : readings)
    {
        low = glm::min(low, reading.Texel);
        high = glm::max(high, reading.Texel);
        nearest = std::min(nearest, reading.Depth);
        farthest = std::max(farthest, reading.Depth);
    }
    const int last = map.Size - 1;
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(low - reach)), 0);
    const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil(high + reach)), last);
    // Beyond the map, a reading takes its clear rim, which lights everything.
    bool seenLit =
        glm::any(glm::lessThan(low - reach, Vector2(0))) || glm::any(glm::greaterThan(high + reach, Vector2(last)));
    bool seenShade = false;

    const Vector2 a = readings[0].Texel;
    const float area = Cross(readings[1].Texel - a, readings[2].Texel - a);
    const bool edgeOn = std::abs(area) < EdgeOnArea;
    // The depth's plane, and the edges pushed out by the reach along both axes: with the box, they bound the texels
    // that a reading from inside the triangle touches.
    Vector2 slope(0);
    std::array<Vector3, 3> edges{};
    if (!edgeOn)
    {
        const Vector2 ab = readings[1].Texel - a;
        const Vector2 ac = readings[2].Texel - a;
        const float dab = readings[1].Depth - readings[0].Depth;
        const float dac = readings[2].Depth - readings[0].Depth;
        slope = Vector2(dab * ac.y - dac * ab.y, dac * ab.x - dab * ac.x) / area;
        for (size_t i = 0; i < 3; ++i)
        {
            const Vector2 from = readings[i].Texel;
            const Vector2 along = readings[(i + 1) % 3].Texel - from;
            Vector2 inward = Vector2(-along.y, along.x) * (area > 0 ? 1.0f : -1.0f);
            inward /= std::max(glm::length(inward), 1e-12f);
            edges[i] = Vector3(inward, -Dot(inward, from) + reach * (std::abs(inward.x) + std::abs(inward.y)));
        }
    }
    const float spread = (std::abs(slope.x) + std::abs(slope.y)) * reach;

    for (int y = first.y; y <= end.y; ++y)
        for (int x = first.x; x <= end.x; ++x)
        {
            const Vector2 texel(static_cast<float>(x), static_cast<float>(y));
            float lowest = nearest;
            float highest = farthest;
            if (!edgeOn)
            {
                if (std::ranges::any_of(edges,
                                        [&](const Vector3& edge) { return Dot(Vector2(edge), texel) + edge.z < 0; }))
                    continue;
                const float middle = readings[0].Depth + Dot(slope, texel - a);
                lowest = std::max(lowest, middle - spread);
                highest = std::min(highest, middle + spread);
            }
            const float stored = static_cast<float>(map.Depths[static_cast<size_t>(y * map.Size + x)]) / 65535.0f;
            // The device clamps the depth that it compares to the map's range.
            if (std::clamp(highest + DepthSlack, 0.0f, 1.0f) <= stored)
                seenLit = true;
            else if (std::clamp(lowest - DepthSlack, 0.0f, 1.0f) > stored)
                seenShade = true;
            else
                return ESunlight::Mixed;
            if (seenLit && seenShade)
                return ESunlight::Mixed;
        }
    return seenShade ? ESunlight::InShade : ESunlight::InSun;
}

} // namespace vexmoor
