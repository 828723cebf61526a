#include "engine/render/Sunlight.h"

#include "engine/core/Parallel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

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
/// Triangles that one thread takes at a time.
constexpr std::size_t SortedTogether = 512;
/// Of the squares of texels whose shallowest and deepest depths are known: a large triangle far from any shadow's edge
/// is settled square by square instead of texel by texel.
constexpr int SquareSide = 8;

struct Reading
{
    /// In texels, so that whole numbers are the middles of texels.
    Vector2 Texel;
    float Depth;
    float Facing;
};

/// What the surface shader's vertex stage works out for the map from a corner.
Reading ReadingOf(const StaticShadowLayout& map, const SurfaceVertex& corner)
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

/// Whether a reading no deeper than `highest` is lit by a texel of the map.
bool Lights(float highest, std::uint16_t stored)
{
    // The device clamps the depth that it compares to the map's range.
    return std::clamp(highest + DepthSlack, 0.0f, 1.0f) <= static_cast<float>(stored) / 65535.0f;
}

/// Whether a reading no shallower than `lowest` is shaded by a texel of the map.
bool Shades(float lowest, std::uint16_t stored)
{
    return std::clamp(lowest - DepthSlack, 0.0f, 1.0f) > static_cast<float>(stored) / 65535.0f;
}

struct DepthRange
{
    std::uint16_t Shallowest = std::numeric_limits<std::uint16_t>::max();
    std::uint16_t Deepest = 0;
};

/// The depths of a band's squares, counted from its first row.
class BandSquares
{
public:
    BandSquares(const StaticShadowBand& band, int size) : _columns((size + SquareSide - 1) / SquareSide)
    {
        const int rows = static_cast<int>(band.Depths.size()) / size;
        _ranges.resize(static_cast<size_t>(_columns * ((rows + SquareSide - 1) / SquareSide)));
        for (int y = 0; y < rows; ++y)
        {
            const auto row = band.Depths.subspan(static_cast<size_t>(y * size), static_cast<size_t>(size));
            const auto ranges = std::span(_ranges).subspan(static_cast<size_t>(y / SquareSide * _columns));
            for (int x = 0; x < size; ++x)
            {
                DepthRange& range = ranges[static_cast<size_t>(x / SquareSide)];
                range.Shallowest = std::min(range.Shallowest, row[static_cast<size_t>(x)]);
                range.Deepest = std::max(range.Deepest, row[static_cast<size_t>(x)]);
            }
        }
    }

    const DepthRange& Of(int column, int row) const { return _ranges[static_cast<size_t>(row * _columns + column)]; }

private:
    int _columns;
    std::vector<DepthRange> _ranges;
};

/// What a triangle's texels say so far.
struct Seen
{
    bool Lit = false;
    bool Shade = false;
    /// A texel neither lights nor shades all of the triangle's readings of it.
    bool Crossed = false;

    bool Settled() const { return Crossed || (Lit && Shade); }
};

/// The texels that a triangle's readings of the map can touch, and how deep the readings are where they touch them.
class Footprint
{
public:
    Footprint(const StaticShadowLayout& map, const std::array<const SurfaceVertex*, 3>& corners) : _size(map.Size)
    {
        for (size_t i = 0; i < 3; ++i)
            _readings[i] = ReadingOf(map, *corners[i]);
        TurnedAway =
            std::ranges::all_of(_readings, [](const Reading& reading) { return reading.Facing < -FacingSlack; });

        // A reading at a point touches the four texels around it, and the pixel's two readings lie apart from it.
        const float reach = 1.0f + map.BlurTexels;
        Vector2 low(std::numeric_limits<float>::max());
        Vector2 high(std::numeric_limits<float>::lowest());
        for (const Reading& reading : _readings)
        {
            low = glm::min(low, reading.Texel);
            high = glm::max(high, reading.Texel);
            _nearest = std::min(_nearest, reading.Depth);
            _farthest = std::max(_farthest, reading.Depth);
        }
        const int last = map.Size - 1;
        First = glm::max(glm::ivec2(glm::floor(low - reach)), 0);
        End = glm::min(glm::ivec2(glm::ceil(high + reach)), last);
        ReachesRim =
            glm::any(glm::lessThan(low - reach, Vector2(0))) || glm::any(glm::greaterThan(high + reach, Vector2(last)));

        const Vector2 a = _readings[0].Texel;
        const float area = Cross(_readings[1].Texel - a, _readings[2].Texel - a);
        _edgeOn = std::abs(area) < EdgeOnArea;
        if (_edgeOn)
            return;
        // The depth's plane, and the edges pushed out by the reach along both axes: with the box, they bound the
        // texels that a reading from inside the triangle touches.
        const Vector2 ab = _readings[1].Texel - a;
        const Vector2 ac = _readings[2].Texel - a;
        const float dab = _readings[1].Depth - _readings[0].Depth;
        const float dac = _readings[2].Depth - _readings[0].Depth;
        _slope = Vector2(dab * ac.y - dac * ab.y, dac * ab.x - dab * ac.x) / area;
        for (size_t i = 0; i < 3; ++i)
        {
            const Vector2 from = _readings[i].Texel;
            const Vector2 along = _readings[(i + 1) % 3].Texel - from;
            Vector2 inward = Vector2(-along.y, along.x) * (area > 0 ? 1.0f : -1.0f);
            inward /= std::max(glm::length(inward), 1e-12f);
            _edges[i] = Vector3(inward, -Dot(inward, from) + reach * (std::abs(inward.x) + std::abs(inward.y)));
        }
        _spread = (std::abs(_slope.x) + std::abs(_slope.y)) * reach;
    }

    /// Turned away from the sun at every corner, it looks the same in the sun and in the shade.
    bool TurnedAway = false;
    /// Beyond the map, a reading takes its clear rim, which lights everything.
    bool ReachesRim = false;
    /// The corners of the texels' box, both inside it.
    glm::ivec2 First{0};
    glm::ivec2 End{0};

    /// Adds what the band's texels say to what was seen before.
    Seen Look(const StaticShadowBand& band, const BandSquares& squares, Seen seen) const
    {
        const int rows = static_cast<int>(band.Depths.size()) / _size;
        const glm::ivec2 low(First.x, std::max(First.y, band.FirstRow));
        const glm::ivec2 high(End.x, std::min(End.y, band.FirstRow + rows - 1));
        for (int squareY = (low.y - band.FirstRow) / SquareSide; squareY <= (high.y - band.FirstRow) / SquareSide;
             ++squareY)
            for (int squareX = low.x / SquareSide; squareX <= high.x / SquareSide; ++squareX)
            {
                const glm::ivec2 corner(squareX * SquareSide, band.FirstRow + squareY * SquareSide);
                const glm::ivec2 from = glm::max(corner, low);
                const glm::ivec2 to = glm::min(corner + SquareSide - 1, high);
                seen = LookInto(band, from, to, squares.Of(squareX, squareY), seen);
                if (seen.Settled())
                    return seen;
            }
        return seen;
    }

private:
    /// The texels from `from` to `to`, which lie in one square of the band.
    Seen LookInto(const StaticShadowBand& band, glm::ivec2 from, glm::ivec2 to, const DepthRange& square,
                  Seen seen) const
    {
        // Where the triangle covers all of it, the square's shallowest and deepest texels may answer for all.
        const std::array<Vector2, 4> corners{Vector2(from), Vector2(to.x, from.y), Vector2(from.x, to.y), Vector2(to)};
        bool inside = true;
        float lowest = _nearest;
        float highest = _farthest;
        if (!_edgeOn)
        {
            for (const Vector3& edge : _edges)
            {
                const auto passing = std::ranges::count_if(
                    corners, [&](const Vector2& point) { return Dot(Vector2(edge), point) + edge.z >= 0; });
                if (passing == 0)
                    return seen;
                inside = inside && passing == 4;
            }
            const auto [nearest, farthest] = std::ranges::minmax(
                corners | std::views::transform([&](const Vector2& point) { return DepthAt(point); }));
            lowest = std::max(lowest, nearest - _spread);
            highest = std::min(highest, farthest + _spread);
        }
        if (inside && Lights(highest, square.Shallowest))
        {
            seen.Lit = true;
            return seen;
        }
        if (inside && Shades(lowest, square.Deepest))
        {
            seen.Shade = true;
            return seen;
        }

        for (int y = from.y; y <= to.y; ++y)
        {
            const auto row =
                band.Depths.subspan(static_cast<size_t>((y - band.FirstRow) * _size), static_cast<size_t>(_size));
            for (int x = from.x; x <= to.x; ++x)
            {
                const Vector2 texel(static_cast<float>(x), static_cast<float>(y));
                lowest = _nearest;
                highest = _farthest;
                if (!_edgeOn)
                {
                    if (std::ranges::any_of(
                            _edges, [&](const Vector3& edge) { return Dot(Vector2(edge), texel) + edge.z < 0; }))
                        continue;
                    const float middle = DepthAt(texel);
                    lowest = std::max(lowest, middle - _spread);
                    highest = std::min(highest, middle + _spread);
                }
                const std::uint16_t stored = row[static_cast<size_t>(x)];
                if (Lights(highest, stored))
                    seen.Lit = true;
                else if (Shades(lowest, stored))
                    seen.Shade = true;
                else
                    seen.Crossed = true;
                if (seen.Settled())
                    return seen;
            }
        }
        return seen;
    }

    /// On the triangle's plane.
    float DepthAt(Vector2 texel) const { return _readings[0].Depth + Dot(_slope, texel - _readings[0].Texel); }

    int _size;
    std::array<Reading, 3> _readings{};
    float _nearest = 1;
    float _farthest = 0;
    bool _edgeOn = false;
    Vector2 _slope{0};
    std::array<Vector3, 3> _edges{};
    float _spread = 0;
};

} // namespace

SunlightSorter::SunlightSorter(const StaticShadowLayout& map, const TriangleList& triangles)
    : _map(map), _tallies(triangles.Count())
{
    InParallel(_tallies.size(), SortedTogether, [&](std::size_t triangle) {
        const Footprint footprint(_map, triangles.Corners(triangle));
        Tally& tally = _tallies[triangle];
        tally.SeenLit = footprint.ReachesRim && !footprint.TurnedAway;
        tally.SeenShade = footprint.TurnedAway;
        tally.Settled = footprint.TurnedAway || glm::any(glm::greaterThan(footprint.First, footprint.End));
        tally.FirstRow = static_cast<std::uint16_t>(footprint.First.y);
        tally.LastRow = static_cast<std::uint16_t>(footprint.End.y);
    });
}

void SunlightSorter::Look(const StaticShadowBand& band, const TriangleList& triangles)
{
    const int endRow = band.FirstRow + static_cast<int>(band.Depths.size()) / _map.Size;
    const BandSquares squares(band, _map.Size);
    InParallel(_tallies.size(), SortedTogether, [&](std::size_t triangle) {
        Tally& tally = _tallies[triangle];
        if (tally.Settled || tally.LastRow < band.FirstRow || tally.FirstRow >= endRow)
            return;
        const Seen seen =
            Footprint(_map, triangles.Corners(triangle)).Look(band, squares, {tally.SeenLit, tally.SeenShade, false});
        tally.SeenLit = seen.Lit || seen.Crossed;
        tally.SeenShade = seen.Shade || seen.Crossed;
        tally.Settled = seen.Settled();
    });
}

std::vector<ESunlight> SunlightSorter::Sunlight() const
{
    std::vector<ESunlight> sunlight(_tallies.size());
    std::ranges::transform(_tallies, sunlight.begin(), [](const Tally& tally) {
        if (tally.SeenShade)
            return tally.SeenLit ? ESunlight::Mixed : ESunlight::InShade;
        return ESunlight::InSun;
    });
    return sunlight;
}

} // namespace vexmoor
