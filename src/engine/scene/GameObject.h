#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace vexmoor
{

/// Whether a search looks into objects that are not active.
enum class EInactive
{
    Skip,
    Include
};

/// What stays as it is when an object gets another parent.
enum class EKeep
{
    WorldPose,
    LocalPose
};

/// A thing in the scene: a name, a pose, ordered children and components. The engine makes and owns it; anything
/// that may outlive it holds it by Handle.
class GameObject final : public Tracked
{
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& GetEngine() const { return _engine; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    ELayer Layer() const { return _layer; }
    void SetLayer(ELayer layer) { _layer = layer; }
    /// The names from the root down to this object, for messages.
    std::string Path() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Marks it and its children to be destroyed at the end of the frame; they get no more per-frame hooks.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }
    /// Lets an object without a parent survive scene loads.
    void KeepAcrossScenes() { _keptAcrossScenes = true; }

    // Hierarchy

    GameObject* Parent() const { return _parent; }
    /// Copy the list before changing parents while walking it.
    std::span<GameObject* const> Children() const { return _children; }
    /// Makes it the last child; null makes it a root.
    void SetParent(GameObject* parent, EKeep keep = EKeep::WorldPose);
    size_t SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(size_t index);
    /// Whether it is that object or lies below it.
    bool IsWithin(const GameObject& ancestor) const;
    /// A descendant by name, active or not, depth first; in "A/B", B is searched below A.
    GameObject* Find(std::string_view path) const;

    // Pose. Scale is kept per axis, without shear.

    Vector3 LocalPosition() const { return _local.Position; }
    Quaternion LocalRotation() const { return _local.Rotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(_local.Rotation); }
    Vector3 LocalScale() const { return _local.Scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return World().Position; }
    Quaternion Rotation() const { return World().Rotation; }
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    Vector3 WorldScale() const { return World().Scale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vector3 point) { SetRotation(LookRotation(point - Position())); }

    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Matrix4 WorldMatrix() const;
    /// Differs from its last reading whenever the world pose may have changed since.
    uint32_t PoseVersion() const
    {
        World();
        return _poseVersion;
    }

    /// From now on its components get the moved and reparented hooks.
    void WatchPose() { _poseIsWatched = true; }

    // Components. T may be any base or interface of a component.

    template <class T, class... Args> T& AddComponent(Args&&... args)
    {
        auto* component = new T(std::forward<Args>(args)...);
        Add(std::unique_ptr<Component>(component));
        return *component;
    }

    /// For pooled objects, on which added components must not pile up.
    template <class T> T& GetOrAddComponent()
    {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    template <class T> T* GetComponent() const { return static_cast<T*>(FindComponent(&Cast<T>)); }

    /// Throws an error that names the object and the type when there is none.
    template <class T> T& RequireComponent() const
    {
        T* component = GetComponent<T>();
        if (!component)
            ThrowMissingComponent(typeid(T));
        return *component;
    }

    /// The first on this object or below it, depth first. The object itself is searched even when inactive.
    template <class T> T* GetComponentInChildren(EInactive inactive = EInactive::Skip) const
    {
        return static_cast<T*>(FindComponentInChildren(&Cast<T>, inactive));
    }

    template <class T> std::vector<T*> GetComponentsInChildren(EInactive inactive = EInactive::Skip) const
    {
        std::vector<void*> found;
        CollectComponents(&Cast<T>, inactive, found);
        std::vector<T*> components;
        for (void* component : found)
            components.push_back(static_cast<T*>(component));
        return components;
    }

    /// The nearest on this object or above it.
    template <class T> T* GetComponentInParent() const
    {
        for (const GameObject* object = this; object; object = object->_parent)
            if (T* component = object->GetComponent<T>())
                return component;
        return nullptr;
    }

    /// Calls `hook` for each active and enabled component, unless the object is marked for destruction.
    /// An exception ends only that call.
    void Notify(const std::function<void(Component&)>& hook);

    // Routines

    /// Runs it at once up to its first wait. It stops when this object is deactivated, and does not start on an
    /// inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

private:
    friend class ObjectWorld;
    friend class TreeBuilder;

    struct Pose
    {
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale{1};
    };
    using Caster = void* (*)(Component&);

    template <class T> static void* Cast(Component& component)
    {
        // Nothing derives from a final class, so only that very type matches: told without a walk up the class tree.
        if constexpr (std::is_final_v<T>)
            return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }

    const Pose& World() const
    {
        if (_worldIsStale)
            UpdateWorld();
        return _world;
    }
    void UpdateWorld() const;
    void InvalidateWorld();
    void ReportReparented();

    std::vector<GameObject*>& Siblings() const;
    void RefreshActive();
    void PropagateActive(std::vector<GameObject*>& changed);
    void RefreshComponents();
    void MarkDestroyed();

    void Add(std::unique_ptr<Component> component);
    void* FindComponent(Caster cast) const;
    void* FindComponentInChildren(Caster cast, EInactive inactive) const;
    void CollectComponents(Caster cast, EInactive inactive, std::vector<void*>& found) const;
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    Engine& _engine;
    std::string _name;
    std::string _tag;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Pose _local;
    mutable Pose _world;
    uint32_t _poseVersion = 0;
    mutable bool _worldIsStale = true;
    ELayer _layer = ELayer::Default;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    bool _keptAcrossScenes = false;
    bool _hasRoutines = false;
    bool _poseIsWatched = false;
};

} // namespace vexmoor
