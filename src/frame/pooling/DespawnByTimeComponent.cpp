/*
 * Sets a deadline on the engine's clock and hands the object back to its pool one frame after that
 * deadline has passed.
 */
#include "frame/pooling/DespawnByTimeComponent.h"

#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectPools.h"

namespace vexmoor
{

VX_COMPONENT(DespawnByTimeComponent);

void DespawnByTimeComponent::ReadFields(FieldReader& fields)
{
    fields.Read("seconds", _secondsAtSpawn);
}

void DespawnByTimeComponent::InitDespawnByTime(float seconds)
{
    // The deadline is absolute: 2 seconds asked for at time 10 gives 12. A second call replaces
    // the first.
    _despawnTime = GetEngine().Time() + seconds;
}

void DespawnByTimeComponent::ForceDespawn()
{
    // Cleared first, so that a later update does not find the deadline passed again and start
    // another routine.
    _despawnTime.reset();
    Object().StartRoutine(DespawnNextFrame());
}

void DespawnByTimeComponent::OnEnabled()
{
    if (_secondsAtSpawn)
        InitDespawnByTime(*_secondsAtSpawn);
}

void DespawnByTimeComponent::OnUpdate(float /*deltaTime*/)
{
    if (_despawnTime && GetEngine().Time() > *_despawnTime)
        ForceDespawn();
}

Routine DespawnByTimeComponent::DespawnNextFrame()
{
    co_await NextFrame();
    GetEngine().Pools().Despawn(Object());
}

} // namespace vexmoor
