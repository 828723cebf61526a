#pragma once

#include "contracts/world/SpawnPointInfo.h"
#include "frame/binder/Binder.h"

#include <span>
#include <utility>
#include <vector>

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(ESpawnPointProviderPolygonLogicUnit, GetPoints, SendPlayerPointFromView,
                        SendDropItemsPointsFromView, SendAreaPointsFromView, SendStandPointsFromView,
                        SendWayGroupsPointsFromView)

/// A start and a finish for each bot of a group that walks together.
using WayPointsGroup = std::vector<std::pair<SpawnPointInfo, SpawnPointInfo>>;

/// The points of the training range, all in the order of the scene.
class ISpawnPointProviderPolygon : public ILogic<ESpawnPointProviderPolygonLogicUnit>
{
public:
    virtual void Initialize() = 0;
    virtual const SpawnPointInfo& GetPlayerPoint() const = 0;
    virtual const SpawnPointInfo& GetRandomAreaPoint() = 0;
    /// One with no living character nearer than `minDistance`, or else the one with the most room.
    virtual const SpawnPointInfo& GetFreeStandPoint(float minDistance) = 0;
    /// One for each weapon type.
    virtual std::span<const SpawnPointInfo> GetAllDropItemsPoints() const = 0;
    virtual std::span<const SpawnPointInfo> GetAllAreaPoints() const = 0;
    virtual std::span<const SpawnPointInfo> GetAllStandPoints() const = 0;
    virtual std::span<const WayPointsGroup> GetAllWayPointsGroups() const = 0;
};

} // namespace vexmoor
