#pragma once

#include "engine/physics/Shape.h"

#include <functional>
#include <memory>

struct btDbvtNode;

namespace vexmoor
{

class Collider;

/// Finds colliders by their bounds.
class ColliderTree
{
public:
    using Leaf = btDbvtNode;

    ColliderTree();
    ~ColliderTree();

    Leaf& Insert(Collider& collider, const Aabb& bounds);
    void Move(Leaf& leaf, const Aabb& bounds);
    void Remove(Leaf& leaf);

    void ForEachNear(const Aabb& box, const std::function<void(Collider&)>& visit);
    /// The visitor may shorten the sweep, to be spared what lies beyond a hit.
    void ForEachAlong(const Sweep& sweep, const std::function<void(Collider&)>& visit);
    /// Whether the test holds for a collider along the sweep; the search ends with the first.
    bool AnyAlong(const Sweep& sweep, const std::function<bool(Collider&)>& strikes);

private:
    struct Index;

    /// Balances the tree when it has grown lopsided, and lays it out for searching once it has held still for a
    /// while; true when it is laid out.
    bool Prepare();
    /// False when the visitor stopped it.
    template <class Meets, class Visit> bool Walk(Meets meets, const Visit& visit);
    template <class Visit> bool WalkAlong(const Sweep& sweep, const Visit& visit);
    /// From the root along the branches, for a tree that is not laid out.
    template <class Meets, class Visit> bool WalkBranches(Meets meets, const Visit& visit);

    std::unique_ptr<Index> _index;
    /// The leaves that a search along a sweep tests. The visitor must not search.
    std::vector<std::size_t> _candidates;
    std::vector<const Leaf*> _stack;
    int _balancedSize = 0;
};

} // namespace vexmoor
