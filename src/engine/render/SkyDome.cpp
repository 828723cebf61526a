/*
 * Builds the sky as one list of triangles around the origin and draws it in a single call. Each
 * point is a direction plus a fourth number: 0 on the dome, 0.4 or more on clouds, and 1.6 to 2 on
 * the sun, so the shader can tell them apart. The list goes dome, sun, clouds, and is built anew
 * only when the sun or the number of clouds changes.
 */
#include "engine/render/SkyDome.h"

#include <array>
#include <cmath>

namespace vexmoor
{
namespace
{

using Points = std::vector<glm::vec4>;

constexpr int DomeSectors = 24;
constexpr std::array DomeRings{-90.0f, -30.0f, 0.0f,  3.0f,  7.0f,  12.0f, 19.0f,
                               28.0f,  38.0f,  48.0f, 58.0f, 72.0f, 90.0f};
constexpr int SunSectors = 20;
constexpr float SunRadius = 0.035f;
constexpr int PuffSectors = 7;

glm::vec4 Point(float azimuth, float elevation, float cloud = 0.0f)
{
    const float around = glm::radians(azimuth);
    const float up = glm::radians(elevation);
    return {std::sin(around) * std::cos(up), std::sin(up), std::cos(around) * std::cos(up), cloud};
}

void AddDome(Points& points)
{
    constexpr float Step = 360.0f / DomeSectors;
    for (std::size_t ring = 0; ring + 1 < DomeRings.size(); ++ring)
        for (int sector = 0; sector < DomeSectors; ++sector)
        {
            const float left = static_cast<float>(sector) * Step;
            // The remainder brings the last sector back to azimuth 0 instead of 360, so its
            // corners equal the first sector's exactly and no crack opens.
            const float right = static_cast<float>((sector + 1) % DomeSectors) * Step;
            const float low = DomeRings[ring];
            const float high = DomeRings[ring + 1];
            points.insert(points.end(), {Point(left, low), Point(left, high), Point(right, high), Point(left, low),
                                         Point(right, high), Point(right, low)});
        }
}

void AddSun(Points& points, const Vector3& toSun)
{
    // The helper leans a little off vertical, because with a sun straight overhead the cross
    // product would be zero and could not be normalized. `toSun` must have length 1, or `up` would
    // not match `across` in length.
    const Vector3 across = glm::normalize(glm::cross(toSun, Vector3(0.01f, 1.0f, 0.0f))) * SunRadius;
    const Vector3 up = glm::cross(across, toSun);
    const auto rim = [&](int sector) {
        const float angle = glm::radians(360.0f) * static_cast<float>(sector) / SunSectors;
        return glm::vec4(toSun + across * std::cos(angle) + up * std::sin(angle), 1.6f);
    };
    for (int sector = 0; sector < SunSectors; ++sector)
        points.insert(points.end(), {glm::vec4(toSun, 2.0f), rim(sector), rim(sector + 1)});
}

/// Evenly scattered numbers in [0, 1), the same on every run.
float Scatter(int index, float step)
{
    return glm::fract(0.37f + static_cast<float>(index) * step);
}

/// Half discs on one base line; they grow whiter with height, so where they overlap no seam shows.
void AddCloud(Points& points, int index)
{
    // Each property steps by its own fraction, so they do not rise and fall together. Cloud 0 gets
    // 0.37 for each of them: azimuth 133.2 and base 5 + 24 * 0.137, about 8.3 degrees up.
    const float azimuth = Scatter(index, 0.618034f) * 360.0f;
    const float height = Scatter(index, 0.754878f);
    const float base = 5.0f + 24.0f * height * height;
    const float size = (1.5f + 2.2f * height) * (0.75f + 0.5f * Scatter(index, 0.56984f));
    const auto point = [&](float x, float y) {
        return Point(azimuth + x * size, base + y * size, 0.4f + 0.2f * height + 0.45f * y);
    };
    constexpr std::array<std::array<float, 2>, 4> Puffs{{{-1.7f, 0.42f}, {-0.55f, 1.0f}, {0.75f, 0.7f}, {1.9f, 0.34f}}};
    const float facing = index % 2 == 0 ? 1.0f : -1.0f;
    for (int puff = 0; const auto& [offset, puffSize] : Puffs)
    {
        const float middle = offset * facing;
        const float radius = puffSize * (0.8f + 0.4f * Scatter(index * 4 + puff++, 0.414214f));
        const auto rim = [&](int sector) {
            const float angle = glm::radians(180.0f) * static_cast<float>(sector) / PuffSectors;
            // Only the width grows by 0.4, which makes neighbouring puffs overlap along the base
            // line.
            return point(middle + std::cos(angle) * (radius + 0.4f), std::sin(angle) * radius);
        };
        for (int sector = 0; sector < PuffSectors; ++sector)
            points.insert(points.end(), {point(middle, 0.0f), rim(sector), rim(sector + 1)});
    }
}

} // namespace

void SkyDome::Draw(const Vector3& toSun, int clouds)
{
    // The count of 0 forces the first build, even when the arguments happen to equal the members'
    // initial values.
    if (_vertexCount == 0 || toSun != _toSun || clouds != _clouds)
    {
        Points points;
        AddDome(points);
        AddSun(points, toSun);
        for (int cloud = 0; cloud < clouds; ++cloud)
            AddCloud(points, cloud);
        _geometry.SetVertices(points);
        _vertexCount = points.size();
        _toSun = toSun;
        _clouds = clouds;
    }
    _geometry.Draw(0, _vertexCount);
}

} // namespace vexmoor
