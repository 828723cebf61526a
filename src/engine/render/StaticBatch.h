#pragma once

#include "engine/render/DetailMesh.h"
#include "engine/render/Sunlight.h"

#include <functional>
#include <span>
#include <vector>

namespace vexmoor
{

/// Meshes that never move, merged in world space and cut into chunks. As in a DetailMesh, a chunk's pieces go from
/// large to small, so a chunk is drawn as a beginning of its indices that is the shorter the farther away it is. Far
/// away, a chunk draws one of its coarse copies instead (see CoarseCopy.h).
///
/// Half of the world's triangles face away from the eye at any time, and the renderer learns that only after it has
/// shaded their corners. So each copy's triangles are also grouped by the way that they face, and a group whose
/// triangles all turn their backs on the eye is left out. What shows is gathered into one stream of indices a frame.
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

    /// The shader for a chunk with this box and these triangles' sunlight.
    using ShaderFor = std::function<const gl::Shader&(const Extent&, ESunlight)>;

    explicit StaticBatch(std::span<const Item> items);

    /// Near to far, leaving out pieces smaller than `sizePerMetre` times their distance and triangles that face away,
    /// each chunk with the shader that `shaderFor` gives, or else with the one in use. Sorted, the chunks go once for
    /// each kind of sunlight, in the order of ESunlight. Gives the triangles drawn.
    std::size_t Draw(const ViewPoint& view, float sizePerMetre, const ShaderFor& shaderFor = nullptr);
    void DrawCasters();
    /// Lends `read` the triangles in the order in which they are drawn now, until it returns.
    void ReadTriangles(const std::function<void(const TriangleList&)>& read) const;
    /// Orders each copy's triangles by `sunlight`, one answer for each triangle in the order in which they are drawn
    /// now; without answers, all are Mixed again.
    void SortBySunlight(std::span<const ESunlight> sunlight);
    /// Some triangles are drawn as lit or shaded whole.
    bool IsSorted() const { return _sorted; }
    const Extent& CasterBox() const { return _casterBox; }

private:
    /// Where the triangles of pieces of one size end.
    struct Level
    {
        float Size;
        std::uint32_t EndIndex;
    };

    /// Triangles of one copy and one sunlight whose normals lie in a cone, large to small.
    struct Facing
    {
        Vector3 Axis;
        /// Of the cone's half angle.
        float Sine;
        float Cosine;
        /// Of a sphere around them.
        Vector3 Center;
        float Radius;
        std::uint32_t FirstIndex;
        /// Into _levels; the group's levels begin where the group before ends them.
        std::uint32_t EndLevel;
        ESunlight Sunlight;

        /// Whether each triangle shows its back to an eye there, or looking that way when the view is flat.
        bool FacesAway(const ViewPoint& view) const;
    };

    /// The chunk's triangles with corners joined in cubes of `Cell` metres; 0 for the exact ones.
    struct Copy
    {
        float Cell;
        std::uint32_t FirstIndex;
        std::uint32_t EndIndex;
        /// The vertices that its indices take.
        std::uint32_t LowestVertex = 0;
        std::uint32_t HighestVertex = 0;
        /// Into _facings, sorted by sunlight.
        std::uint32_t FirstFacing = 0;
        std::uint32_t EndFacing = 0;
    };

    struct Chunk
    {
        ELayer Layer;
        bool CastsShadows;
        /// From fine to coarse.
        std::vector<Copy> Copies;
        Extent Box;
    };

    /// A fragment's indices in the batch, and which item it came from.
    struct Run
    {
        std::size_t FirstIndex;
        std::size_t EndIndex;
        std::uint32_t Item;
        float Size;
    };

    /// A triangle on its way to its group.
    struct Loose;

    /// Cuts the items into chunks and appends their triangles; gives each chunk's runs.
    std::vector<std::vector<Run>> Merge(std::span<const Item> items, std::vector<SurfaceVertex>& vertices);
    /// Arranges each chunk's exact triangles and makes its coarse copies.
    void MakeCopies(std::span<const std::vector<Run>> runs, std::vector<SurfaceVertex>& vertices);
    /// Appends a chunk's coarse copy of its runs; gives the end index of each run's copy.
    static std::vector<std::size_t> AppendCoarse(float cell, std::span<const Run> runs,
                                                 std::vector<SurfaceVertex>& vertices,
                                                 std::vector<std::uint32_t>& indices);

    /// Groups a copy's triangles, which replace its indices, and appends its facings.
    void Arrange(Copy& copy, std::vector<Loose>& triangles, std::span<const SurfaceVertex> vertices);
    /// Lays out the copy's vertices, which no other copy takes, in the order in which its triangles first take them:
    /// the renderer reads them faster in one sweep.
    void Renumber(Copy& copy, std::vector<SurfaceVertex>& vertices);
    std::span<const Level> LevelsOf(std::uint32_t facing) const;
    /// The client's memory is tight, and these are the largest of what stays.
    void FitMemory();

    /// Only the device keeps the vertices; they are read back from it while the triangles are sorted.
    gl::Geometry _geometry = SurfaceVertex::MakeGeometry();
    /// Copy after copy; the device holds only what a frame draws of them.
    std::vector<std::uint32_t> _indices;
    std::vector<Facing> _facings;
    std::vector<Level> _levels;
    std::vector<Chunk> _chunks;
    std::vector<std::uint32_t> _stream;
    bool _sorted = false;
    Extent _casterBox;
};

} // namespace vexmoor
