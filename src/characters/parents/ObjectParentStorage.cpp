/*
 * Keeps named scene objects that serve as parents for others, so that a group can be cleared by
 * its name. A parent is created once per name, looked up on attach, and destroyed after its
 * children have gone to the pool.
 */
#include "characters/parents/ObjectParentStorage.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "frame/pooling/IPoolWrapper.h"

namespace vexmoor
{

GameObject& ObjectParentStorage::CreateParentObject(std::string_view name)
{
    if (GameObject* existing = GetParentObject(name))
    {
        Log::Warning("Warning. object {} - created. Skip create", name);
        return *existing;
    }
    GameObject& parent = _engine.CreateObject(std::string(name));
    _parents[std::string(name)] = parent;
    return parent;
}

GameObject* ObjectParentStorage::GetParentObject(std::string_view name) const
{
    const auto found = _parents.find(name);
    // An entry whose handle gives null counts as missing, so the name can be created again.
    return found == _parents.end() ? nullptr : found->second.Get();
}

void ObjectParentStorage::AttachObject(std::string_view parentName, GameObject& object)
{
    GameObject* parent = GetParentObject(parentName);
    if (!parent)
        Log::Error("Error. Parent object {} - not create. Set null parent.", parentName);
    object.SetParent(parent);
}

void ObjectParentStorage::DestroyObject(std::string_view name)
{
    if (GameObject* parent = GetParentObject(name))
    {
        // Copied, because despawning may take a child out of the list being walked.
        for (GameObject* child : std::vector(parent->Children().begin(), parent->Children().end()))
            _pool.Despawn(*child);
        parent->Destroy();
    }
    // Runs for a null handle too, which is what lets the loop in DestroyAll end.
    _parents.erase(std::string(name));
}

void ObjectParentStorage::DestroyAll()
{
    while (!_parents.empty())
        DestroyObject(_parents.begin()->first);
}

} // namespace vexmoor
