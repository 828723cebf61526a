#pragma once

#include "support/game/BattleTest.h"
#include "support/game/HostilePeer.h"

#include <optional>
#include <span>

namespace vexmoor
{

/// A battle room of two real clients and a hostile peer, with a round that does not end while scripts are played into
/// it. The fuzzers and the random runner keep one for as long as the peer keeps its seat.
class HostileArena : public BattleTest
{
public:
    explicit HostileArena(std::uint32_t seed, EGameMode mode = EGameMode::Deathmatch);

    /// Plays the script; false when a client has left its battle. A Survival player who fell stays in its results.
    bool Play(std::span<const std::uint8_t> script);
    /// Where each client is, for a report.
    std::string Where() const;
    /// The relay drops a peer that goes over its limits, and then the arena has done its work.
    bool StillInTheRoom() { return _hostile->Peer().CurrentRoom(); }

private:
    void TestBody() override {}

    GameClient* _anna = nullptr;
    GameClient* _boris = nullptr;
    std::optional<HostilePeer> _hostile;
};

} // namespace vexmoor
