/*
 * Turns an item's record into the text that travels between clients, and back. Deserialize and
 * TryDeserialize share one parser and differ in how they fail: the first throws, the second
 * returns none. Serialize writes the fields in the order in which the parser reads them, so the
 * two must change together.
 */
#include "contracts/weapons/InventoryItemData.h"

#include "contracts/weapons/Separators.h"
#include "engine/core/Enum.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace vexmoor
{

namespace
{

const Texture* FindIcon(Resources& resources, EInventoryItemType itemType, std::string_view name)
{
    // The name may come from another client, and must not choose a path of its own.
    if (name.find_first_of("/\\") != std::string_view::npos || name.find("..") != std::string_view::npos)
        return nullptr;
    return resources.Load<Texture>(fmt::format("ItemsIcons/{}/{}", itemType, name));
}

} // namespace

InventoryItemData::InventoryItemData(std::string name, const Texture* icon, EInventoryItemType itemType, int quantity)
    : _name(std::move(name)), _icon(icon), _itemType(itemType), _quantity(quantity)
{
}

InventoryItemData InventoryItemData::Deserialize(std::string_view text, Resources& resources)
{
    std::optional<InventoryItemData> data = TryDeserialize(text, &resources);
    if (!data)
        throw std::invalid_argument(fmt::format("Erorr. Invalid json: {}", text));
    return *std::move(data);
}

std::optional<InventoryItemData> InventoryItemData::TryDeserialize(std::string_view text, Resources* resources)
{
    const auto pieces = Split(text, Separators::ItemFields);
    // Guards the three indexed reads below; pieces after the third are ignored.
    if (pieces.size() < 3)
        return std::nullopt;
    const std::optional<int> kind = ParseInt(pieces[1]);
    const std::optional<int> quantity = ParseInt(pieces[2]);
    if (!kind || !quantity)
        return std::nullopt;

    const auto itemType = static_cast<EInventoryItemType>(*kind);
    const Texture* icon = resources ? FindIcon(*resources, itemType, pieces[0]) : nullptr;
    return InventoryItemData(std::string(pieces[0]), icon, itemType, *quantity);
}

void InventoryItemData::ChangeQuantity(int amount)
{
    // The sum is taken in 64 bits, so it cannot overflow before it is clamped: 30 with an amount
    // of -50 gives 0.
    _quantity = static_cast<int>(std::clamp<int64_t>(int64_t{_quantity} + amount, 0, std::numeric_limits<int>::max()));
}

std::string InventoryItemData::Serialize() const
{
    // Argument 0 is the separator, used twice, so the fields start at argument 1. The kind goes
    // out as a number because the parser reads it with ParseInt.
    return fmt::format("{1}{0}{2}{0}{3}", Separators::ItemFields, _name, static_cast<int>(_itemType), _quantity);
}

} // namespace vexmoor
