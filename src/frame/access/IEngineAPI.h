#pragma once

#include "engine/physics/Contact.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Routine.h"

#include <optional>

namespace vexmoor
{

/// Routines and physics casts for logic, which has no object of its own.
class IEngineAPI
{
public:
    virtual ~IEngineAPI() = default;

    /// Runs it on the bootstrapper's object. Leaving a scene stops every such routine.
    virtual RoutineHandle StartRoutineDelegate(Routine routine) = 0;
    virtual void StopRoutineDelegate(const RoutineHandle& routine) = 0;
    virtual void StopAllRoutines() = 0;

    virtual std::optional<RaycastHit> PhysicsRaycast(const Ray& ray, float maxDistance) = 0;
    virtual std::optional<RaycastHit> PhysicsLinecast(Vector3 start, Vector3 end,
                                                      LayerMask layers = LayerMask::DefaultCast()) = 0;
    /// Whether PhysicsLinecast would strike anything: quicker, when what it strikes does not matter.
    virtual bool PhysicsLineIsBlocked(Vector3 start, Vector3 end, LayerMask layers = LayerMask::DefaultCast()) = 0;
};

} // namespace vexmoor
