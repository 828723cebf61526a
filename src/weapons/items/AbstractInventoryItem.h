#pragma once

#include "contracts/weapons/IInventoryItem.h"
#include "engine/core/Handle.h"

#include <vector>

namespace vexmoor
{

namespace detail
{

/// Throws when the item is not in the list.
void RemoveContainedItem(std::vector<IInventoryItem*>& items, IInventoryItem& item);

} // namespace detail

/// The base of every item; `Kind` is its interface (IAmmo, IWeapon...).
template <class Kind> class AbstractInventoryItem : public Kind, public Tracked
{
public:
    IInventoryItemData& Data() override { return _data; }
    const IInventoryItemData& Data() const override { return _data; }

    std::span<IInventoryItem* const> GetContainedItems() const override { return _containedItems; }
    void PushItem(IInventoryItem& item) override { _containedItems.push_back(&item); }
    void PopItem(IInventoryItem& item) override { detail::RemoveContainedItem(_containedItems, item); }
    void Dispose() override {}

protected:
    explicit AbstractInventoryItem(InventoryItemData data) : _data(std::move(data)) {}

private:
    InventoryItemData _data;
    std::vector<IInventoryItem*> _containedItems;
};

} // namespace vexmoor
