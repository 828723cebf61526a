#pragma once

#include "engine/physics/Shape.h"

#include <functional>
#include <memory>
#include <span>

namespace vexmoor
{

struct Mesh;

/// The triangles of one mesh in its own space, sorted for searching. Every collider of that mesh shares it.
class TriangleTree
{
public:
    /// The mesh must have a triangle.
    explicit TriangleTree(const Mesh& mesh);
    ~TriangleTree();

    const Aabb& Bounds() const { return _bounds; }
    /// The columns of each matrix are a triangle's corners.
    std::span<const glm::mat3> All() const { return _triangles; }

    void ForEachNear(const Aabb& box, const std::function<void(const glm::mat3&)>& visit) const;
    /// The hit's distance is a fraction of the way, and its normal faces `from`.
    std::optional<SweepHit> Cast(Vector3 from, Vector3 to, bool hitsBackFaces) const;

private:
    struct Index;

    std::vector<glm::mat3> _triangles;
    Aabb _bounds;
    std::unique_ptr<Index> _index;
};

} // namespace vexmoor
