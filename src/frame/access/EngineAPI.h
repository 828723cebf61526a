/*
 * Implements IEngineAPI on top of a game object that runs the routines and leads to the engine for
 * the casts.
 */
#pragma once

#include "frame/access/IEngineAPI.h"

namespace vexmoor
{

class GameObject;

class EngineAPI final : public IEngineAPI
{
public:
    /// `routineHost` has to survive scene loads.
    explicit EngineAPI(GameObject& routineHost);

    RoutineHandle StartRoutineDelegate(Routine routine) override;
    void StopRoutineDelegate(const RoutineHandle& routine) override { routine.Stop(); }
    void StopAllRoutines() override;

    std::optional<RaycastHit> PhysicsRaycast(const Ray& ray, float maxDistance) override;
    // The default layers are declared in IEngineAPI only: a call through this class has to name
    // the mask.
    std::optional<RaycastHit> PhysicsLinecast(Vector3 start, Vector3 end, LayerMask layers) override;
    bool PhysicsLineIsBlocked(Vector3 start, Vector3 end, LayerMask layers) override;

private:
    Handle<GameObject> _routineHost;
};

} // namespace vexmoor
