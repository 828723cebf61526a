/*
 * Places one new standard barrel on each free spawn point it is given, then announces the whole
 * batch once.
 */
#pragma once

#include "world/barrels/IBarrels.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

namespace vexmoor
{

class BarrelsSpawner final : public IBarrelsSpawner
{
public:
    BarrelsSpawner(IBarrelsFactory& factory, ISpawnPointProviderBarrels& points, IBarrelsStorage& storage)
        : _factory(factory), _points(points), _storage(storage)
    {
    }

    void CreateAndSpawnBarrels(int count) override
    {
        for (const SpawnPointInfo& point : _points.GetRandomFreeSpawnPoints(count, FreeSpawnPointDistance))
            _factory.CreateBarrelStart().SetPosition(point.Position);
        // Raised after the loop, so listeners find the barrels already placed, and raised even if
        // no point was free.
        _storage.RaiseOnBarrelsCreated();
    }

private:
    IBarrelsFactory& _factory;
    ISpawnPointProviderBarrels& _points;
    IBarrelsStorage& _storage;
};

} // namespace vexmoor
