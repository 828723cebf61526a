#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace vexmoor
{

struct ResourceFile;

/// The ground that a character can walk on. It falls into islands with no way between them; those too small to be
/// meant for walking (roofs, the tops and insides of crates) are left out.
class NavMesh
{
public:
    static constexpr std::string_view Extension = ".navmesh";
    static NavMesh Load(const ResourceFile& file);

    /// Takes what BakeNavMesh made. Throws when it is damaged.
    explicit NavMesh(std::string_view baked);
    NavMesh(NavMesh&&) noexcept;
    NavMesh& operator=(NavMesh&&) noexcept;
    ~NavMesh();

    std::optional<Vector3> NearestPoint(Vector3 point, float maxDistance) const;
    /// Whether the mesh lies straight under the point, no farther down than `maxHeight`.
    bool IsOnMesh(Vector3 point, float maxHeight = 0.5f) const;
    /// Whether one can walk between the places of the mesh nearest to the two points.
    bool AreConnected(Vector3 from, Vector3 to) const;
    /// The corners of the way, both ends included. It ends at the reachable point nearest to `to`.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to) const;

private:
    friend class NavRoute;
    struct Graph;

    std::unique_ptr<Graph> _graph;
};

} // namespace vexmoor
