#pragma once

#include "contracts/world/IDropItem.h"

#include <span>
#include <string_view>

namespace vexmoor
{

/// How far above the ground a backpack floats.
inline constexpr float DropItemYOffset = 1.15f;

/// What it makes is shown at once, but nobody can find or open it before its `Build`. A malformed `value` throws.
class IDropItemFactory
{
public:
    virtual ~IDropItemFactory() = default;

    /// With random contents, not yet placed.
    virtual IDropItem& CreateDropStartItem() = 0;
    virtual IDropItem& CreateDropStartItem(Vector3 position, std::string_view value) = 0;
    virtual IDropItem& CreateDropCharacterItem(Vector3 position, std::string_view value) = 0;
    /// One item to put into a backpack.
    virtual IInventoryItemData& CreateItemData(std::string_view text) = 0;
};

/// The backpacks that lie in the scene, in the order in which they came.
class IDropItemMediator : public virtual IDisposable
{
public:
    /// After a batch of start backpacks.
    Event<> OnItemsCreated;
    Event<IDropItem&, IInventoryItemData&> OnAddInnerItem;
    Event<IDropItem&, IInventoryItemData&> OnRemoveInnerItem;

    virtual void Register(IDropItem& dropItem) = 0;
    virtual void UnRegister(IDropItem& dropItem) = 0;

    // These two change nothing: they announce a change made on this client, so that the others hear of it.
    virtual void AddInnerItem(IDropItem& dropItem, IInventoryItemData& itemData) = 0;
    virtual void RemoveInnerItem(IDropItem& dropItem, IInventoryItemData& itemData) = 0;

    virtual int Count() const = 0;
    virtual int GetCountByType(EDropItemType type) const = 0;
    virtual IDropItem* GetDropItemByPosition(Vector3 position) const = 0;
    /// The live list.
    virtual std::span<IDropItem* const> GetDropItems() const = 0;
    virtual void RaiseOnItemsCreated() = 0;
    /// On every client.
    virtual void DestroyAll() = 0;
};

class IDropItemSpawner
{
public:
    virtual ~IDropItemSpawner() = default;

    /// Start backpacks on free loot points.
    virtual void CreateAndSpawnDropItems(int count) = 0;
    /// One start backpack, on this client only.
    virtual void CreateAndSpawnDropItem() = 0;
    /// A player's backpack. The other clients learn of it only through `SendCreateItem`.
    virtual IDropItem& CreateAndSpawnDropItem(Vector3 position, std::string_view value) = 0;
    virtual Vector3 GetSpawnPosition() = 0;
};

/// Keeps the backpacks of all clients alike.
class IDropItemSyncManager : public virtual IDisposable
{
public:
    virtual void Initialize() = 0;
    virtual void SendCreateItem(const IDropItem& dropItem) = 0;
    virtual void SendTakeItem(const IDropItem& dropItem) = 0;
};

} // namespace vexmoor
