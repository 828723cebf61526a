/*
 * Keeps _running in line with the flags and the hierarchy, and raises OnEnabled or OnDisabled only
 * when the answer changes; SetEnabled, Destroy and GameObject all go through Refresh for this.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectWorld.h"

namespace vexmoor
{

Engine& Component::GetEngine() const
{
    return _object->GetEngine();
}

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    Refresh();
}

void Component::Destroy()
{
    if (std::exchange(_removed, true))
        return;
    Refresh();
    GetEngine().World().Mark(*this);
}

void Component::Create()
{
    if (std::exchange(_created, true))
        return;
    Guarded([this] { OnCreated(); });
}

void Component::Refresh()
{
    const bool running = _created && _enabled && !_removed && _object->IsActiveInHierarchy();
    if (running == _running || (running && _object->IsDestroyed()))
        return;
    // Set before the hook, so that a SetEnabled or Destroy called inside it is compared with the
    // new state.
    _running = running;
    if (running)
        GetEngine().World().List(*this);
    Guarded([&] { running ? OnEnabled() : OnDisabled(); });
}

} // namespace vexmoor
