/*
 * Reuses objects built from templates instead of building new ones each time. Spawn takes a
 * resting object from the pool of that name or builds one, and Despawn deactivates it and puts it
 * back. A pool lists only resting objects, by handle, so those destroyed meanwhile drop out at the
 * next Spawn. The Membership component on the root links it to its template and tells whether it
 * is out.
 */
#include "engine/scene/ObjectPools.h"

#include "engine/scene/Engine.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/TreeBuilder.h"

namespace vexmoor
{

/// Marks an object as a pool's.
class ObjectPools::Membership final : public Component
{
public:
    explicit Membership(const ObjectTemplate& source) : Source(source) {}

    const ObjectTemplate& Source;
    bool IsOut = true;
};

void ObjectPools::Declare(std::span<const std::string> paths)
{
    Resources& resources = _engine.GetResources();
    for (const std::string& path : paths)
    {
        auto templates = resources.List(path, ObjectTemplate::Extension);
        if (templates.empty())
            templates.push_back(resources.Require<ObjectTemplate>(path).Path);
        // For "fx/Spark" the pool is named "Spark". Of two templates with the same name, the first
        // keeps the pool.
        for (const std::string& each : templates)
            _pools.try_emplace(each.substr(each.rfind('/') + 1), Pool{each, {}});
    }
}

GameObject* ObjectPools::Spawn(std::string_view name, Vector3 position, Quaternion rotation)
{
    const auto pool = _pools.find(name);
    if (pool == _pools.end())
        return nullptr;

    auto& free = pool->second.Free;
    std::erase_if(free, [](const Handle<GameObject>& object) { return !object || object->IsDestroyed(); });
    if (free.empty())
    {
        const auto& source = _engine.GetResources().Require<ObjectTemplate>(pool->second.Path);
        TreeBuilder tree(_engine, source.Root);
        tree.Root().AddComponent<Membership>(source);
        tree.Root().SetPosition(position);
        tree.Root().SetRotation(rotation);
        tree.Root().SetActive(true);
        tree.Awaken();
        return &tree.Root();
    }

    // The one that has rested longest: whoever despawned the latest may still be looking at it.
    GameObject& object = *free.front();
    free.erase(free.begin());
    auto& membership = object.RequireComponent<Membership>();
    membership.IsOut = true;
    object.SetParent(nullptr, EKeep::LocalPose);
    // Only parent, name, scale and pose are reset; whatever else the last user changed stays as it
    // was.
    object.SetName(membership.Source.Name());
    object.SetLocalScale(membership.Source.Root.Scale);
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.SetActive(true);
    return &object;
}

GameObject& ObjectPools::Spawn(const ObjectTemplate& source, Vector3 position, Quaternion rotation)
{
    if (!Has(source.Name()))
        _pools.emplace(source.Name(), Pool{source.Path, {}});
    return *Spawn(source.Name(), position, rotation);
}

void ObjectPools::Despawn(GameObject& object)
{
    auto* membership = object.GetComponent<Membership>();
    // Clearing IsOut here makes a second Despawn do nothing, so an object never stands in Free
    // twice.
    if (!membership || !std::exchange(membership->IsOut, false))
        return;
    object.SetActive(false);
    object.SetParent(nullptr);
    // After Clear there may be no such pool; the object then just stays inactive.
    if (const auto pool = _pools.find(membership->Source.Name()); pool != _pools.end())
        pool->second.Free.emplace_back(object);
}

} // namespace vexmoor
