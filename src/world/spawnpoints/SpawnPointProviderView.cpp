/*
 * Answers each request of a provider with the points read from the scene at that moment.
 */
#include "world/spawnpoints/SpawnPointProviderView.h"

#include "engine/scene/ComponentFields.h"
#include "world/spawnpoints/SpawnPoints.h"

namespace vexmoor
{

VX_COMPONENT(SpawnPointProviderView);

void SpawnPointProviderView::ReadFields(FieldReader& fields)
{
    // May be absent: the listener below then starts from the view's own object.
    fields.Read("spawnPointsParent", _spawnPointsParent);
}

void SpawnPointProviderView::BinderInitialize()
{
    using Unit = ESpawnPointProviderLogicUnit;
    _binder.AddListenerObject(Unit::GetSpawnPoints, [this] {
        _binder.InvokeEvent(Unit::GetSpawnPointsFromView,
                            PointsBelow(_spawnPointsParent ? *_spawnPointsParent : Object()));
    });
}

} // namespace vexmoor
