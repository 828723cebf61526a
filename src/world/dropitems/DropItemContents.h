#pragma once

#include "contracts/weapons/InventoryItemData.h"
#include "contracts/world/IDropItem.h"

#include <span>
#include <vector>

namespace vexmoor
{

/// The contents of several backpacks as one list.
std::vector<IInventoryItemData*> ItemsOf(std::span<IDropItem* const> dropItems);
/// A backpack's contents as they travel.
std::string ValueTextOf(std::span<IInventoryItemData* const> items);
/// For a text from another client: none when any of its items is malformed. The items have no icons.
std::optional<std::vector<InventoryItemData>> TryParseValueText(std::string_view value);
/// Whether two records have the same name, kind and quantity.
bool AreAlike(const IInventoryItemData& a, const IInventoryItemData& b);

} // namespace vexmoor
