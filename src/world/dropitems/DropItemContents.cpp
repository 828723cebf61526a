/*
 * Gathers backpack contents, turns them into text and back, and compares single records.
 */
#include "world/dropitems/DropItemContents.h"

#include "contracts/weapons/Separators.h"
#include "engine/core/Strings.h"

namespace vexmoor
{

std::vector<IInventoryItemData*> ItemsOf(std::span<IDropItem* const> dropItems)
{
    std::vector<IInventoryItemData*> items;
    for (const IDropItem* dropItem : dropItems)
        std::ranges::copy(dropItem->GetItems(), std::back_inserter(items));
    return items;
}

std::string ValueTextOf(std::span<IInventoryItemData* const> items)
{
    std::vector<std::string> texts;
    for (const IInventoryItemData* item : items)
        texts.push_back(item->Serialize());
    // The separator is a single character, hence the view of length 1 over it.
    return Join(texts, {&Separators::Items, 1});
}

std::optional<std::vector<InventoryItemData>> TryParseValueText(std::string_view value)
{
    std::vector<InventoryItemData> items;
    for (const std::string_view text : Split(value, Separators::Items))
    {
        std::optional<InventoryItemData> item = InventoryItemData::TryDeserialize(text);
        // A negative quantity is refused like unreadable text, while 0 passes. One bad item among
        // three rejects all three.
        if (!item || item->Quantity() < 0)
            return std::nullopt;
        items.push_back(*std::move(item));
    }
    return items;
}

// Icons and addresses are ignored, so a record parsed without an icon can match one that has it.
bool AreAlike(const IInventoryItemData& a, const IInventoryItemData& b)
{
    return a.ItemType() == b.ItemType() && a.Name() == b.Name() && a.Quantity() == b.Quantity();
}

} // namespace vexmoor
