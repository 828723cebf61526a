#include "engine/physics/ColliderTree.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/LeafColumns.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <array>

namespace vexmoor
{

namespace
{

btDbvtVolume ToVolume(const Aabb& box)
{
    return btDbvtVolume::FromMM(ToBullet(box.Min), ToBullet(box.Max));
}

/// A visitor that sees every collider met.
auto GoingOn(const std::function<void(Collider&)>& visit)
{
    return [&visit](Collider& collider) {
        visit(collider);
        return true;
    };
}

} // namespace

/// The tree as searches walk it: the nodes in the order that they are met, each with the node that follows its branch.
/// Read from one array, a search does not chase pointers over the heap. It is laid out anew after the tree changed.
struct ColliderTree::Index : btDbvt
{
    struct Node
    {
        btDbvtVolume Volume;
        /// Null on a branch.
        Collider* Found = nullptr;
        std::size_t AfterBranch = 0;
    };

    void LayOut()
    {
        Nodes.clear();
        IsLaidOut = true;
        if (empty())
        {
            Columns.Build({});
            return;
        }
        // The later child first: the order in which searches have always met colliders, so that of two hits at one
        // distance the same one is taken.
        std::vector<const btDbvtNode*> stack{m_root};
        while (!stack.empty())
        {
            const btDbvtNode* node = stack.back();
            stack.pop_back();
            Nodes.push_back({node->volume, node->isleaf() ? static_cast<Collider*>(node->data) : nullptr});
            if (!node->isleaf())
            {
                stack.push_back(node->childs[0]);
                stack.push_back(node->childs[1]);
            }
        }
        // Walking back: a branch ends where the branch of its later child does, which begins where its first child's
        // ends.
        std::vector<std::size_t> ends(Nodes.size());
        for (std::size_t i = Nodes.size(); i-- > 0;)
            ends[i] = Nodes[i].Found ? i + 1 : ends[ends[i + 1]];
        std::vector<LeafColumns::Leaf> leaves;
        for (std::size_t i = 0; i < Nodes.size(); ++i)
        {
            Nodes[i].AfterBranch = ends[i];
            const btDbvtVolume& volume = Nodes[i].Volume;
            if (Nodes[i].Found)
                leaves.push_back({volume.Mins().x(), volume.Mins().z(), volume.Maxs().x(), volume.Maxs().z(), i});
        }
        Columns.Build(leaves);
    }

    std::vector<Node> Nodes;
    LeafColumns Columns;
    bool IsLaidOut = false;
    /// Since the tree last changed. Scenery that moves in every frame is searched through the tree itself.
    int SearchesSinceChange = 0;

    void Changed()
    {
        IsLaidOut = false;
        SearchesSinceChange = 0;
    }
};

ColliderTree::ColliderTree() : _index(std::make_unique<Index>()) {}

ColliderTree::~ColliderTree() = default;

ColliderTree::Leaf& ColliderTree::Insert(Collider& collider, const Aabb& bounds)
{
    _index->Changed();
    return *_index->insert(ToVolume(bounds), &collider);
}

void ColliderTree::Move(Leaf& leaf, const Aabb& bounds)
{
    btDbvtVolume volume = ToVolume(bounds);
    _index->update(&leaf, volume);
    _index->Changed();
}

void ColliderTree::Remove(Leaf& leaf)
{
    _index->remove(&leaf);
    _index->Changed();
    _balancedSize = std::min(_balancedSize, _index->m_leaves);
}

bool ColliderTree::Prepare()
{
    // Laying the tree out costs about as much as this many walks along its branches.
    constexpr int SearchesBeforeLayOut = 8;
    // A scene's props arrive in rows, which makes a lopsided tree: rebuild it whenever it has doubled.
    constexpr int SmallestBranch = 4;
    if (_index->m_leaves > 2 * _balancedSize + SmallestBranch)
    {
        _index->optimizeTopDown(SmallestBranch);
        _balancedSize = _index->m_leaves;
        _index->Changed();
    }
    if (!_index->IsLaidOut && ++_index->SearchesSinceChange >= SearchesBeforeLayOut)
        _index->LayOut();
    return _index->IsLaidOut;
}

template <class Meets, class Visit> bool ColliderTree::Walk(Meets meets, const Visit& visit)
{
    if (!Prepare())
        return WalkBranches(meets, visit);
    const std::vector<Index::Node>& nodes = _index->Nodes;
    for (std::size_t i = 0; i < nodes.size();)
    {
        const Index::Node& node = nodes[i];
        if (!meets(node.Volume))
            i = node.AfterBranch;
        else
        {
            if (node.Found && !visit(*node.Found))
                return false;
            ++i;
        }
    }
    return true;
}

template <class Meets, class Visit> bool ColliderTree::WalkBranches(Meets meets, const Visit& visit)
{
    // The later child first, as the laid-out tree is.
    _stack.assign(_index->empty() ? 0 : 1, _index->m_root);
    while (!_stack.empty())
    {
        const Leaf& node = *_stack.back();
        _stack.pop_back();
        if (!meets(node.volume))
            continue;
        if (!node.isleaf())
        {
            _stack.push_back(node.childs[0]);
            _stack.push_back(node.childs[1]);
        }
        else if (!visit(*static_cast<Collider*>(node.data)))
            return false;
    }
    return true;
}

void ColliderTree::ForEachNear(const Aabb& box, const std::function<void(Collider&)>& visit)
{
    const btDbvtVolume wanted = ToVolume(box);
    Walk([&](const btDbvtVolume& volume) { return Intersect(volume, wanted); }, GoingOn(visit));
}

void ColliderTree::ForEachAlong(const Sweep& sweep, const std::function<void(Collider&)>& visit)
{
    WalkAlong(sweep, GoingOn(visit));
}

bool ColliderTree::AnyAlong(const Sweep& sweep, const std::function<bool(Collider&)>& strikes)
{
    return !WalkAlong(sweep, [&](Collider& collider) { return !strikes(collider); });
}

template <class Visit> bool ColliderTree::WalkAlong(const Sweep& sweep, const Visit& visit)
{
    // Also keeps a flat floor's bounds from being missed by rounding.
    constexpr float Slack = 0.01f;

    const btVector3 from = ToBullet(sweep.Origin);
    const btVector3 margin = ToBullet(Vector3(sweep.Radius + Slack));
    btVector3 inverse = ToBullet(sweep.Direction);
    std::array<unsigned, 3> signs{};
    for (size_t axis = 0; axis < signs.size(); ++axis)
    {
        inverse[axis] = inverse[axis] == 0.0 ? BT_LARGE_FLOAT : 1.0 / inverse[axis];
        signs[axis] = inverse[axis] < 0.0 ? 1 : 0;
    }
    const auto meets = [&](const btDbvtVolume& volume) {
        const std::array bounds{volume.Mins() - margin, volume.Maxs() + margin};
        btScalar enter = 0.0;
        return btRayAabb2(from, inverse, signs.data(), bounds.data(), enter, 0.0, static_cast<btScalar>(sweep.Length));
    };

    // Wider than the sweep by more than any rounding, since the squares need only list too much.
    constexpr float Rounding = 0.01f;
    if (!Prepare())
        return WalkBranches(meets, visit);
    const Vector3 end = sweep.Origin + sweep.Direction * sweep.Length;
    const Vector3 low = glm::min(sweep.Origin, end) - (sweep.Radius + Slack + Rounding);
    const Vector3 high = glm::max(sweep.Origin, end) + (sweep.Radius + Slack + Rounding);
    if (!_index->Columns.Gather(low.x, low.z, high.x, high.z, _candidates))
        return Walk(meets, visit);
    for (const std::size_t rank : _candidates)
        if (const Index::Node& leaf = _index->Nodes[rank]; meets(leaf.Volume) && !visit(*leaf.Found))
            return false;
    return true;
}

} // namespace vexmoor
