#pragma once

#include "engine/core/Handle.h"

#include <cstdint>

namespace vexmoor
{

class Collider;
class Engine;
class FieldReader;
class GameObject;
struct Contact;

/// One behaviour of a GameObject. Override the hooks you need: an exception ends only the hook it came from.
/// Object() and GetEngine() work from ReadFields on, not in the constructor.
class Component : public Tracked
{
public:
    ~Component() override = default;

    GameObject& Object() const { return *_object; }
    Engine& GetEngine() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Whether it is enabled and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _running; }
    /// Takes it off its object: it is disabled at once and freed at the end of the frame.
    void Destroy();

    /// Sets the fields from an object tree. The whole tree exists by then, but no created hook of it has run.
    virtual void ReadFields(FieldReader& /*fields*/) {}

    // Raised by the physics on the components of both objects.
    virtual void OnContact(const Contact& /*contact*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    /// Inside the call that adds it, also on an inactive object.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    /// Once, before its first fixed, per-frame or late hook.
    virtual void OnStart() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// At the end of the frame, after OnDisabled, while everything destroyed with it is still there.
    virtual void OnDestroyed() {}
    /// True puts its hooks ahead of all others in every frame.
    virtual bool RunsFirst() const { return false; }
    /// False holds back its fixed, per-frame and late hooks.
    virtual bool WantsFrames() const { return true; }

private:
    friend class GameObject;
    friend class ObjectWorld;
    friend class TreeBuilder;

    enum EHook : uint8_t
    {
        Start,
        Fixed,
        Update,
        Late,
        HookCount
    };

    // These three run only while it is active and enabled. The versions here take the component off that hook's
    // list, so the thousands that override none cost nothing per frame.
    virtual void OnFixedUpdate(float /*step*/) { _unusedHooks |= 1 << Fixed; }
    virtual void OnUpdate(float /*deltaTime*/) { _unusedHooks |= 1 << Update; }
    virtual void OnLateUpdate(float /*deltaTime*/) { _unusedHooks |= 1 << Late; }

    // These two need GameObject::WatchPose. They run inside the setter, so they may only take note.
    /// The world pose has changed for the first time since it was last read.
    virtual void OnMoved() {}
    /// The object, or one above it, has another parent.
    virtual void OnReparented() {}

    void Create();
    /// Raises the enabled or disabled hook if the state calls for it.
    void Refresh();

    GameObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _removed = false;
    uint8_t _unusedHooks = 0;
    uint8_t _listedHooks = 0;
};

} // namespace vexmoor
