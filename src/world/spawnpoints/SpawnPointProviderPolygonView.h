/*
 * Defines the view of the training range and the structures that hold its bots' routes, described
 * to Boost so that generic code can go through their members by name.
 */
#pragma once

#include "frame/binder/View.h"
#include "world/spawnpoints/ISpawnPointProviderPolygon.h"

#include <boost/describe/class.hpp>

namespace vexmoor
{

struct SpawnPointsForWayPair
{
    Handle<GameObject> StartPoint;
    Handle<GameObject> FinishPoint;
};
// A new member must be listed here too, or code that relies on the description will not see it.
BOOST_DESCRIBE_STRUCT(SpawnPointsForWayPair, (), (StartPoint, FinishPoint))

struct BotsGroupWayPoints
{
    std::vector<SpawnPointsForWayPair> SpawnPointsPairs;
};
BOOST_DESCRIBE_STRUCT(BotsGroupWayPoints, (), (SpawnPointsPairs))

class SpawnPointProviderPolygonView final : public View<ESpawnPointProviderPolygonLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void SendPoints();

    Handle<GameObject> _spawnPointForPlayer;
    Handle<GameObject> _spawnPointsDropItemsParent;
    Handle<GameObject> _spawnPointsAreaParent;
    Handle<GameObject> _spawnPointsStandParent;
    std::vector<BotsGroupWayPoints> _spawnPointsGroupsForWay;
};

} // namespace vexmoor
