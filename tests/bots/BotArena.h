#pragma once

#include "bots/entity/IBot.h"
#include "contracts/battle/IDeathAreaController.h"
#include "contracts/battle/IParachuteFactory.h"
#include "support/game/BattleTest.h"

namespace vexmoor
{

/// A canopy that never opens: the Deathmatch bots only need one to hang on them.
struct PackedParachute final : IParachuteController
{
    void InitializeAirdrop(float) override {}
};

struct PackedParachutes final : IParachuteFactory
{
    IParachuteController& CreateParachute(ICharacter&) override { return _parachutes.emplace_back(); }

private:
    std::list<PackedParachute> _parachutes;
};

/// A zone that never runs, as in Deathmatch.
struct IdleDeathArea final : IDeathAreaController
{
    Vector3 Position() const override { return {}; }
    bool IsShow() const override { return false; }
    float Diameter() const override { return 0; }
    void Initialize(float) override {}
    void Run() override {}
    bool CheckPointInRadius(Vector3) const override { return true; }
    void Dispose() override {}
};

struct ArenaOptions
{
    /// Whether the mode starts at once: on the master, bots up to the room's size and the barrels, then on every
    /// client the keeper of the bot count.
    bool StartsMode = true;
    /// Then the local player spawns, on every client, where the bots can find it.
    bool SpawnsPlayer = true;
};

/// Deathmatch battles whose bots the test fills in itself, the way the master's mode state does: the room is topped up
/// with bots and kept full.
class BotArena : public BattleTest
{
protected:
    static constexpr int BarrelsCount = 60;

    /// A client in a Deathmatch battle whose bot services run. The first one in the room is its master.
    GameClient& JoinArena(const ArenaOptions& options = {});
    static void StartMode(GameClient& client);

    static std::vector<IBot*> BotsOn(const GameClient& client);

    /// The sound sources are laid out by a part of the battle's set-up that this arena leaves out.
    void TearDown() override
    {
        log.Take("Audio 3D source for");
        log.Take("Audio clip");
    }

private:
    void StartBotServices(GameClient& client, const ArenaOptions& options);

    PackedParachutes _parachutes;
    IdleDeathArea _deathArea;
};

} // namespace vexmoor
