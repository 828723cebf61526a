#pragma once

#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

#include <span>

namespace vexmoor
{

class IDropItem;
class IPlayer;

/// All that the local player does with loot: opening backpacks, taking, swapping, throwing out and dying.
class IInventoryOperations : public virtual IUpdatable, public virtual IDisposable
{
public:
    virtual void Initialize(IPlayer& localPlayer) = 0;
    /// Opens the backpack window on the backpacks in reach, if there are any.
    virtual void OpenAndCollectDropItems() = 0;
};

class IInventoryOperationsSurvival : public virtual IInventoryOperations
{
public:
    virtual void TryToUseAidKit() = 0;
};

class IInventoryOperationsPolygon : public virtual IInventoryOperations
{
};

/// Takes what the local player plainly needs out of the open backpacks, one item at a time.
class IItemsCollector : public virtual IUpdatable
{
public:
    virtual void Initialize(IPlayer& localPlayer) = 0;
    /// Replaces the earlier choice.
    virtual void CollectItemsInArea(std::span<IDropItem* const> dropItemsInArea) = 0;
};

} // namespace vexmoor
