/*
 * Owns the scene's objects, calls the hooks of their components and takes destroyed objects apart.
 * Each per-frame hook has its own list of components, and the bits in _listedHooks and
 * _unusedHooks tell which lists a component is in or has no use for. Start hooks run ahead of each
 * frame pass. Destruction goes in steps: objects are marked, TearDownMarked runs their closing
 * hooks while all of them still exist, and FreeMarked then drops the pointers and deletes.
 */
#include "engine/scene/ObjectWorld.h"

#include "engine/core/Log.h"

namespace vexmoor
{

GameObject* FindByPath(std::span<GameObject* const> objects, std::string_view path, EInactive inactive)
{
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (GameObject* object : objects)
    {
        // Passing over an inactive object also passes over everything below it.
        if (!object->IsActiveSelf() && inactive == EInactive::Skip)
            continue;
        GameObject* found = nullptr;
        if (object->Name() == name)
            found = name == path ? object : FindByPath(object->Children(), path.substr(slash + 1), inactive);
        // Either the name differs or the rest of the path was not below this object, so the whole
        // path is tried further down. A deep match under the first object comes before a shallow
        // one under the second.
        if (!found)
            found = FindByPath(object->Children(), path, inactive);
        if (found)
            return found;
    }
    return nullptr;
}

GameObject& ObjectWorld::Create(std::string name, GameObject* parent)
{
    GameObject& object = *_objects.emplace_back(std::make_unique<GameObject>(_engine, std::move(name)));
    object._parent = parent;
    // A new object takes over its parent's state, so one made below an inactive or destroyed
    // parent is inactive or destroyed from the start.
    object._activeInHierarchy = !parent || parent->_activeInHierarchy;
    object._destroyed = parent && parent->_destroyed;
    object.Siblings().push_back(&object);
    return object;
}

void ObjectWorld::Reparented(GameObject& object)
{
    // A marked object stays marked wherever it goes, and one that joins a marked parent goes with it.
    if (object._destroyed || (object._parent && object._parent->_destroyed))
    {
        object.MarkDestroyed();
        Mark(object);
    }
}

void ObjectWorld::List(Component& component)
{
    // Hook 2 has the bit 1 << 2 = 4. A component already listed for a hook is not added again, so
    // it gets one call per pass; the type of the bits leaves room for eight hooks.
    for (size_t hook = 0; hook < _hooks.size(); ++hook)
        if (const auto bit = static_cast<uint8_t>(1 << hook);
            !((component._listedHooks | component._unusedHooks) & bit))
        {
            component._listedHooks |= bit;
            _hooks[hook].push_back(&component);
        }
}

template <class Call> void ObjectWorld::RunHooks(Component::EHook hook, Call call)
{
    auto& list = _hooks[hook];
    const auto bit = static_cast<uint8_t>(1 << hook);
    const auto isDue = [&](const Component& component) {
        return component._running && !component._object->_destroyed && !(component._unusedHooks & bit);
    };
    // The start bit among the unused hooks means that the start hook has run or is not needed.
    // Until then a component gets no frame hooks.
    const auto takesFrames = [](const Component& component) {
        return (component._unusedHooks & 1 << Component::Start) && component.WantsFrames();
    };
    // What a start hook enables starts in the same pass; the other hooks leave newcomers until they have started.
    const size_t count = list.size();
    // Walked by index because a hook may add to the list and move its storage. Whether a component
    // is due is asked right before its call, so one stopped earlier in the pass is left out.
    for (size_t i = 0; i < (hook == Component::Start ? list.size() : count); ++i)
        if (Component& component = *list[i]; isDue(component) && (hook == Component::Start || takesFrames(component)))
            Guarded([&] { call(component); });

    // Clearing the bit lets List add the component again later. One that merely waits for its
    // start or wants no frames is still due and keeps its place.
    std::erase_if(list, [&](Component* component) {
        if (isDue(*component))
            return false;
        component->_listedHooks &= ~bit;
        return true;
    });
}

void ObjectWorld::RunStartHooks()
{
    RunHooks(Component::Start, [this](Component& component) {
        // Set before the call, so a start hook that throws is not run a second time.
        component._unusedHooks |= 1 << Component::Start;
        // Moves those that run first to the front and keeps the order otherwise. The start list,
        // which is being walked right now, is not touched.
        if (component.RunsFirst())
            for (const auto hook : {Component::Fixed, Component::Update, Component::Late})
                std::ranges::stable_partition(_hooks[hook], [](const Component* each) { return each->RunsFirst(); });
        component.OnStart();
    });
}

void ObjectWorld::RunFixedHooks(float step)
{
    RunStartHooks();
    RunHooks(Component::Fixed, [step](Component& component) { component.OnFixedUpdate(step); });
}

void ObjectWorld::RunUpdateHooks(float deltaTime)
{
    RunStartHooks();
    RunHooks(Component::Update, [deltaTime](Component& component) { component.OnUpdate(deltaTime); });
}

void ObjectWorld::RunLateHooks(float deltaTime)
{
    RunStartHooks();
    RunHooks(Component::Late, [deltaTime](Component& component) { component.OnLateUpdate(deltaTime); });
}

std::vector<Component*> ObjectWorld::RunningComponents() const
{
    // Returns a copy, so hooks may add objects or components while the caller walks it.
    std::vector<Component*> components;
    for (const auto& object : _objects)
        for (const auto& component : object->_components)
            if (component->_running && !object->_destroyed)
                components.push_back(component.get());
    std::ranges::stable_partition(components, [](const Component* each) { return each->RunsFirst(); });
    return components;
}

void ObjectWorld::RunPauseHooks(bool paused)
{
    for (Component* component : RunningComponents())
        Guarded([&] { component->OnPause(paused); });
}

void ObjectWorld::RunQuitHooks()
{
    for (Component* component : RunningComponents())
        Guarded([&] { component->OnQuit(); });
}

void ObjectWorld::MarkScene()
{
    // Only the flag on a root counts; a kept object below another parent goes with that parent's
    // root.
    for (GameObject* root : _roots)
        if (!root->_keptAcrossScenes)
            root->Destroy();
}

void ObjectWorld::MarkEverything()
{
    for (GameObject* root : _roots)
        root->Destroy();
}

void ObjectWorld::TearDownMarked()
{
    // Closing hooks may mark more, which lands in the emptied lists and is handled in the next
    // round.
    while (!_markedObjects.empty() || !_markedComponents.empty())
    {
        _hasTornDown = true;
        for (Component* component : std::exchange(_markedComponents, {}))
            TearDown(*component);
        for (GameObject* object : std::exchange(_markedObjects, {}))
            TearDown(*object);
    }
}

void ObjectWorld::TearDown(GameObject& object)
{
    for (size_t i = 0; i < object._components.size(); ++i) // NOLINT(modernize-loop-convert): hooks may add more.
        TearDown(*object._components[i]);
    // Walks a copy, since a hook may give children another parent. Components of an object are
    // torn down before its children.
    for (GameObject* child : std::vector(object._children))
        TearDown(*child);
}

void ObjectWorld::TearDown(Component& component)
{
    // The flags are cleared before the calls, so an object reached twice, by its own mark and
    // through its parent, gets each hook once. One that was never created gets no OnDestroyed.
    if (std::exchange(component._running, false))
        Guarded([&] { component.OnDisabled(); });
    if (std::exchange(component._created, false))
        Guarded([&] { component.OnDestroyed(); });
}

void ObjectWorld::FreeMarked()
{
    TearDownMarked();
    // Skips the sweep over all objects in frames where nothing was torn down.
    if (!std::exchange(_hasTornDown, false))
        return;

    const auto isGone = [](const Component* component) {
        return component->_removed || component->_object->_destroyed;
    };
    // The plain pointers in hook lists, roots and children must go before the objects they point
    // to are deleted.
    for (auto& list : _hooks)
        std::erase_if(list, isGone);
    std::erase_if(_roots, [](const GameObject* root) { return root->_destroyed; });

    // Every handle expires before the first destructor runs, so no destructor meets a half-freed neighbour.
    for (const auto& object : _objects)
    {
        if (object->_destroyed)
            object->EndLifetime();
        std::erase_if(object->_children, [](const GameObject* child) { return child->_destroyed; });
        for (const auto& component : object->_components)
            if (isGone(component.get()))
                component->EndLifetime();
    }
    // Deletes single components taken off objects that live on; the destroyed objects follow with
    // all of theirs.
    for (const auto& object : _objects)
        std::erase_if(object->_components, [](const auto& component) { return component->_removed; });
    std::erase_if(_objects, [](const auto& object) { return object->_destroyed; });
}

} // namespace vexmoor
