#pragma once

#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{

struct ObjectTemplate;

/// The active scene's pools of objects that come and go often. They go by template name and grow as needed.
class ObjectPools
{
public:
    explicit ObjectPools(Engine& engine) : _engine(engine) {}

    /// Adds a pool for each template, or for each template in a folder. Scenes do this by their "pools" list.
    void Declare(std::span<const std::string> paths);
    bool Has(std::string_view name) const { return _pools.contains(name); }

    /// An active object without a parent, named as its template; null when there is no such pool.
    GameObject* Spawn(std::string_view name, Vector3 position, Quaternion rotation = {});
    /// As above, adding the pool if the scene has not declared it.
    GameObject& Spawn(const ObjectTemplate& source, Vector3 position, Quaternion rotation = {});
    /// Deactivates and detaches it at once. An object that is not out of a pool is left alone.
    void Despawn(GameObject& object);

    void Clear() { _pools.clear(); }

private:
    struct Pool
    {
        std::string Path;
        std::vector<Handle<GameObject>> Free;
    };
    class Membership;

    Engine& _engine;
    StringMap<Pool> _pools;
};

} // namespace vexmoor
