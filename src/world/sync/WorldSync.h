#pragma once

#include "network/setup/NetworkValue.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexmoor
{

/// A field of an event's table; null when it is missing or has another type.
template <class T> const T* FindField(const NetworkTable& table, uint8_t key)
{
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second.TryAs<T>();
}

/// A list that the master shares through room properties, cut into parts: "barrels0", "barrels1"...
struct RoomList
{
    /// How many parts the clients read.
    static constexpr int PartCount = 10;
    static constexpr size_t EntriesPerPart = 10;

    static std::string PartName(std::string_view prefix, int part);
    /// The text of each part, with ";" between its entries.
    static std::vector<std::string> IntoParts(std::span<const std::string> entries);
    /// The entries of a part, without empty ones.
    static std::vector<std::string_view> Entries(std::string_view part);
    /// Reads "x!y!z", with either decimal separator.
    static std::optional<Vector3> ParsePosition(std::string_view text);
};

} // namespace vexmoor
