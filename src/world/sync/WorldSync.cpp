/*
 * Packs a list of texts into a few strings and takes such strings apart again, down to the
 * coordinates of a position. IntoParts joins with the separator that Entries splits by, so the two
 * must change together.
 */
#include "world/sync/WorldSync.h"

#include "contracts/weapons/Separators.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace vexmoor
{

std::string RoomList::PartName(std::string_view prefix, int part)
{
    return fmt::format("{}{}", prefix, part);
}

std::vector<std::string> RoomList::IntoParts(std::span<const std::string> entries)
{
    std::vector<std::string> parts;
    // With 23 entries the steps start at 0, 10 and 20, and the last part holds 3. An empty list
    // gives no parts at all.
    for (size_t first = 0; first < entries.size(); first += EntriesPerPart)
        parts.push_back(
            Join(entries.subspan(first, std::min(EntriesPerPart, entries.size() - first)), {&Separators::Entries, 1}));
    return parts;
}

std::vector<std::string_view> RoomList::Entries(std::string_view part)
{
    std::vector<std::string_view> entries = Split(part, Separators::Entries);
    // A part with no text thus gives an empty list.
    std::erase(entries, "");
    return entries;
}

std::optional<Vector3> RoomList::ParsePosition(std::string_view text)
{
    const auto coordinates = Split(text, Separators::Coordinates);
    if (coordinates.size() != 3)
        return std::nullopt;
    const auto x = ParseFloat(coordinates[0]);
    const auto y = ParseFloat(coordinates[1]);
    const auto z = ParseFloat(coordinates[2]);
    return x && y && z ? std::optional(Vector3(*x, *y, *z)) : std::nullopt;
}

} // namespace vexmoor
