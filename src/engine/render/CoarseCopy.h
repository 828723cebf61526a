#pragma once

// From the airplane the whole island is in view, and every bevel, window frame and buckle in it costs a triangle that
// covers less than a pixel. So meshes also keep coarse copies of themselves for distant views: corners that lie in one
// cube of a grid become one corner, and the triangles that this squashes flat are dropped. Each cube's corner goes
// where it stays closest to the planes of the surfaces that met in it, so a wall stays flat and an edge sharp; a corner
// alone in its cube stays exactly where it was, so that neighbouring chunks of the merged world still meet.

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vexmoor
{

/// The cubes' sides of the coarse copies, in metres, and how small a cube must be next to the smallest detail still
/// drawn at a thing's distance for that copy to stand in for it.
inline constexpr std::array CoarseCells{0.25f, 0.5f, 1.0f};
inline constexpr float CellShareOfDetail = 0.35f;

struct CoarseMesh
{
    struct Triangle
    {
        /// Which of the given triangles it stands for.
        std::size_t Source;
        /// Into `Corners`.
        std::array<std::uint32_t, 3> Ids;
    };

    std::vector<Vector3> Corners;
    std::vector<Triangle> Triangles;
};

/// `corners` holds three a triangle, `groups` one a triangle: corners of different groups (two things that happen to
/// touch, two limbs) are never joined. Gives what is left, in the given order.
CoarseMesh Coarsen(float cell, std::span<const Vector3> corners, std::span<const std::uint32_t> groups);

/// Finds the entry of a corner id and a key, which a few of each id have.
class CornerEntries
{
public:
    explicit CornerEntries(std::size_t ids) : _first(ids, None) {}

    /// The value of that entry, made with `value` if it was not there. Tells whether it was made.
    std::pair<std::uint32_t, bool> Find(std::uint32_t id, std::uint64_t key, std::uint32_t value);

private:
    static constexpr std::uint32_t None = ~0u;
    struct Entry
    {
        std::uint64_t Key;
        std::uint32_t Value;
        std::uint32_t Next;
    };

    std::vector<std::uint32_t> _first;
    std::vector<Entry> _entries;
};

} // namespace vexmoor
