/*
 * Turns a triangle list into a DetailMesh whose opaque triangles lie in connected pieces, largest
 * first, with the translucent ones at the end. The constructor finds the pieces by shared corner
 * positions, appends each one's indices and vertices, and rates its size; PiecesFrom then cuts the
 * list by that rating, which works because the ratings never rise along it. CoarseCopies runs the
 * mesh through Coarsen for each cell size and feeds the result to the same constructor.
 */
#include "engine/render/DetailMesh.h"

#include "engine/geometry/Mesh.h"
#include "engine/render/CoarseCopy.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

namespace vexmoor
{
namespace
{

// Pieces count as core, from the largest on, until together they reach this share of the opaque
// area.
constexpr float CoreShareOfArea = 0.75f;
/// Twins (two legs, a row of planks) differ by rounding at most, and must not be told apart.
constexpr float TwinTolerance = 0.95f;
/// How far back to look for a vertex to share: the triangles of one face follow each other.
constexpr std::size_t WeldWindow = 12;

struct Island
{
    std::vector<std::size_t> Triangles;
    float Area = 0.0f;
};

// An area of 12 gives 2.
float SizeOfArea(float area)
{
    return std::sqrt(area / 3.0f);
}

// The first corner's alpha decides for the whole triangle.
bool IsTranslucent(const Mesh& mesh, std::size_t triangle)
{
    return mesh.Vertices[triangle * 3].Color[3] < 255;
}

/// The opaque triangles, grouped by shared corners, largest group first.
std::vector<Island> FindIslands(const Mesh& mesh)
{
    // Union-find over triangles: each points towards a representative, and a root points to
    // itself.
    std::vector<std::size_t> parents(mesh.TriangleCount());
    std::iota(parents.begin(), parents.end(), 0);
    const auto root = [&](std::size_t triangle) {
        // Each step also shortens the path it walks, which keeps later lookups quick.
        while (parents[triangle] != triangle)
            triangle = parents[triangle] = parents[parents[triangle]];
        return triangle;
    };
    // Remembers the first triangle seen at each position. Positions must match exactly, so corners
    // a rounding error apart do not connect.
    std::map<std::tuple<float, float, float>, std::size_t> corners;
    for (std::size_t i = 0; i < parents.size() * 3; ++i)
    {
        const Vector3& at = mesh.Vertices[i].Position;
        // Translucent triangles take part too, so two opaque parts that touch only through a pane
        // still form one island.
        parents[root(i / 3)] = root(corners.try_emplace({at.x, at.y, at.z}, i / 3).first->second);
    }

    // One slot a triangle, but only those of roots get filled; the empty ones are erased before
    // sorting.
    std::vector<Island> islands(parents.size());
    for (std::size_t triangle = 0; triangle < parents.size(); ++triangle)
    {
        if (IsTranslucent(mesh, triangle))
            continue;
        const MeshVertex* corner = &mesh.Vertices[triangle * 3];
        Island& island = islands[root(triangle)];
        island.Triangles.push_back(triangle);
        island.Area +=
            glm::length(glm::cross(corner[1].Position - corner[0].Position, corner[2].Position - corner[0].Position)) /
            2.0f;
    }
    std::erase_if(islands, [](const Island& island) { return island.Triangles.empty(); });
    std::ranges::stable_sort(islands, std::greater{}, &Island::Area);
    return islands;
}

// Expects components within -1 to 1 and a glow of at most 127, or the casts do not fit. Fractions
// are cut towards zero.
std::array<std::int8_t, 4> PackNormal(const Vector3& normal, int glow)
{
    const Vector3 scaled = normal * 127.0f;
    return {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y), static_cast<std::int8_t>(scaled.z),
            static_cast<std::int8_t>(glow)};
}

// Leaves Size at 0 for the caller to set.
DetailMesh::Piece AppendPiece(DetailMesh& detail, const Mesh& mesh, std::span<const std::size_t> triangles)
{
    DetailMesh::Piece piece;
    piece.FirstIndex = static_cast<std::uint32_t>(detail.Indices.size());
    piece.FirstVertex = static_cast<std::uint32_t>(detail.Vertices.size());
    for (const std::size_t triangle : triangles)
        for (const MeshVertex& corner : std::span(mesh.Vertices).subspan(triangle * 3, 3))
        {
            const SurfaceVertex vertex{corner.Position, PackNormal(corner.Normal, corner.Glow / 2), corner.Color};
            const std::size_t count = detail.Vertices.size();
            // The search never reaches back before this piece, so its indices stay within its own
            // vertex range. With 100 vertices and a piece begun at 95, it starts at 95; with one
            // begun at 0, at 88.
            std::size_t index = count - std::min(count - piece.FirstVertex, WeldWindow);
            while (index < count && (detail.Vertices[index] != vertex || detail.VertexJoints[index] != corner.Joint))
                ++index;
            if (index == count)
            {
                detail.Vertices.push_back(vertex);
                detail.VertexJoints.push_back(corner.Joint);
            }
            detail.Indices.push_back(static_cast<std::uint32_t>(index));
            piece.Box.Add(vertex.Position);
            detail.Box.Add(vertex.Position);
        }
    piece.EndIndex = static_cast<std::uint32_t>(detail.Indices.size());
    piece.EndVertex = static_cast<std::uint32_t>(detail.Vertices.size());
    return piece;
}

} // namespace

// The stored normal is about 127 long and `turn` may scale it, so it is normalised before packing.
// The floor on the length keeps a zero normal from dividing by zero. Glow is passed on as stored,
// not halved again.
SurfaceVertex SurfaceVertex::Moved(const glm::mat4& matrix, const glm::mat3& turn) const
{
    const Vector3 normal = turn * Vector3(Normal[0], Normal[1], Normal[2]);
    return {Vector3(matrix * glm::vec4(Position, 1.0f)),
            PackNormal(normal / std::max(glm::length(normal), 1e-9f), Normal[3]), Color};
}

gl::Geometry SurfaceVertex::MakeGeometry()
{
    return {sizeof(SurfaceVertex),
            {{3, gl::EAttributeType::Float, offsetof(SurfaceVertex, Position)},
             {4, gl::EAttributeType::SignedUnitByte, offsetof(SurfaceVertex, Normal)},
             {4, gl::EAttributeType::UnitByte, offsetof(SurfaceVertex, Color)}}};
}

DetailMesh::DetailMesh(const Mesh& mesh)
{
    const std::vector<Island> islands = FindIslands(mesh);
    float wholeArea = 0.0f;
    for (const Island& island : islands)
        wholeArea += island.Area;

    float coreArea = 0.0f;
    float smallestOfCore = 0.0f;
    for (const Island& island : islands)
    {
        // Tested before adding, so the island that crosses the threshold still belongs to the
        // core. With areas 60, 20, 12 and 8, the core is 60 and 20; both are rated by the whole
        // 100, while 12 falls short of 20 * 0.95 and is rated by itself, as 2.
        if (coreArea < wholeArea * CoreShareOfArea)
            smallestOfCore = island.Area;
        coreArea += island.Area;
        Pieces.push_back(AppendPiece(*this, mesh, island.Triangles));
        Pieces.back().Size = SizeOfArea(island.Area >= smallestOfCore * TwinTolerance ? wholeArea : island.Area);
    }

    std::vector<std::size_t> translucent;
    for (std::size_t triangle = 0; triangle < mesh.TriangleCount(); ++triangle)
        if (IsTranslucent(mesh, triangle))
            translucent.push_back(triangle);
    // The returned piece is dropped on purpose: OpaqueIndexCount reads the end of the last entry
    // in Pieces, and whatever follows counts as translucent.
    AppendPiece(*this, mesh, translucent);
}

std::vector<DetailMesh> DetailMesh::CoarseCopies(const Mesh& mesh)
{
    std::vector<Vector3> corners;
    std::vector<std::uint32_t> limbs;
    for (std::size_t i = 0; i < mesh.Vertices.size(); ++i)
    {
        corners.push_back(mesh.Vertices[i].Position);
        if (i % 3 == 0)
            limbs.push_back(mesh.Vertices[i].Joint);
    }
    std::vector<DetailMesh> copies;
    for (const float cell : CoarseCells)
    {
        Mesh coarse{.Joints = mesh.Joints, .BoundsMin = mesh.BoundsMin, .BoundsMax = mesh.BoundsMax};
        const CoarseMesh joined = Coarsen(cell, corners, limbs);
        for (const CoarseMesh::Triangle& triangle : joined.Triangles)
            for (std::size_t i = 0; i < 3; ++i)
            {
                // Normal, colour and joint stay those of the source corner; only the position
                // moves. Corners joined by Coarsen get identical positions, so the constructor
                // finds them connected.
                coarse.Vertices.push_back(mesh.Vertices[triangle.Source * 3 + i]);
                coarse.Vertices.back().Position = joined.Corners[triangle.Ids[i]];
            }
        copies.emplace_back(coarse);
    }
    return copies;
}

// A binary search, valid only while Pieces is ordered by falling Size. Gives an empty span if even
// the first is too small.
std::span<const DetailMesh::Piece> DetailMesh::PiecesFrom(float size) const
{
    return {Pieces.begin(),
            std::ranges::partition_point(Pieces, [&](const Piece& piece) { return piece.Size >= size; })};
}

} // namespace vexmoor
