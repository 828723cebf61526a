/*
 * Implements the pool interface over an engine held by reference, which must outlive the wrapper.
 */
#pragma once

#include "frame/pooling/IPoolWrapper.h"

namespace vexmoor
{

class Engine;

class PoolWrapper final : public IPoolWrapper
{
public:
    explicit PoolWrapper(Engine& engine) : _engine(engine) {}

    using IPoolWrapper::Spawn;
    // Without the using declaration above, this override would hide the shorter Spawn overload.
    GameObject* Spawn(std::string_view templateName, Vector3 position, Quaternion rotation,
                      GameObject* parent) override;
    void Despawn(GameObject& sceneObject) override;

private:
    Engine& _engine;
};

} // namespace vexmoor
