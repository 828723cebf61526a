/*
 * Finds a contained item by address and erases it, so another item of the same name does not count
 * as a match.
 */
#include "weapons/items/AbstractInventoryItem.h"

#include "engine/core/Enum.h"

#include <algorithm>
#include <stdexcept>

namespace vexmoor
{

void detail::RemoveContainedItem(std::vector<IInventoryItem*>& items, IInventoryItem& item)
{
    const auto found = std::ranges::find(items, &item);
    if (found == items.end())
        throw std::invalid_argument(
            fmt::format("Error. Item name: {}, type: {}, not contains", item.Name(), item.ItemType()));
    items.erase(found);
}

} // namespace vexmoor
