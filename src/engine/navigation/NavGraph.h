#pragma once

// Private to this folder: the Detour side of a NavMesh.

#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace vexmoor
{

/// A point of the mesh with the polygon that holds it.
struct NavPlace
{
    dtPolyRef Polygon = 0;
    Vector3 Point{};
};

struct NavMesh::Graph
{
    static constexpr int MaxPathPolygons = 1024;
    static constexpr float Anywhere = 1e9f;

    dtNavMesh Tiles;
    dtNavMeshQuery Query;
    /// Lets every island pass. A polygon's flag is the bit of its island, so a filter can keep a search to one.
    dtQueryFilter AnyIsland;
    Vector3 Min{};
    Vector3 Max{};

    dtQueryFilter IslandOf(dtPolyRef polygon) const;
    std::optional<NavPlace> Nearest(Vector3 point, float maxDistance, const dtQueryFilter& filter) const;
    std::optional<NavPlace> Under(Vector3 point, float maxHeight) const;
    /// The polygons to cross; `end` is drawn back to the last of them when they do not reach it.
    std::vector<dtPolyRef> Search(const NavPlace& start, NavPlace& end) const;
    /// The corners of that way, both ends included.
    std::vector<Vector3> FindCorners(const NavPlace& start, NavPlace& end) const;
};

} // namespace vexmoor
