#pragma once

// A software renderer pays for every triangle, however small on screen. So a mesh is taken apart into its connected
// pieces (a wall, a door handle, a leaf) and these are laid out from large to small. Drawing it from afar then means
// drawing only the beginning of its indices: levels of detail that nobody has to author. The pieces that make up most
// of the surface count as large as the whole, so that a distant figure loses its buckles but never its limbs.

#include "engine/render/Gl.h"
#include "engine/render/ViewPoint.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vexmoor
{

struct Mesh;

struct SurfaceVertex
{
    Vector3 Position;
    /// The fourth is how much the surface glows.
    std::array<std::int8_t, 4> Normal;
    std::array<std::uint8_t, 4> Color;

    bool operator==(const SurfaceVertex&) const = default;

    /// `turn` is the matrix for normals.
    SurfaceVertex Moved(const glm::mat4& matrix, const glm::mat3& turn) const;
    static gl::Geometry MakeGeometry();
};

struct DetailMesh
{
    struct Piece
    {
        std::uint32_t FirstIndex = 0;
        std::uint32_t EndIndex = 0;
        std::uint32_t FirstVertex = 0;
        std::uint32_t EndVertex = 0;
        /// About the side of a square that looks as large, in metres.
        float Size = 0.0f;
        Extent Box;
    };

    explicit DetailMesh(const Mesh& mesh);
    /// The mesh with its corners joined in cubes of each of CoarseCells, for distant views; its limbs stay apart.
    static std::vector<DetailMesh> CoarseCopies(const Mesh& mesh);

    /// The opaque pieces that are at least this large.
    std::span<const Piece> PiecesFrom(float size) const;
    std::size_t OpaqueIndexCount() const { return Pieces.empty() ? 0 : Pieces.back().EndIndex; }
    bool HasTranslucentPart() const { return OpaqueIndexCount() < Indices.size(); }

    std::vector<SurfaceVertex> Vertices;
    std::vector<std::uint8_t> VertexJoints;
    /// The opaque pieces in order, then all translucent triangles.
    std::vector<std::uint32_t> Indices;
    std::vector<Piece> Pieces;
    Extent Box;
};

} // namespace vexmoor
