/*
 * Keeps a mesh's triangles in a flat list and finds them through a Bullet tree of their bounding
 * boxes. The constructor fills the tree's leaves with indices into that list and then builds it.
 * Both searches walk the tree with a LeafVisitor, whose callback turns a leaf back into a
 * triangle. ForEachNear passes on whatever the boxes let through, while Cast tests each such
 * triangle against the ray and keeps the nearest hit.
 */
#include "engine/physics/TriangleTree.h"

#include "engine/geometry/Mesh.h"
#include "engine/physics/BulletMath.h"

#include <BulletCollision/BroadphaseCollision/btQuantizedBvh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace vexmoor
{

namespace
{

template <class Visit> class LeafVisitor final : public btNodeOverlapCallback
{
public:
    explicit LeafVisitor(Visit visit) : _visit(std::move(visit)) {}
    void processNode(int /*part*/, int triangle) override { _visit(static_cast<size_t>(triangle)); }

private:
    Visit _visit;
};

class NearestTriangle final : public btTriangleRaycastCallback
{
public:
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& normal, btScalar fraction, int /*part*/, int /*triangle*/) override
    {
        Hit = SweepHit{static_cast<float>(fraction), FromBullet(normal)};
        // The returned fraction becomes the limit for later triangles: a hit at 0.3 replaces one
        // at 0.6, and one at 0.5 after that is not reported.
        return fraction;
    }

    std::optional<SweepHit> Hit;
};

} // namespace

struct TriangleTree::Index : btQuantizedBvh
{
};

TriangleTree::TriangleTree(const Mesh& mesh)
    : _bounds{mesh.Vertices.front().Position, mesh.Vertices.front().Position}, _index(std::make_unique<Index>())
{
    _triangles.reserve(mesh.TriangleCount());
    // Seven vertices make two triangles; an incomplete last one is skipped.
    for (size_t i = 0; i + 2 < mesh.Vertices.size(); i += 3)
    {
        _triangles.emplace_back(mesh.Vertices[i].Position, mesh.Vertices[i + 1].Position,
                                mesh.Vertices[i + 2].Position);
    }
    for (const MeshVertex& vertex : mesh.Vertices)
        _bounds = {glm::min(_bounds.Min, vertex.Position), glm::max(_bounds.Max, vertex.Position)};

    // Must come before `quantize`, which scales by these bounds.
    _index->setQuantizationValues(ToBullet(_bounds.Min), ToBullet(_bounds.Max));
    QuantizedNodeArray& leaves = _index->getLeafNodeArray();
    leaves.reserve(static_cast<int>(_triangles.size()));
    for (const glm::mat3& corners : _triangles)
    {
        const Aabb box = Shape{.Kind = EShape::Triangle, .Axes = corners}.Bounds();
        btQuantizedBvhNode leaf{};
        // The last argument rounds the lower corner down (0) and the upper corner up (1), so the
        // stored box never shrinks below the triangle's.
        _index->quantize(leaf.m_quantizedAabbMin, ToBullet(box.Min), 0);
        _index->quantize(leaf.m_quantizedAabbMax, ToBullet(box.Max), 1);
        // Building the tree reorders the leaves, so each one carries its triangle's place in
        // `_triangles`.
        leaf.m_escapeIndexOrTriangleIndex = leaves.size();
        leaves.push_back(leaf);
    }
    _index->buildInternal();
}

// Defined here because the unique_ptr can only delete Index where that type is complete.
TriangleTree::~TriangleTree() = default;

void TriangleTree::ForEachNear(const Aabb& box, const std::function<void(const glm::mat3&)>& visit) const
{
    LeafVisitor visitor([&](size_t triangle) { visit(_triangles[triangle]); });
    _index->reportAabbOverlappingNodex(&visitor, ToBullet(box.Min), ToBullet(box.Max));
}

std::optional<SweepHit> TriangleTree::Cast(Vector3 from, Vector3 to, bool hitsBackFaces) const
{
    if (from == to)
        return std::nullopt;
    NearestTriangle nearest(ToBullet(from), ToBullet(to),
                            hitsBackFaces ? NearestTriangle::kF_None : NearestTriangle::kF_FilterBackfaces);
    LeafVisitor visitor([&](size_t triangle) {
        const glm::mat3& found = _triangles[triangle];
        std::array corners{ToBullet(found[0]), ToBullet(found[1]), ToBullet(found[2])};
        nearest.processTriangle(corners.data(), 0, 0);
    });
    _index->reportRayOverlappingNodex(&visitor, nearest.m_from, nearest.m_to);
    return nearest.Hit;
}

} // namespace vexmoor
