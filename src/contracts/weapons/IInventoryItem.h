#pragma once

#include "contracts/weapons/InventoryItemData.h"
#include "frame/common/IDisposable.h"

#include <span>

namespace vexmoor
{

/// Anything that a character carries. The scene owns it, so it stays valid after it was removed and disposed.
class IInventoryItem : public virtual IDisposable
{
public:
    virtual IInventoryItemData& Data() = 0;
    virtual const IInventoryItemData& Data() const = 0;
    EInventoryItemType ItemType() const { return Data().ItemType(); }
    const std::string& Name() const { return Data().Name(); }
    int Quantity() const { return Data().Quantity(); }

    virtual std::span<IInventoryItem* const> GetContainedItems() const = 0;
    virtual void PushItem(IInventoryItem& item) = 0;
    /// Throws when this item does not contain it.
    virtual void PopItem(IInventoryItem& item) = 0;
};

} // namespace vexmoor
