#pragma once

// What the fuzzers feed; the tests replay tests/fixtures/Fuzz through the same functions.
// Each takes any bytes, and throws when a promise is broken.

#include <cstdint>
#include <span>

namespace vexmoor::fuzz
{

using Input = std::span<const std::uint8_t>;

/// Whatever decodes is stable from its first re-encoding on.
void Decoder(Input input);
void Filter(Input input);
/// The input scripts hostile peers in and around a real client's room. That client must keep its seat.
void Relay(Input input);
/// The input is a hostile peer's script in a real Deathmatch room of two clients (tests/support/game/HostilePeer.h).
/// Both must stay in their battle. Only the `fuzz` preset builds it, with the whole game.
void Game(Input input);

} // namespace vexmoor::fuzz
