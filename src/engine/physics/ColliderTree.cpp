#include "engine/physics/ColliderTree.h"

#include "engine/physics/BulletMath.h"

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

} // namespace

struct ColliderTree::Index : btDbvt
{
};

ColliderTree::ColliderTree() : _index(std::make_unique<Index>()) {}

ColliderTree::~ColliderTree() = default;

ColliderTree::Leaf& ColliderTree::Insert(Collider& collider, const Aabb& bounds)
{
    return *_index->insert(ToVolume(bounds), &collider);
}

void ColliderTree::Move(Leaf& leaf, const Aabb& bounds)
{
    btDbvtVolume volume = ToVolume(bounds);
    _index->update(&leaf, volume);
}

void ColliderTree::Remove(Leaf& leaf)
{
    _index->remove(&leaf);
    _balancedSize = std::min(_balancedSize, _index->m_leaves);
}

template <class Meets> void ColliderTree::Walk(Meets meets, const std::function<void(Collider&)>& visit)
{
    // A scene's props arrive in rows, which makes a lopsided tree: rebuild it whenever it has doubled.
    constexpr int SmallestBranch = 4;
    if (_index->m_leaves > 2 * _balancedSize + SmallestBranch)
    {
        _index->optimizeTopDown(SmallestBranch);
        _balancedSize = _index->m_leaves;
    }

    _stack.assign(_index->empty() ? 0 : 1, _index->m_root);
    while (!_stack.empty())
    {
        const Leaf& node = *_stack.back();
        _stack.pop_back();
        if (!meets(node.volume))
            continue;
        if (node.isleaf())
        {
            visit(*static_cast<Collider*>(node.data));
        }
        else
        {
            _stack.push_back(node.childs[0]);
            _stack.push_back(node.childs[1]);
        }
    }
}

void ColliderTree::ForEachNear(const Aabb& box, const std::function<void(Collider&)>& visit)
{
    const btDbvtVolume wanted = ToVolume(box);
    Walk([&](const btDbvtVolume& volume) { return Intersect(volume, wanted); }, visit);
}

void ColliderTree::ForEachAlong(const Sweep& sweep, const std::function<void(Collider&)>& visit)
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
    Walk(
        [&](const btDbvtVolume& volume) {
            const std::array bounds{volume.Mins() - margin, volume.Maxs() + margin};
            btScalar enter = 0.0;
            return btRayAabb2(from, inverse, signs.data(), bounds.data(), enter, 0.0,
                              static_cast<btScalar>(sweep.Length));
        },
        visit);
}

} // namespace vexmoor
