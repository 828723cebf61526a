#pragma once

#include "engine/render/DetailMesh.h"

#include <functional>
#include <span>
#include <vector>

namespace vexmoor
{

/// Meshes that never move, merged in world space and cut into chunks. As in a DetailMesh, a chunk's pieces go from
/// large to small, so a chunk costs one draw that is the shorter the farther away it is. Far away, a chunk draws one
/// of its coarse copies instead (see CoarseCopy.h).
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
    /// `prepare` with its box. Gives the triangles drawn.
    std::size_t Draw(const ViewPoint& view, float sizePerMetre,
                     const std::function<void(const Extent&)>& prepare = nullptr) const;
    void DrawCasters() const;
    const Extent& CasterBox() const { return _casterBox; }

private:
    struct Level
    {
        float Size;
        std::size_t EndIndex;
    };

    /// The chunk's triangles with corners joined in cubes of `Cell` metres; 0 for the exact ones.
    struct Copy
    {
        float Cell;
        std::size_t FirstIndex;
        std::vector<Level> Levels;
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

    gl::Geometry _geometry = SurfaceVertex::MakeGeometry();
    std::vector<Chunk> _chunks;
    Extent _casterBox;
};

} // namespace vexmoor
