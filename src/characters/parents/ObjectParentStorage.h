/*
 * Declares the registry of parent objects: a map from name to handle, filled by CreateParentObject
 * and emptied by the destroy methods. The engine that makes the objects and the pool that takes
 * their children are references and must outlive it.
 */
#pragma once

#include "contracts/battle/IObjectParentStorage.h"
#include "engine/core/Handle.h"
#include "engine/core/Strings.h"

namespace vexmoor
{

class Engine;
class IPoolWrapper;

class ObjectParentStorage final : public IObjectParentStorage
{
public:
    ObjectParentStorage(Engine& engine, IPoolWrapper& pool) : _engine(engine), _pool(pool) {}

    GameObject& CreateParentObject(std::string_view name) override;
    GameObject* GetParentObject(std::string_view name) const override;
    void AttachObject(std::string_view parentName, GameObject& object) override;
    void DestroyObject(std::string_view name) override;
    void DestroyAll() override;

private:
    Engine& _engine;
    IPoolWrapper& _pool;
    StringMap<Handle<GameObject>> _parents;
};

} // namespace vexmoor
