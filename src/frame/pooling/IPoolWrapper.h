#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace vexmoor
{

class GameObject;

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
    /// An object that is not out of a pool is left alone.
    virtual void Despawn(GameObject& sceneObject) = 0;
};

} // namespace vexmoor
