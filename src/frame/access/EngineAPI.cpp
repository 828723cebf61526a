/*
 * Passes routines to one host object and physics casts to the Physics service of the engine that
 * host belongs to. The host is kept as a Handle, which goes empty once the object is destroyed.
 */
#include "frame/access/EngineAPI.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

EngineAPI::EngineAPI(GameObject& routineHost) : _routineHost(routineHost) {}

RoutineHandle EngineAPI::StartRoutineDelegate(Routine routine)
{
    return _routineHost->StartRoutine(std::move(routine));
}

void EngineAPI::StopAllRoutines()
{
    // With the host gone there is nothing left to stop, so the call does nothing.
    if (_routineHost)
        _routineHost->StopAllRoutines();
}

std::optional<RaycastHit> EngineAPI::PhysicsRaycast(const Ray& ray, float maxDistance)
{
    return _routineHost->GetEngine().Get<Physics>().Raycast(ray, maxDistance);
}

std::optional<RaycastHit> EngineAPI::PhysicsLinecast(Vector3 start, Vector3 end, LayerMask layers)
{
    return _routineHost->GetEngine().Get<Physics>().Linecast(start, end, layers);
}

bool EngineAPI::PhysicsLineIsBlocked(Vector3 start, Vector3 end, LayerMask layers)
{
    return _routineHost->GetEngine().Get<Physics>().IsLineBlocked(start, end, layers);
}

} // namespace vexmoor
