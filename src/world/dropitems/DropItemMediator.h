/*
 * A registry of drop items that also relays batch and inner-item announcements to its event
 * listeners, without changing any item itself.
 */
#pragma once

#include "world/dropitems/IDropItems.h"

#include <vector>

namespace vexmoor
{

class DropItemMediator final : public IDropItemMediator
{
public:
    void Register(IDropItem& dropItem) override;
    // Does nothing for an item that is not listed.
    void UnRegister(IDropItem& dropItem) override { std::erase(_dropItems, &dropItem); }
    void AddInnerItem(IDropItem& dropItem, IInventoryItemData& itemData) override
    {
        OnAddInnerItem(dropItem, itemData);
    }
    void RemoveInnerItem(IDropItem& dropItem, IInventoryItemData& itemData) override
    {
        OnRemoveInnerItem(dropItem, itemData);
    }

    int Count() const override { return static_cast<int>(_dropItems.size()); }
    int GetCountByType(EDropItemType type) const override;
    IDropItem* GetDropItemByPosition(Vector3 position) const override;
    // The span views _dropItems directly, so registering or unregistering an item can leave an
    // earlier span dangling.
    std::span<IDropItem* const> GetDropItems() const override { return _dropItems; }
    void RaiseOnItemsCreated() override { OnItemsCreated(); }
    void DestroyAll() override;
    void Dispose() override;

private:
    // Plain pointers: the list does not delete the items.
    std::vector<IDropItem*> _dropItems;
};

} // namespace vexmoor
