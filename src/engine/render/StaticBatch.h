#pragma once

#include "engine/render/DetailMesh.h"
#include "engine/render/Sunlight.h"

#include <functional>
#include <span>
#include <vector>

namespace vexmoor
{

/// Meshes that never move, merged in world space and cut into chunks. As in a DetailMesh, a chunk's pieces go from
/// large to small, so a chunk costs one draw that is the shorter the farther away it is. Far away, a chunk draws one
/// of its coarse copies instead (see CoarseCopy.h). Once sorted by sunlight, each copy holds three such runs, one for
/// each kind of triangle, and costs up to three draws.
class StaticBatch
{
public:
    struct Item
    {
        const DetailMesh* Mesh;
        glm::mat4 ToWorld;
        glm::vec4 Tint;
        ELayer Layer;
        bool CastsShadows;
    };

    explicit StaticBatch(std::span<const Item> items);

    /// Near to far, leaving out pieces smaller than `sizePerMetre` times their distance, each chunk after a call of
    /// `prepare` with its box and its triangles' sunlight. Sorted, the chunks go once for each kind of sunlight, in the
    /// order of ESunlight. Gives the triangles drawn.
    std::size_t Draw(const ViewPoint& view, float sizePerMetre,
                     const std::function<void(const Extent&, ESunlight)>& prepare = nullptr) const;
    void DrawCasters() const;
    /// Lends `read` the triangles in the order in which they are drawn now, until it returns.
    void ReadTriangles(const std::function<void(const TriangleList&)>& read) const;
    /// Orders each copy's triangles by `sunlight`, one answer for each triangle in the order in which they are drawn
    /// now; without answers, back as merged, all Mixed.
    void SortBySunlight(std::span<const ESunlight> sunlight);
    /// Some triangles are drawn as lit or shaded whole.
    bool IsSorted() const { return _sorted; }
    const Extent& CasterBox() const { return _casterBox; }

private:
    struct Level
    {
        float Size;
        std::size_t EndIndex;
    };

    /// Triangles of one sunlight, large to small.
    struct SunlitRun
    {
        std::size_t FirstIndex = 0;
        std::vector<Level> Levels;
    };

    /// The chunk's triangles with corners joined in cubes of `Cell` metres; 0 for the exact ones.
    struct Copy
    {
        float Cell;
        std::size_t FirstIndex;
        /// The vertices that its indices take.
        std::uint32_t LowestVertex = 0;
        std::uint32_t HighestVertex = 0;
        /// As merged.
        std::vector<Level> Levels;
        std::array<SunlitRun, SunlightKinds> Runs{};
    };

    struct Chunk
    {
        ELayer Layer;
        bool CastsShadows;
        /// From fine to coarse.
        std::vector<Copy> Copies;
        Extent Box;
    };

    /// Pieces of one size share a level.
    static void AddLevel(Copy& copy, float size, std::size_t endIndex);

    /// Gives the indices with each copy's triangles sorted by `found`, their sunlight in the order in which `drawn`
    /// holds them, or all Mixed if it is empty.
    std::vector<std::uint32_t> Regroup(std::span<const std::uint32_t> drawn, std::span<const ESunlight> found);

    /// Only the device keeps the vertices and indices; they are read back from it while the triangles are sorted.
    gl::Geometry _geometry = SurfaceVertex::MakeGeometry();
    /// Of each triangle in the order merged, the run that it is drawn in.
    std::vector<ESunlight> _sunlight;
    bool _sorted = false;
    std::vector<Chunk> _chunks;
    Extent _casterBox;
};

} // namespace vexmoor
