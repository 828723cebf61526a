/*
 * Answers a request for points by reading the markers in the scene and sending them in five
 * messages, one for each kind. The markers are read anew on each request, so the positions are
 * those of that moment.
 */
#include "world/spawnpoints/SpawnPointProviderPolygonView.h"

#include "engine/scene/ComponentFields.h"
#include "world/spawnpoints/SpawnPoints.h"

namespace vexmoor
{

VX_COMPONENT(SpawnPointProviderPolygonView);

using Unit = ESpawnPointProviderPolygonLogicUnit;

void SpawnPointProviderPolygonView::ReadFields(FieldReader& fields)
{
    // All five are required, since SendPoints uses them without a fallback.
    fields.Require("spawnPointForPlayer", _spawnPointForPlayer)
        .Require("spawnPointsDropItemsParent", _spawnPointsDropItemsParent)
        .Require("spawnPointsAreaParent", _spawnPointsAreaParent)
        .Require("spawnPointsStandParent", _spawnPointsStandParent)
        .Require("spawnPointsGroupsForWay", _spawnPointsGroupsForWay);
}

void SpawnPointProviderPolygonView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::GetPoints, this, &SpawnPointProviderPolygonView::SendPoints);
}

void SpawnPointProviderPolygonView::SendPoints()
{
    std::vector<WayPointsGroup> wayGroups;
    for (const BotsGroupWayPoints& group : _spawnPointsGroupsForWay)
    {
        // An empty group still gets its entry, so the groups keep their places in the list. The
        // reference holds because `wayGroups` does not grow until the pairs are in.
        WayPointsGroup& ways = wayGroups.emplace_back();
        for (const SpawnPointsForWayPair& pair : group.SpawnPointsPairs)
            ways.emplace_back(PointAt(*pair.StartPoint), PointAt(*pair.FinishPoint));
    }
    _binder.InvokeEvent(Unit::SendPlayerPointFromView, PointAt(*_spawnPointForPlayer));
    // The parents only hold the markers and are not sent themselves.
    _binder.InvokeEvent(Unit::SendDropItemsPointsFromView, PointsBelow(*_spawnPointsDropItemsParent));
    _binder.InvokeEvent(Unit::SendAreaPointsFromView, PointsBelow(*_spawnPointsAreaParent));
    _binder.InvokeEvent(Unit::SendStandPointsFromView, PointsBelow(*_spawnPointsStandParent));
    _binder.InvokeEvent(Unit::SendWayGroupsPointsFromView, wayGroups);
}

} // namespace vexmoor
