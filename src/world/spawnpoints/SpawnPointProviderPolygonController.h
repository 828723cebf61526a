/*
 * Keeps its own copy of the points sent by the view, so the getters need no further events. The
 * references and spans they return look into the fields, and a new message from the view replaces
 * what is there.
 */
#pragma once

#include "world/spawnpoints/ISpawnPointProviderPolygon.h"

namespace vexmoor
{

class ICharactersStorage;
class Random;

class SpawnPointProviderPolygonController final : public ISpawnPointProviderPolygon
{
public:
    SpawnPointProviderPolygonController(ICharactersStorage& characters, Random& random)
        : _characters(characters), _random(random)
    {
    }

    void Initialize() override;
    const SpawnPointInfo& GetPlayerPoint() const override { return _playerPoint; }
    const SpawnPointInfo& GetRandomAreaPoint() override;
    const SpawnPointInfo& GetFreeStandPoint(float minDistance) override;
    std::span<const SpawnPointInfo> GetAllDropItemsPoints() const override { return _dropItemsPoints; }
    std::span<const SpawnPointInfo> GetAllAreaPoints() const override { return _areaPoints; }
    std::span<const SpawnPointInfo> GetAllStandPoints() const override { return _standPoints; }
    std::span<const WayPointsGroup> GetAllWayPointsGroups() const override { return _wayPointsGroups; }

private:
    void BinderInitialize() override;
    float DistanceToNearestLiving(const SpawnPointInfo& point) const;

    ICharactersStorage& _characters;
    Random& _random;
    // Holds its default value until the view has answered.
    SpawnPointInfo _playerPoint;
    std::vector<SpawnPointInfo> _dropItemsPoints;
    std::vector<SpawnPointInfo> _areaPoints;
    std::vector<SpawnPointInfo> _standPoints;
    // One entry for each group, with groups and pairs in the order the view reads them.
    std::vector<WayPointsGroup> _wayPointsGroups;
};

} // namespace vexmoor
