/*
 * Creates drop items through the factory and hands them to the mediator and sync manager with
 * Build, at free spawn points or at a given position.
 */
#include "world/dropitems/DropItemSpawner.h"

#include "world/spawnpoints/ISpawnPointProviders.h"

namespace vexmoor
{

void DropItemSpawner::CreateAndSpawnDropItems(int count)
{
    for (const SpawnPointInfo& point : _points.GetRandomFreeSpawnPoints(count, FreeSpawnPointDistance))
        SpawnStartItem(point.Position);
    // Raised once after the loop, so that listeners see the whole batch.
    _mediator.RaiseOnItemsCreated();
}

IDropItem& DropItemSpawner::CreateAndSpawnDropItem(Vector3 position, std::string_view value)
{
    IDropItem& dropItem = _factory.CreateDropCharacterItem(position, value);
    dropItem.Build(_mediator, _syncManager);
    return dropItem;
}

Vector3 DropItemSpawner::GetSpawnPosition()
{
    return _points.GetRandomFreeSpawnPoint(FreeSpawnPointDistance).Position;
}

void DropItemSpawner::SpawnStartItem(Vector3 position)
{
    IDropItem& dropItem = _factory.CreateDropStartItem();
    // Placed before Build, because from then on the item can be looked up by position.
    dropItem.SetPosition(position);
    dropItem.Build(_mediator, _syncManager);
}

} // namespace vexmoor
