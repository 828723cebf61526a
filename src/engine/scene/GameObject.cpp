/*
 * Implements the object tree: parents and siblings, active state, poses, components and routines.
 * Each object stores its local pose and derives the world pose from its parent on demand; a setter
 * only marks the object and everything below it stale. Active state is pushed down the tree in the
 * same way, but at once, and the affected components are refreshed afterwards. Destroying only
 * sets flags and hands the object to ObjectWorld, so pointers to it stay usable until the marked
 * objects are freed.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectWorld.h"
#include "engine/scene/Scheduler.h"

#include <glm/gtc/quaternion.hpp>

namespace vexmoor
{

namespace
{

/// A flattened axis has no inverse; it reads as zero.
Vector3 Unscale(Vector3 value, Vector3 scale)
{
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

} // namespace

GameObject::GameObject(Engine& engine, std::string name) : _engine(engine), _name(std::move(name)) {}

// Newest first, so a component's destructor runs while those added before it still exist.
GameObject::~GameObject()
{
    while (!_components.empty())
        _components.pop_back();
}

std::string GameObject::Path() const
{
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void GameObject::SetActive(bool active)
{
    _activeSelf = active;
    RefreshActive();
}

void GameObject::RefreshActive()
{
    // All flags first: a hook may look at, or move, any object below this one.
    std::vector<GameObject*> changed;
    PropagateActive(changed);
    for (GameObject* object : changed)
        object->RefreshComponents();
}

// Relies on the parent's flag being up to date, hence the walk from the top down. It stops where
// nothing changes: a child switched off by itself stays inactive when its parent is activated, and
// so does all below it.
void GameObject::PropagateActive(std::vector<GameObject*>& changed)
{
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy)
        return;
    _activeInHierarchy = active;
    if (!active)
        StopAllRoutines();
    if (!_components.empty())
        changed.push_back(this);
    for (GameObject* child : _children)
        child->PropagateActive(changed);
}

void GameObject::RefreshComponents()
{
    // By index and with the count fixed, because a hook may add a component and so move the
    // vector's storage. Add refreshes the newcomer itself.
    for (size_t i = 0, count = _components.size(); i < count; ++i)
        _components[i]->Refresh();
}

void GameObject::Destroy()
{
    if (_destroyed)
        return;
    MarkDestroyed();
    _engine.World().Mark(*this);
}

// Marks the whole subtree at once, so that no component in it can be enabled again and no routine
// started before it is freed.
void GameObject::MarkDestroyed()
{
    _destroyed = true;
    StopAllRoutines();
    for (GameObject* child : _children)
        child->MarkDestroyed();
}

std::vector<GameObject*>& GameObject::Siblings() const
{
    return _parent ? _parent->_children : _engine.World()._roots;
}

void GameObject::SetParent(GameObject* parent, EKeep keep)
{
    if (parent == _parent)
        return;
    if (parent && parent->IsWithin(*this))
        throw std::logic_error("Error. " + Path() + " cannot become a child of itself.");

    // Copied before _parent changes, since the world pose is derived from the parent.
    const Pose world = World();
    auto& siblings = Siblings();
    // Searches from the back, which is quick for recently added children. The base of a reverse
    // iterator lies one past its element, hence std::prev.
    siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), this).base()));
    _parent = parent;
    Siblings().push_back(this);
    InvalidateWorld();
    if (keep == EKeep::WorldPose)
    {
        SetPosition(world.Position);
        SetRotation(world.Rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
        SetLocalScale(parent ? Unscale(world.Scale, parent->WorldScale()) : world.Scale);
    }
    // Hooks come after the lists and the pose are settled. RefreshActive is last, as the new
    // parent may switch the object on or off.
    _engine.World().Reparented(*this);
    ReportReparented();
    RefreshActive();
}

size_t GameObject::SiblingIndex() const
{
    return static_cast<size_t>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

// The index counts after removal: in A, B, C, moving A to 1 gives B, A, C. Anything too large
// means the end.
void GameObject::SetSiblingIndex(size_t index)
{
    auto& siblings = Siblings();
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), this);
}

bool GameObject::IsWithin(const GameObject& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

GameObject* GameObject::Find(std::string_view path) const
{
    return FindByPath(_children, path, EInactive::Include);
}

void GameObject::SetLocalPosition(Vector3 position)
{
    _local.Position = position;
    InvalidateWorld();
}

void GameObject::SetLocalRotation(Quaternion rotation)
{
    _local.Rotation = rotation;
    InvalidateWorld();
}

void GameObject::SetLocalScale(Vector3 scale)
{
    _local.Scale = scale;
    InvalidateWorld();
}

void GameObject::SetPosition(Vector3 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quaternion rotation)
{
    // Normalised, or turning by a little every frame would let the error grow.
    SetLocalRotation(glm::normalize(_parent ? Inverse(_parent->Rotation()) * rotation : rotation));
}

// Scales, rotates, then moves; InverseTransformPoint undoes this in reverse. At x = 10 with scale
// 2 and no rotation, local x = 1 becomes 12, and 12 becomes 1 again.
Vector3 GameObject::TransformPoint(Vector3 local) const
{
    const Pose& world = World();
    return world.Position + world.Rotation * (world.Scale * local);
}

Vector3 GameObject::InverseTransformPoint(Vector3 world) const
{
    return Unscale(Inverse(Rotation()) * (world - Position()), WorldScale());
}

Matrix4 GameObject::WorldMatrix() const
{
    const Pose& world = World();
    const glm::mat3 axes = glm::mat3_cast(world.Rotation);
    return {Vector4(axes[0] * world.Scale.x, 0), Vector4(axes[1] * world.Scale.y, 0),
            Vector4(axes[2] * world.Scale.z, 0), Vector4(world.Position, 1)};
}

// Reading the parent's world pose brings it up to date too, so a fresh object has only fresh
// ancestors. InvalidateWorld depends on this when it stops at a stale object.
void GameObject::UpdateWorld() const
{
    if (!_parent)
        _world = _local;
    else
    {
        const Pose& parent = _parent->World();
        _world = {parent.Position + parent.Rotation * (parent.Scale * _local.Position),
                  parent.Rotation * _local.Rotation, parent.Scale * _local.Scale};
    }
    _worldIsStale = false;
}

void GameObject::InvalidateWorld()
{
    // Below a stale object everything is stale already.
    if (std::exchange(_worldIsStale, true))
        return;
    // Counts once per change after a read: several setters in a row raise OnMoved once.
    ++_poseVersion;
    if (_poseIsWatched)
        for (const auto& component : _components)
            component->OnMoved();
    for (GameObject* child : _children)
        if (!child->_worldIsStale)
            child->InvalidateWorld();
}

void GameObject::ReportReparented()
{
    if (_poseIsWatched)
        for (const auto& component : _components)
            component->OnReparented();
    for (GameObject* child : _children)
        child->ReportReparented();
}

void GameObject::Add(std::unique_ptr<Component> component)
{
    // Refers to the component, not to its slot in the vector, so it stays valid if OnCreated adds
    // more components.
    Component& added = *_components.emplace_back(std::move(component));
    // Must precede Create, whose hook may call Object() or GetEngine().
    added._object = this;
    added.Create();
    added.Refresh();
}

void* GameObject::FindComponent(Caster cast) const
{
    // A removed component stays in the list until it is freed, so it has to be skipped here.
    for (const auto& component : _components)
        if (void* found = component->_removed ? nullptr : cast(*component))
            return found;
    return nullptr;
}

// Depth first, starting with this object, whose own active flag is not checked; `inactive` applies
// to the children.
void* GameObject::FindComponentInChildren(Caster cast, EInactive inactive) const
{
    if (void* found = FindComponent(cast))
        return found;
    for (const GameObject* child : _children)
        if (child->_activeSelf || inactive == EInactive::Include)
            if (void* found = child->FindComponentInChildren(cast, inactive))
                return found;
    return nullptr;
}

void GameObject::CollectComponents(Caster cast, EInactive inactive, std::vector<void*>& found) const
{
    for (const auto& component : _components)
        if (void* match = component->_removed ? nullptr : cast(*component))
            found.push_back(match);
    for (const GameObject* child : _children)
        if (child->_activeSelf || inactive == EInactive::Include)
            child->CollectComponents(cast, inactive, found);
}

void GameObject::ThrowMissingComponent(const std::type_info& type) const
{
    throw std::logic_error(fmt::format("Error. {} has no {}.", Path(), TypeName(type)));
}

void GameObject::Notify(const std::function<void(Component&)>& hook)
{
    // _destroyed is tested before each call, because a hook may destroy this object and the
    // remaining components should then hear nothing.
    for (size_t i = 0, count = _components.size(); i < count && !_destroyed; ++i)
        if (_components[i]->_running)
            Guarded([&] { hook(*_components[i]); });
}

// An inactive or destroyed object gets an empty handle and the routine is dropped. _hasRoutines
// spares StopAllRoutines a call to the scheduler for objects that never started one.
RoutineHandle GameObject::StartRoutine(Routine routine)
{
    if (!_activeInHierarchy || _destroyed)
        return {};
    _hasRoutines = true;
    return _engine._scheduler->Start(std::move(routine), *this);
}

void GameObject::StopAllRoutines()
{
    if (std::exchange(_hasRoutines, false))
        _engine._scheduler->StopAll(*this);
}

} // namespace vexmoor
