/*
 * Keeps the list of drop items that are in play, so that other code can count them, find one by
 * position or destroy them all.
 */
#include "world/dropitems/DropItemMediator.h"

namespace vexmoor
{

void DropItemMediator::Register(IDropItem& dropItem)
{
    // A second registration of the same object is ignored, so the counts stay right.
    if (std::ranges::count(_dropItems, &dropItem) == 0)
        _dropItems.push_back(&dropItem);
}

int DropItemMediator::GetCountByType(EDropItemType type) const
{
    return static_cast<int>(std::ranges::count(_dropItems, type, &IDropItem::ItemType));
}

IDropItem* DropItemMediator::GetDropItemByPosition(Vector3 position) const
{
    const auto found = std::ranges::find_if(
        _dropItems, [&](const IDropItem* dropItem) { return SamePoint(dropItem->Position(), position); });
    return found == _dropItems.end() ? nullptr : *found;
}

void DropItemMediator::DestroyAll()
{
    // Walks a copy, so that an item that unregisters itself while being destroyed does not
    // invalidate the loop.
    for (IDropItem* dropItem : std::vector(_dropItems))
        dropItem->Destroy();
    _dropItems.clear();
}

void DropItemMediator::Dispose()
{
    OnItemsCreated.Clear();
    OnAddInnerItem.Clear();
    OnRemoveInnerItem.Clear();
}

} // namespace vexmoor
