// The bake cuts the map into square tiles and runs Recast on each, on all cores: the triangles are turned into columns
// of voxels, what a character cannot stand on or squeeze past is struck out, and the rest is traced into polygons.

#include "engine/navigation/NavMeshBake.h"

#include "engine/core/Parallel.h"
#include "engine/navigation/NavMeshFile.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace vexmoor
{

namespace
{

/// Lengths in cells unless they say otherwise. Doors from 1 m wide and 2 m high come out passable.
struct BakeSettings
{
    float CellMetres = 0.15f;
    float LayerMetres = 0.1f;
    // Two cells are 0.3 m.
    int WalkerRadius = 2;
    // Counted in layers, as is the climb: 1.8 m of headroom and steps of up to 0.4 m.
    int WalkerHeight = 18;
    int WalkerClimb = 4;
    float MaxSlopeDegrees = 45.0f;
    // 128 cells make a tile 19.2 m wide.
    int TileCells = 128;
    // Each tile is built with this margin of its neighbours' ground, 0.75 m, so that erosion at
    // the seam sees the walls beyond it. It has to stay wider than the walker's radius.
    int Border = WalkerRadius + 3;
    // Counted in cells of 0.0225 square metres: smaller patches than 1.44 square metres are
    // dropped, and regions below 9 are merged into a neighbour where possible.
    int MinRegionArea = 64;
    int MergedRegionArea = 400;
    float MaxEdgeError = 1.1f;
    int MaxEdgeLength = 80;
    // Detour's tiles hold no more than 6 corners to a polygon.
    int MaxCorners = 6;
    float DetailSpacingMetres = 1.5f;
    float DetailErrorMetres = 0.15f;
};
constexpr BakeSettings Settings;
constexpr float TileMetres = Settings.TileCells * Settings.CellMetres;
constexpr float BorderMetres = Settings.Border * Settings.CellMetres;

// X and Z count tiles from the map's low corner. Corners holds three points for each triangle, and
// Data stays empty until the tile is baked.
struct Tile
{
    int X = 0;
    int Z = 0;
    std::vector<Vector3> Corners;
    std::string Data;
};

// Recast's objects have to go back through their own free functions, so the deleter is stored with
// the pointer.
template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

template <class T> std::string_view BytesOf(std::span<T> values)
{
    return {reinterpret_cast<const char*>(values.data()), values.size_bytes()};
}

// The settings are part of the hash, so changing one makes earlier bakes count as out of date. The
// value of std::hash depends on the standard library, so it can be compared only between builds
// that share one.
uint64_t HashOfSource(std::span<const Vector3> corners, float halfSize)
{
    std::string source(BytesOf(corners));
    source.append(BytesOf(std::span(&halfSize, 1))).append(BytesOf(std::span(&Settings, 1)));
    return std::hash<std::string>{}(source);
}

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("the navigation mesh could not be baked: a tile's geometry is too intricate");
}

Owned<rcCompactHeightfield> FindStandingRoom(rcContext& context, const Tile& tile, Vector3 min, Vector3 max)
{
    // 128 cells and a border of 5 on both sides make 138.
    const int cells = Settings.TileCells + 2 * Settings.Border;
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(
        rcCreateHeightfield(&context, *solid, cells, cells, &min.x, &max.x, Settings.CellMetres, Settings.LayerMetres));

    const int corners = static_cast<int>(tile.Corners.size());
    // Triangles do not share corners here, so the indices simply count up.
    std::vector<int> indices(tile.Corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<unsigned char> areas(tile.Corners.size() / 3);
    // Needs at least one corner; BakeTile turns empty tiles away before this.
    const float* vertices = &tile.Corners.front().x;
    rcMarkWalkableTriangles(&context, Settings.MaxSlopeDegrees, vertices, corners, indices.data(), corners / 3,
                            areas.data());
    Require(rcRasterizeTriangles(&context, vertices, areas.data(), corners / 3, *solid, Settings.WalkerClimb));
    // This filter admits low obstacles, such as kerbs, that can be stepped on from walkable
    // ground. It runs first so that the next two still test what it admits for drops at the side
    // and for headroom.
    rcFilterLowHangingWalkableObstacles(&context, Settings.WalkerClimb, *solid);
    rcFilterLedgeSpans(&context, Settings.WalkerHeight, Settings.WalkerClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, Settings.WalkerHeight, *solid);

    Owned<rcCompactHeightfield> room(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, Settings.WalkerHeight, Settings.WalkerClimb, *solid, *room));
    // Pulling the area back by the walker's radius lets a path treat the character as a point
    // without cutting into walls.
    Require(rcErodeWalkableArea(&context, Settings.WalkerRadius, *room));
    return room;
}

std::string PackTile(const Tile& tile, const rcPolyMesh& polygons, const rcPolyMeshDetail& detail)
{
    // Detour's filters skip polygons without flags, so each gets one here. Loading replaces it
    // with the bit of its island.
    const std::vector<unsigned short> flags(static_cast<size_t>(polygons.npolys), 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = flags.data();
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // Detour wants these in metres: 1.8, 0.3 and 0.4.
    params.walkableHeight = Settings.WalkerHeight * Settings.LayerMetres;
    params.walkableRadius = Settings.WalkerRadius * Settings.CellMetres;
    params.walkableClimb = Settings.WalkerClimb * Settings.LayerMetres;
    params.tileX = tile.X;
    params.tileY = tile.Z;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = Settings.CellMetres;
    params.ch = Settings.LayerMetres;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // The buffer comes from Detour's allocator; the owner frees it once the string has its copy.
    const std::unique_ptr<void, void (*)(void*)> owner(data, dtFree);
    return std::string(BytesOf(std::span(data, static_cast<size_t>(size))));
}

/// Empty where there is nothing to walk on.
std::string BakeTile(const Tile& tile, Vector3 origin, float top)
{
    if (tile.Corners.empty())
        return {};
    // Tile 2 starts 38.4 m from the origin.
    const Vector3 corner = origin + Vector3(tile.X, 0, tile.Z) * TileMetres;
    const Vector3 min = corner - Vector3(BorderMetres, 0, BorderMetres);
    const Vector3 max(corner.x + TileMetres + BorderMetres, top, corner.z + TileMetres + BorderMetres);

    rcContext context(false);
    const auto room = FindStandingRoom(context, tile, min, max);
    // The regions grow along this distance field, and the contours are traced around the regions,
    // so these steps cannot change places.
    Require(rcBuildDistanceField(&context, *room));
    Require(rcBuildRegions(&context, *room, Settings.Border, Settings.MinRegionArea, Settings.MergedRegionArea));

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *room, Settings.MaxEdgeError, Settings.MaxEdgeLength, *contours));
    if (contours->nconts == 0)
        return {};
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, Settings.MaxCorners, *polygons));
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildPolyMeshDetail(&context, *polygons, *room, Settings.DetailSpacingMetres, Settings.DetailErrorMetres,
                                  *detail));
    return polygons->npolys == 0 ? std::string() : PackTile(tile, *polygons, *detail);
}

std::vector<Tile> SortIntoTiles(std::span<const Vector3> corners, Vector3 min, Vector3 max)
{
    // Land 50 m wide gives 2.6, so the last tile is 2 and there are three in a row. The clamp
    // keeps at least one tile.
    const auto tileOf = [&](Vector3 point) { return glm::ivec3(glm::floor((point - min) / TileMetres)); };
    const glm::ivec3 last = glm::max(tileOf(max), 0);
    std::vector<Tile> tiles;
    // Row by row, as the index below expects: with three in a row, tile (1, 2) is at 2 * 3 + 1 =
    // 7.
    for (int z = 0; z <= last.z; ++z)
        for (int x = 0; x <= last.x; ++x)
            tiles.push_back({x, z, {}, {}});
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
    {
        const auto triangle = corners.subspan(i, 3);
        const Vector3 low = glm::min(triangle[0], glm::min(triangle[1], triangle[2]));
        const Vector3 high = glm::max(triangle[0], glm::max(triangle[1], triangle[2]));
        // A triangle goes to every tile whose border it may touch. One from x = 18.9 to 19.0 lies
        // in tile 0, but 19.0 + 0.75 passes the seam at 19.2, so tile 1 gets it too. For one
        // wholly outside the map `from` exceeds `to`, and no tile takes it.
        const glm::ivec3 from = glm::max(tileOf(low - BorderMetres), 0);
        const glm::ivec3 to = glm::min(tileOf(high + BorderMetres), last);
        for (int z = from.z; z <= to.z; ++z)
        {
            for (int x = from.x; x <= to.x; ++x)
            {
                auto& held = tiles[static_cast<size_t>(z * (last.x + 1) + x)].Corners;
                held.insert(held.end(), triangle.begin(), triangle.end());
            }
        }
    }
    return tiles;
}

void BakeTiles(std::vector<Tile>& tiles, Vector3 origin, float top)
{
    // Each task writes only to its own tile, so no lock is needed and the order of the output does
    // not depend on which finishes first.
    InParallel(tiles.size(), 1, [&](size_t i) { tiles[i].Data = BakeTile(tiles[i], origin, top); });
}

} // namespace

std::string BakeNavMesh(std::span<const Vector3> corners, float halfSize)
{
    // Starting from a real corner keeps the world's origin out of the bounds. Without corners they
    // begin at zero.
    Vector3 min = corners.empty() ? Vector3{} : corners.front();
    Vector3 max = min;
    for (const Vector3& corner : corners)
    {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    // The sides are cut to the map's square: with a halfSize of 100, land that runs to x = 130
    // ends at 100. The extra metre above and below keeps the highest and lowest surfaces inside
    // the voxel grid.
    min = {std::max(min.x, -halfSize), min.y - 1.0f, std::max(min.z, -halfSize)};
    max = {std::min(max.x, halfSize), max.y + 1.0f, std::min(max.z, halfSize)};

    std::vector<Tile> tiles = SortIntoTiles(corners, min, max);
    BakeTiles(tiles, min, max.y);

    // Writes the sizes and tiles that SplitTiles reads back. Empty tiles can be left out because
    // each packed tile carries its own coordinates.
    std::string body;
    for (const Tile& tile : tiles)
        if (const auto size = static_cast<uint32_t>(tile.Data.size()); size > 0)
            body.append(BytesOf(std::span(&size, 1))).append(tile.Data);
    // SourceHash tells what the bake was made from, and TilesHash covers the bytes that follow the
    // header.
    const NavMeshFileHeader header{.SourceHash = HashOfSource(corners, halfSize),
                                   .TilesHash = std::hash<std::string_view>{}(body),
                                   .Origin = {min.x, min.y, min.z},
                                   .TileSize = TileMetres};
    return std::string(BytesOf(std::span(&header, 1))) + body;
}

bool IsBakedFrom(std::string_view baked, std::span<const Vector3> corners, float halfSize)
{
    const auto header = NavMeshFileHeader::Read(baked);
    // Answers without baking anything. A header that cannot be read counts as not matching.
    return header && header->SourceHash == HashOfSource(corners, halfSize);
}

} // namespace vexmoor
