#include "engine/render/CoarseCopy.h"

#include "engine/render/ViewPoint.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

namespace vexmoor
{
namespace
{

/// How strongly a corner is held to the middle of its cube's corners, against the pull of the planes, as a share of
/// that pull. Only where the planes leave it free (along a flat wall, along an edge) does this decide.
constexpr float PullToMiddle = 1e-3f;

template <std::size_t N> using Words = std::array<std::uint32_t, N>;

struct WordsHash
{
    template <std::size_t N> std::size_t operator()(const Words<N>& words) const
    {
        std::uint64_t hash = 0x9e3779b97f4a7c15;
        for (const std::uint32_t word : words)
            hash = (hash ^ word) * 0xff51afd7ed558ccd;
        return static_cast<std::size_t>(hash ^ (hash >> 32));
    }
};

/// The corners that fell into one cube, and the planes of their triangles.
struct Cluster
{
    /// Sums over the planes n·x + d = 0, weighted by area: of n nᵀ, and of n d.
    glm::mat3 Planes{0.0f};
    Vector3 Offsets{0.0f};
    Vector3 Sum{0.0f};
    float Count = 0;
    Extent Box;

    void AddPlane(const Vector3& normal, float offset, float weight)
    {
        Planes += glm::outerProduct(normal, normal) * weight;
        Offsets += normal * (offset * weight);
    }

    /// Where the sum of squared distances to the planes is least, within the corners' box.
    Vector3 Place() const
    {
        if (Box.Min == Box.Max)
            return Box.Min;
        const Vector3 middle = Sum / Count;
        const float pull = PullToMiddle * (Planes[0][0] + Planes[1][1] + Planes[2][2]) + 1e-12f;
        const glm::mat3 system = Planes + glm::mat3(pull);
        if (std::abs(glm::determinant(system)) < 1e-30f)
            return middle;
        const Vector3 best = glm::inverse(system) * (middle * pull - Offsets);
        const bool isFinite = std::isfinite(best.x) && std::isfinite(best.y) && std::isfinite(best.z);
        return isFinite ? glm::clamp(best, Box.Min, Box.Max) : middle;
    }
};

Vector3 Facing(const std::array<Vector3, 3>& corners)
{
    return glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
}

} // namespace

CoarseMesh Coarsen(float cell, std::span<const Vector3> corners, std::span<const std::uint32_t> groups)
{
    std::unordered_map<Words<4>, std::uint32_t, WordsHash> clusterOfCube;
    clusterOfCube.reserve(corners.size());
    std::vector<Cluster> clusters;
    std::vector<std::uint32_t> clusterOfCorner(corners.size());
    for (std::size_t triangle = 0; triangle < groups.size(); ++triangle)
    {
        const std::array<Vector3, 3> at{corners[triangle * 3], corners[triangle * 3 + 1], corners[triangle * 3 + 2]};
        for (std::size_t i = 0; i < 3; ++i)
        {
            const glm::ivec3 cube(glm::floor(at[i] / cell));
            const Words<4> key{groups[triangle], std::bit_cast<std::uint32_t>(cube.x),
                               std::bit_cast<std::uint32_t>(cube.y), std::bit_cast<std::uint32_t>(cube.z)};
            const auto [found, isNew] = clusterOfCube.try_emplace(key, static_cast<std::uint32_t>(clusters.size()));
            if (isNew)
                clusters.emplace_back();
            Cluster& cluster = clusters[found->second];
            cluster.Sum += at[i];
            cluster.Count += 1;
            cluster.Box.Add(at[i]);
            clusterOfCorner[triangle * 3 + i] = found->second;
        }
        const Vector3 across = Facing(at);
        const float twiceArea = glm::length(across);
        if (twiceArea <= 0)
            continue;
        const Vector3 normal = across / twiceArea;
        for (const std::uint32_t id : std::span(clusterOfCorner).subspan(triangle * 3, 3))
            clusters[id].AddPlane(normal, -glm::dot(normal, at[0]), twiceArea / 2);
    }

    CoarseMesh coarse;
    coarse.Corners.reserve(clusters.size());
    for (const Cluster& cluster : clusters)
        coarse.Corners.push_back(cluster.Place());

    CornerEntries seen(clusters.size());
    for (std::size_t triangle = 0; triangle < groups.size(); ++triangle)
    {
        const auto ids = std::span(clusterOfCorner).subspan(triangle * 3, 3);
        if (ids[0] == ids[1] || ids[1] == ids[2] || ids[2] == ids[0])
            continue;
        const std::array<Vector3, 3> placed{coarse.Corners[ids[0]], coarse.Corners[ids[1]], coarse.Corners[ids[2]]};
        // Squeezed past flat, it would show its back.
        const std::array<Vector3, 3> source{corners[triangle * 3], corners[triangle * 3 + 1],
                                            corners[triangle * 3 + 2]};
        if (glm::dot(Facing(placed), Facing(source)) <= 0)
            continue;
        // The same triangle turned the same way: the larger thing came first and covers the smaller one.
        const auto lowest = static_cast<std::size_t>(std::ranges::min_element(ids) - ids.begin());
        const std::uint64_t others = std::uint64_t{ids[(lowest + 1) % 3]} << 32 | ids[(lowest + 2) % 3];
        if (seen.Find(ids[lowest], others, 0).second)
            coarse.Triangles.push_back({triangle, {ids[0], ids[1], ids[2]}});
    }
    return coarse;
}

std::pair<std::uint32_t, bool> CornerEntries::Find(std::uint32_t id, std::uint64_t key, std::uint32_t value)
{
    for (std::uint32_t entry = _first[id]; entry != None; entry = _entries[entry].Next)
        if (_entries[entry].Key == key)
            return {_entries[entry].Value, false};
    _entries.push_back({key, value, _first[id]});
    _first[id] = static_cast<std::uint32_t>(_entries.size() - 1);
    return {value, true};
}

} // namespace vexmoor
