/*
 * Builds triangle surfaces by stacking flat outlines along y, where an outline's own y becomes z.
 * The box, prism and lathe builders turn their measures into sections for `Loft`, which joins
 * neighbours with walls, caps the first and last, and then flips the whole surface if its signed
 * volume is negative. Outlines may therefore run either way, but the sections of one solid must
 * all run the same way, with matching points at matching indices.
 */
#include "engine/geometry/Solid.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vexmoor
{
namespace
{

// Twice the signed area of the triangle, positive when it runs from +x towards +y: (0,0), (1,0),
// (1,1) gives 1. Zero means that the points lie on one line.
float Turn(Vector2 a, Vector2 b, Vector2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// 1 for an outline that runs from +x towards +y, -1 for the other way.
float Winding(const Outline& outline)
{
    float area = 0.0f;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += Turn(outline[0], outline[i - 1], outline[i]);
    return area < 0.0f ? -1.0f : 1.0f;
}

// A tip can be clipped if it bulges outwards and no other point lies in or on its triangle. Points
// in the same place as a corner do not count against it.
bool IsEar(const Outline& outline, std::size_t tip, float winding)
{
    const Vector2 a = outline[(tip + outline.size() - 1) % outline.size()];
    const Vector2 b = outline[tip];
    const Vector2 c = outline[(tip + 1) % outline.size()];
    const auto covers = [&](Vector2 point) {
        return point != a && point != b && point != c && winding * Turn(a, b, point) >= 0.0f &&
               winding * Turn(b, c, point) >= 0.0f && winding * Turn(c, a, point) >= 0.0f;
    };
    return winding * Turn(a, b, c) > 0.0f && std::ranges::none_of(outline, covers);
}

Vector3 Lift(Vector2 point, float height)
{
    return {point.x, height, point.y};
}

/// Fills a section by clipping ears, with triangles that run the way its outline does, or the other way.
void AddCap(Solid& solid, const Section& section, bool reversed)
{
    Outline rest = section.Points;
    // Sections may repeat points to keep their count: an uncut rectangle has eight points in four
    // places, and a lathe radius of 0 puts them all in one, which leaves nothing to fill.
    rest.erase(std::unique(rest.begin(), rest.end()), rest.end());
    if (rest.size() > 1 && rest.front() == rest.back())
        rest.pop_back();
    if (reversed)
        std::ranges::reverse(rest);
    const float winding = Winding(rest);
    // Each ear takes one point away, so four points give two triangles. If no ear is left the loop
    // still ends, and the remainder stays unfilled.
    for (std::size_t tip = 0; rest.size() >= 3 && tip < rest.size();)
    {
        if (!IsEar(rest, tip, winding))
        {
            ++tip;
            continue;
        }
        const auto corner = [&](std::size_t i) { return Lift(rest[i % rest.size()], section.Height); };
        solid.push_back({corner(tip + rest.size() - 1), corner(tip), corner(tip + 1)});
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(tip));
        // The clip changed the corners on both sides, so points passed over before may be ears
        // now.
        tip = 0;
    }
}

// Sums six times the signed volume between the first corner and each triangle. One sign decides
// for all of them, so they must already agree with each other and enclose the solid.
void FaceOutwards(Solid& solid)
{
    float volume = 0.0f;
    for (const auto& [a, b, c] : solid)
        volume += glm::dot(a - solid[0][0], glm::cross(b - a, c - a));
    if (volume < 0.0f)
        for (Triangle& triangle : solid)
            std::swap(triangle[1], triangle[2]);
}

} // namespace

Solid Loft(const std::vector<Section>& sections)
{
    Solid solid;
    for (std::size_t level = 1; level < sections.size(); ++level)
    {
        const Section& lower = sections[level - 1];
        const Section& upper = sections[level];
        for (std::size_t i = 0; i < lower.Points.size(); ++i)
        {
            const std::size_t next = (i + 1) % lower.Points.size();
            const Vector3 a = Lift(lower.Points[i], lower.Height);
            const Vector3 b = Lift(lower.Points[next], lower.Height);
            const Vector3 c = Lift(upper.Points[next], upper.Height);
            const Vector3 d = Lift(upper.Points[i], upper.Height);
            solid.push_back({a, b, c});
            solid.push_back({a, c, d});
        }
    }
    // A cap must run along each shared edge against its wall. The walls follow the lower outline
    // forwards and the upper one backwards, so only the lower cap is reversed.
    AddCap(solid, sections.front(), true);
    AddCap(solid, sections.back(), false);
    FaceOutwards(solid);
    return solid;
}

Outline Circle(Vector2 radii, int sides)
{
    Outline outline;
    for (int i = 0; i < sides; ++i)
    {
        // Half a step round, so that a flat side faces +z.
        const float angle = glm::radians(360.0f) * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        outline.push_back(radii * Vector2(std::sin(angle), std::cos(angle)));
    }
    return outline;
}

Outline CutRectangle(Vector2 size, float cut, Vector2 centre)
{
    const Vector2 outer = size * 0.5f;
    // The cut stops at half the shorter side, so that no point passes the centre: a 4 by 2
    // rectangle cut by 5 gets a cut of 1.
    const Vector2 inner = outer - std::min({cut, outer.x, outer.y});
    Outline outline{{outer.x, inner.y},   {inner.x, outer.y},   {-inner.x, outer.y}, {-outer.x, inner.y},
                    {-outer.x, -inner.y}, {-inner.x, -outer.y}, {inner.x, -outer.y}, {outer.x, -inner.y}};
    for (Vector2& point : outline)
        point += centre;
    return outline;
}

Outline Inset(const Outline& outline, float distance)
{
    constexpr float SharpestMitre = 0.4f;
    const float winding = Winding(outline);
    const auto inward = [&](Vector2 from, Vector2 to) {
        return from == to ? Vector2(0.0f) : winding * glm::normalize(Vector2(from.y - to.y, to.x - from.x));
    };
    Outline inset;
    for (std::size_t i = 0; i < outline.size(); ++i)
    {
        const Vector2 before = inward(outline[(i + outline.size() - 1) % outline.size()], outline[i]);
        const Vector2 after = inward(outline[i], outline[(i + 1) % outline.size()]);
        // This divisor keeps the new corner at `distance` from both edges: a right angle divides
        // by 1, a straight run by 2. The lower limit stops a sharp corner from moving further than
        // about 2.24 times `distance`.
        const float mitre = std::max(1.0f + glm::dot(before, after), SharpestMitre);
        inset.push_back(outline[i] + (before + after) * (distance / mitre));
    }
    return inset;
}

Solid BoxSolid(Vector3 size, float bevel, Vector2 taper, Vector2 shear)
{
    bevel = std::min(bevel, std::min({size.x, size.y, size.z}) * 0.5f);
    // Taper and shear grow evenly with `rise`: a taper of 0.5 gives 0.75 halfway up. An end inset
    // by the whole bevel has no cut left, so its corners are square.
    const auto section = [&](float rise, float inset) {
        const float share = size.y > 0.0f ? rise / size.y : 0.0f;
        const Vector2 extent = Vector2(size.x, size.z) * glm::mix(Vector2(1.0f), taper, share);
        return Section{rise - size.y * 0.5f,
                       CutRectangle(glm::max(extent - 2.0f * inset, 0.0f), bevel - inset, shear * share)};
    };
    if (bevel <= 0.0f)
        return Loft({section(0.0f, 0.0f), section(size.y, 0.0f)});
    return Loft({section(0.0f, bevel), section(bevel, 0.0f), section(size.y - bevel, 0.0f), section(size.y, bevel)});
}

Solid PrismSolid(const Outline& outline, float length, float bevel)
{
    const float half = length * 0.5f;
    if (bevel <= 0.0f)
        return Loft({{-half, outline}, {half, outline}});
    const Outline face = Inset(outline, bevel);
    // Both shoulders meet in the middle when the bevel is too long: length 1 with bevel 0.6 gives
    // 0, not -0.1.
    const float shoulder = std::max(half - bevel, 0.0f);
    return Loft({{-half, face}, {-shoulder, outline}, {shoulder, outline}, {half, face}});
}

Solid LatheSolid(const std::vector<Vector2>& profile, int sides)
{
    std::vector<Section> sections;
    for (const Vector2 point : profile)
        sections.push_back({point.y, Circle(Vector2(point.x), sides)});
    // A profile that returns to its start is a ring, which has no ends to close.
    const bool ring = profile.size() > 2 && profile.front() == profile.back();
    Solid solid = Loft(sections);
    // The caps come last in the list, so this drops just them: five points and eight sides keep 64
    // triangles. They had to exist until `Loft` had settled which way the surface faces.
    if (ring)
        solid.resize((profile.size() - 1) * static_cast<std::size_t>(sides) * 2);
    return solid;
}

} // namespace vexmoor
