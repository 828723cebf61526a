/*
 * Joins spawn points, factory, mediator and sync manager into one way of putting drop items into
 * the world, singly or in batches.
 */
#pragma once

#include "world/dropitems/IDropItems.h"

namespace vexmoor
{

class ISpawnPointProviderDropItem;

class DropItemSpawner final : public IDropItemSpawner
{
public:
    DropItemSpawner(ISpawnPointProviderDropItem& points, IDropItemFactory& factory, IDropItemMediator& mediator,
                    IDropItemSyncManager& syncManager)
        : _points(points), _factory(factory), _mediator(mediator), _syncManager(syncManager)
    {
    }

    void CreateAndSpawnDropItems(int count) override;
    // Does not raise OnItemsCreated, unlike the batch version.
    void CreateAndSpawnDropItem() override { SpawnStartItem(GetSpawnPosition()); }
    IDropItem& CreateAndSpawnDropItem(Vector3 position, std::string_view value) override;
    Vector3 GetSpawnPosition() override;

private:
    void SpawnStartItem(Vector3 position);

    // These four are held by reference, so they must outlive the spawner.
    ISpawnPointProviderDropItem& _points;
    IDropItemFactory& _factory;
    IDropItemMediator& _mediator;
    IDropItemSyncManager& _syncManager;
};

} // namespace vexmoor
