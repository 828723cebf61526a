#pragma once

#include "engine/core/Math.h"

#include <span>

namespace vexmoor
{

class ICharacter;
class IDropItemMediator;
class IDropItemSpawner;
class IDropItemSyncManager;
class IInventoryItemData;

/// Puts items on the ground.
class LootDropper
{
public:
    /// Without a sync manager, new backpacks stay on this client.
    LootDropper(IDropItemMediator& mediator, IDropItemSpawner& spawner, IDropItemSyncManager* syncManager)
        : _mediator(mediator), _spawner(spawner), _syncManager(syncManager)
    {
    }

    /// Into the first backpack in the character's reach, or else into a new one beside it.
    void Throw(const ICharacter& character, IInventoryItemData& item) const;
    /// A new backpack with copies of the items, floating above that spot.
    void CreateDropItem(std::span<IInventoryItemData* const> items, Vector3 ground) const;

private:
    IDropItemMediator& _mediator;
    IDropItemSpawner& _spawner;
    IDropItemSyncManager* _syncManager;
};

} // namespace vexmoor
