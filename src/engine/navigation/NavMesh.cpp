/*
 * Turns a baked file into a Detour mesh and answers walking queries on it. Loading adds the tiles,
 * floods across their links to find the islands, and writes each island's bit into its polygons'
 * flags; the query filters depend on those flags. Public queries first move their points onto the
 * mesh with Nearest or Under. Search then finds the polygons to cross, and FindCorners pulls a
 * straight way through them.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/navigation/NavGraph.h"
#include "engine/navigation/NavMeshFile.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <unordered_set>

namespace vexmoor
{

namespace
{

/// Square metres. A fenced yard is larger, a roof smaller; the largest island stays whatever its size.
constexpr float MinIslandArea = 250.0f;
// Detour keeps a polygon's flags in 16 bits, so islands from the sixteenth on share the last one.
constexpr size_t IslandFlags = 16;
/// Detour's references have 22 bits for a tile and a polygon in it.
constexpr unsigned MaxPolygons = 1U << 22U;
// A search that uses up these nodes ends with the best partial way it has.
constexpr int MaxSearchNodes = 32768;

struct Island
{
    std::vector<dtPolyRef> Polygons;
    float Area = 0.0f;
};

// The body repeats a 4-byte size and then that many bytes, so tiles of 100 and 60 bytes take 4 +
// 100 + 4 + 60. The views point into `body` and must not outlive it.
std::vector<std::string_view> SplitTiles(std::string_view body)
{
    std::vector<std::string_view> tiles;
    for (uint32_t size = 0; body.size() > sizeof size; body.remove_prefix(sizeof size + size))
    {
        // Copied out byte by byte, because a size after a tile of odd length is not aligned.
        std::memcpy(&size, body.data(), sizeof size);
        tiles.push_back(body.substr(sizeof size, size));
    }
    return tiles;
}

void LoadTiles(dtNavMesh& mesh, std::string_view baked)
{
    const auto header = NavMeshFileHeader::Read(baked);
    if (!header)
        throw std::runtime_error("the navigation mesh is damaged");
    const std::vector<std::string_view> tiles = SplitTiles(baked.substr(sizeof *header));
    // Detour gives whole bits to the tile number, so the slots are a power of two: 5 tiles take 8
    // slots and leave 524288 polygons for each. No tiles still give one slot.
    const unsigned slots = std::bit_ceil(static_cast<unsigned>(tiles.size()));
    dtNavMeshParams params{};
    std::ranges::copy(header->Origin, params.orig);
    params.tileWidth = params.tileHeight = header->TileSize;
    params.maxTiles = static_cast<int>(slots);
    params.maxPolys = static_cast<int>(MaxPolygons / slots);
    if (dtStatusFailed(mesh.init(&params)))
        throw std::runtime_error("the navigation mesh is too large");
    for (const std::string_view tile : tiles)
    {
        // Detour keeps this buffer and writes links into it, so it needs a copy of its own from
        // dtAlloc. With DT_TILE_FREE_DATA the mesh frees it after a successful add; after a failed
        // one it still belongs to this function.
        auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
        std::memcpy(data, tile.data(), tile.size());
        if (dtStatusFailed(mesh.addTile(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr)))
        {
            dtFree(data);
            throw std::runtime_error("the navigation mesh has a tile that cannot be read");
        }
    }
}

float AreaOf(const dtMeshTile& tile, const dtPoly& polygon)
{
    const auto corner = [&](int i) {
        const float* vertex = &tile.verts[static_cast<size_t>(polygon.verts[i]) * 3];
        return Vector3(vertex[0], 0.0f, vertex[2]);
    };
    // Polygons are convex, so a fan of triangles from corner 0 covers them. With heights set to
    // zero this is the area seen from above: a square of 2 m gives 2 + 2 = 4.
    float area = 0.0f;
    for (int i = 2; i < polygon.vertCount; ++i)
        area += 0.5f * glm::length(glm::cross(corner(i - 1) - corner(0), corner(i) - corner(0)));
    return area;
}

// Collects everything linked to `first`, which the caller must already have put in `seen`, or it
// would be counted twice.
Island FloodFrom(const dtNavMesh& mesh, dtPolyRef first, std::unordered_set<dtPolyRef>& seen)
{
    Island island{{first}};
    // The list of polygons is also the queue: it grows inside the loop, so its size has to be read
    // anew each time.
    for (size_t next = 0; next < island.Polygons.size(); ++next)
    {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh.getTileAndPolyByRefUnsafe(island.Polygons[next], &tile, &polygon);
        island.Area += AreaOf(*tile, *polygon);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
            if (seen.insert(tile->links[link].ref).second)
                island.Polygons.push_back(tile->links[link].ref);
    }
    return island;
}

/// Largest first.
std::vector<Island> FindIslands(const dtNavMesh& mesh)
{
    std::vector<Island> islands;
    std::unordered_set<dtPolyRef> seen;
    for (int slot = 0; slot < mesh.getMaxTiles(); ++slot)
    {
        const dtMeshTile* tile = mesh.getTile(slot);
        for (int i = 0; tile->header != nullptr && i < tile->header->polyCount; ++i)
        {
            // A reference is the tile's base with the polygon's index in the low bits.
            const dtPolyRef polygon = mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(i);
            if (seen.insert(polygon).second)
                islands.push_back(FloodFrom(mesh, polygon, seen));
        }
    }
    std::ranges::stable_sort(islands, std::greater{}, &Island::Area);
    return islands;
}

void FlagIslands(dtNavMesh& mesh)
{
    const std::vector<Island> islands = FindIslands(mesh);
    for (size_t i = 0; i < islands.size(); ++i)
    {
        const bool kept = i == 0 || islands[i].Area >= MinIslandArea;
        // Island 0 gets 1, island 3 gets 8, and island 20 gets the last bit, 32768. Flag 0 shares
        // no bit with any filter, which hides the small islands from every query without removing
        // them.
        const auto flag = static_cast<unsigned short>(kept ? 1U << std::min(i, IslandFlags - 1) : 0U);
        for (const dtPolyRef polygon : islands[i].Polygons)
            mesh.setPolyFlags(polygon, flag);
    }
}

} // namespace

dtQueryFilter NavMesh::Graph::IslandOf(dtPolyRef polygon) const
{
    // A reference that Detour does not know leaves the flag at zero, and the filter then passes
    // nothing.
    unsigned short flag = 0;
    Tiles.getPolyFlags(polygon, &flag);
    dtQueryFilter filter;
    filter.setIncludeFlags(flag);
    return filter;
}

std::optional<NavPlace> NavMesh::Graph::Nearest(Vector3 point, float maxDistance, const dtQueryFilter& filter) const
{
    // Detour searches a box, so widen that until it holds a point that nothing outside it could beat.
    const Vector3 center = glm::clamp(point, Min, Max);
    // The centre lies within the bounds, so no part of the mesh is farther from it than their
    // diagonal.
    const float limit = std::min(maxDistance, glm::distance(Min, Max));
    for (float reach = 2.0f;; reach *= 3.0f)
    {
        const Vector3 extent(reach);
        NavPlace place;
        Query.findNearestPoly(&center.x, &extent.x, &filter, &place.Polygon, &place.Point.x);
        // A box with reach 2 has corners 3.46 away. A hit there at 3 could lose to one just
        // outside a side at 2.5, so it counts only within the reach, or once the box has reached
        // the limit. The final check measures from the original point, not the clamped one.
        if (place.Polygon != 0 && (glm::distance(place.Point, center) <= reach || reach >= limit))
            return glm::distance(place.Point, point) <= maxDistance ? std::optional(place) : std::nullopt;
        if (!(reach < limit))
            return std::nullopt;
    }
}

std::optional<NavPlace> NavMesh::Graph::Under(Vector3 point, float maxHeight) const
{
    // The mesh follows the ground only roughly, and lies a little above it.
    constexpr float HeightError = 0.5f;
    constexpr float SideError = 0.02f;

    // Farther from the bounds than the box below can reach, there is no mesh to find.
    if (glm::distance(glm::clamp(point, Min, Max), point) > maxHeight + HeightError)
        return std::nullopt;
    const Vector3 extent(SideError, maxHeight + HeightError, SideError);
    NavPlace place;
    Query.findNearestPoly(&point.x, &extent.x, &AnyIsland, &place.Polygon, &place.Point.x);
    const Vector3 offset = point - place.Point;
    // The box reaches up as far as down, so the side has to be checked. With a maxHeight of 2,
    // mesh 1.5 below the point passes and mesh 1.5 above it does not.
    const bool isOver = std::abs(offset.x) <= SideError && std::abs(offset.z) <= SideError &&
                        offset.y >= -HeightError && offset.y <= maxHeight;
    return place.Polygon != 0 && isOver ? std::optional(place) : std::nullopt;
}

std::vector<dtPolyRef> NavMesh::Graph::Search(const NavPlace& start, NavPlace& end) const
{
    std::vector<dtPolyRef> path(MaxPathPolygons);
    int count = 0;
    Query.findPath(start.Polygon, end.Polygon, &start.Point.x, &end.Point.x, &AnyIsland, path.data(), &count,
                   MaxPathPolygons);
    path.resize(static_cast<size_t>(count));
    // A failed search leaves the start polygon alone, so the result is never empty and callers may
    // use back().
    if (path.empty())
        path.push_back(start.Polygon);
    if (path.back() != end.Polygon)
    {
        // Copied because the call below writes to end.Point while it still needs the wanted point.
        const Vector3 wanted = end.Point;
        end.Polygon = path.back();
        Query.closestPointOnPoly(end.Polygon, &wanted.x, &end.Point.x, nullptr);
    }
    return path;
}

std::vector<Vector3> NavMesh::Graph::FindCorners(const NavPlace& start, NavPlace& end) const
{
    const std::vector<dtPolyRef> polygons = Search(start, end);
    // Room for one corner per polygon and the two ends; Detour writes no more than this and
    // reports how many it used.
    std::vector<Vector3> corners(polygons.size() + 2);
    int count = 0;
    Query.findStraightPath(&start.Point.x, &end.Point.x, polygons.data(), static_cast<int>(polygons.size()),
                           &corners.front().x, nullptr, nullptr, &count, static_cast<int>(corners.size()));
    corners.resize(static_cast<size_t>(count));
    return corners;
}

NavMesh NavMesh::Load(const ResourceFile& file)
{
    try
    {
        return NavMesh(file.Bytes);
    }
    catch (const std::runtime_error& error)
    {
        // Adds the file's name, which the constructor does not know.
        throw DataError(file.FileName + ": " + error.what());
    }
}

NavMesh::NavMesh(std::string_view baked) : _graph(std::make_unique<Graph>())
{
    // The order matters: adding tiles links them to their neighbours, and the islands are found
    // through those links.
    LoadTiles(_graph->Tiles, baked);
    FlagIslands(_graph->Tiles);
    _graph->Query.init(&_graph->Tiles, MaxSearchNodes);

    const dtNavMesh& tiles = _graph->Tiles;
    // Detour fills a new mesh's slots from 0 upwards, so the first empty one ends the tiles.
    for (int slot = 0; slot < tiles.getMaxTiles() && tiles.getTile(slot)->header != nullptr; ++slot)
    {
        const dtMeshHeader& tile = *tiles.getTile(slot)->header;
        const Vector3 min(tile.bmin[0], tile.bmin[1], tile.bmin[2]);
        const Vector3 max(tile.bmax[0], tile.bmax[1], tile.bmax[2]);
        // The first tile replaces the zero bounds; otherwise the world's origin would always be
        // inside them.
        _graph->Min = slot == 0 ? min : glm::min(_graph->Min, min);
        _graph->Max = slot == 0 ? max : glm::max(_graph->Max, max);
    }
}

// These are defined here because destroying the unique_ptr needs the whole Graph type, which the
// header only declares.
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;
NavMesh::~NavMesh() = default;

std::optional<Vector3> NavMesh::NearestPoint(Vector3 point, float maxDistance) const
{
    const auto place = _graph->Nearest(point, maxDistance, _graph->AnyIsland);
    return place ? std::optional(place->Point) : std::nullopt;
}

bool NavMesh::IsOnMesh(Vector3 point, float maxHeight) const
{
    return _graph->Under(point, maxHeight).has_value();
}

bool NavMesh::AreConnected(Vector3 from, Vector3 to) const
{
    const auto start = _graph->Nearest(from, Graph::Anywhere, _graph->AnyIsland);
    const auto end = _graph->Nearest(to, Graph::Anywhere, _graph->AnyIsland);
    if (!start || !end)
        return false;
    // Search moves the end when it cannot reach it, so it gets a copy, and the original polygon
    // stays for the comparison.
    NavPlace reached = *end;
    return _graph->Search(*start, reached).back() == end->Polygon;
}

std::vector<Vector3> NavMesh::FindPath(Vector3 from, Vector3 to) const
{
    const auto start = _graph->Nearest(from, Graph::Anywhere, _graph->AnyIsland);
    // The goal is looked for only on the start's island. A point on a crate thus leads to the
    // floor beside it rather than to mesh that cannot be reached.
    auto end = start ? _graph->Nearest(to, Graph::Anywhere, _graph->IslandOf(start->Polygon)) : std::nullopt;
    return start && end ? _graph->FindCorners(*start, *end) : std::vector<Vector3>();
}

} // namespace vexmoor
