#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTemplate.h"

namespace vexmoor
{

/// Makes the objects of a template in two steps, so that the caller can place them before any hook runs.
class TreeBuilder
{
public:
    /// Makes the objects and sets their components' fields. After a DataError nothing of the tree remains.
    TreeBuilder(Engine& engine, const ObjectData& root);

    GameObject& Root() const { return *_root; }
    /// Runs all created hooks, then the enabled ones.
    void Awaken();

private:
    GameObject& Build(const ObjectData& data, GameObject* parent);
    void ReadFields(Component& component, const ComponentData& data) const;

    Engine& _engine;
    GameObject* _root = nullptr;
    std::vector<std::pair<Component*, const ComponentData*>> _components;
};

} // namespace vexmoor
