#pragma once

#include "realtime/protocol/Messages.h"

#include <optional>
#include <span>

namespace vexmoor::realtime
{

inline constexpr std::size_t MaxClientMessageSize = 256 * 1024;
inline constexpr std::size_t MaxRelayMessageSize = 4 * 1024 * 1024; // A joiner gets a whole room in one.
inline constexpr std::size_t MaxNameLength = 256;                   // Of nicknames, paths, lobbies and the like.
inline constexpr int MaxTableNesting = 8;

/// Throws `std::length_error` when tables are nested too deeply.
Bytes Encode(const Message& message);

/// None unless the bytes are exactly one well-formed message. Safe on any input.
std::optional<Message> Decode(std::span<const std::uint8_t> bytes);

} // namespace vexmoor::realtime
