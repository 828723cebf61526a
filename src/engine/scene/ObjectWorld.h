#pragma once

#include "engine/scene/GameObject.h"

#include <array>

namespace vexmoor
{

/// The first of the objects, or of their descendants, that a path of names leads to; depth first.
GameObject* FindByPath(std::span<GameObject* const> objects, std::string_view path, EInactive inactive);

/// The engine's own book of objects: it owns them, runs their hooks and frees the marked ones.
class ObjectWorld
{
public:
    explicit ObjectWorld(Engine& engine) : _engine(engine) {}

    GameObject& Create(std::string name, GameObject* parent);
    std::span<GameObject* const> Roots() const { return _roots; }

    void RunStartHooks();
    void RunFixedHooks(float step);
    void RunUpdateHooks(float deltaTime);
    void RunLateHooks(float deltaTime);
    void RunPauseHooks(bool paused);
    void RunQuitHooks();

    /// Marks every root that is not kept across scenes.
    void MarkScene();
    void MarkEverything();
    /// Runs the disabled and destroyed hooks of all that is marked, and of what those hooks mark.
    void TearDownMarked();
    void FreeMarked();

private:
    friend class Component;
    friend class GameObject;

    void List(Component& component);
    void Mark(GameObject& object) { _markedObjects.push_back(&object); }
    void Mark(Component& component) { _markedComponents.push_back(&component); }
    void Reparented(GameObject& object);
    void TearDown(GameObject& object);
    void TearDown(Component& component);
    template <class Call> void RunHooks(Component::EHook hook, Call call);
    std::vector<Component*> RunningComponents() const;

    Engine& _engine;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
    std::array<std::vector<Component*>, Component::HookCount> _hooks;
    std::vector<GameObject*> _markedObjects;
    std::vector<Component*> _markedComponents;
    bool _hasTornDown = false;
};

} // namespace vexmoor
