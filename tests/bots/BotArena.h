#pragma once

#include "bots/entity/IBot.h"
#include "bots/registry/IBotManager.h"
#include "support/game/BattleTest.h"

namespace vexmoor
{

/// Deathmatch battles, which the master fills with bots up to the room's size and keeps full.
class BotArena : public BattleTest
{
protected:
    /// As many as every mode places.
    static constexpr int BarrelsCount = 60;

    /// A player who has spawned in the Deathmatch room. The first one in it is its master.
    GameClient& JoinArena() { return AddPlayer(EGameMode::Deathmatch); }

    static std::vector<IBot*> BotsOn(const GameClient& client)
    {
        const auto& bots = client.Get<IBotManager>().GetBots();
        return {bots.begin(), bots.end()};
    }
};

} // namespace vexmoor
