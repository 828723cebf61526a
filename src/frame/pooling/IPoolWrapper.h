#pragma once

#include "engine/scene/GameObject.h"

#include <string_view>

namespace vexmoor
{

/// The pools that the scene declares, by template name.
class IPoolWrapper
{
public:
    virtual ~IPoolWrapper() = default;

    /// An active object at that world pose, under `parent` if there is one; null when there is no such pool.
    virtual GameObject* Spawn(std::string_view templateName, Vector3 position, Quaternion rotation,
                              GameObject* parent) = 0;
    GameObject* Spawn(std::string_view templateName, Vector3 position = {}, GameObject* parent = nullptr)
    {
        return Spawn(templateName, position, Quaternion(), parent);
    }
    /// Spawns a widget and returns its view; throws when there is no such pool or view.
    template <class T> T& SpawnView(std::string_view templateName)
    {
        GameObject* object = Spawn(templateName);
        if (!object)
            throw std::logic_error("Error. The scene has no pool of " + std::string(templateName));
        return object->template RequireComponent<T>();
    }
    /// An object that is not out of a pool is left alone.
    virtual void Despawn(GameObject& sceneObject) = 0;
};

} // namespace vexmoor
