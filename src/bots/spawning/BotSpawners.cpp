/*
 * Places bots in the world and brings them back after death. Each spawn takes a point and goes
 * through Place, which moves the bot, spawns it and fills its health. BotRespawner listens for
 * deaths, waits, and calls the spawn action it was given; for a single bot it first checks that
 * the return is still wanted. The two spawners supply those actions, so a respawn runs through the
 * same code as a spawn.
 */
#include "bots/spawning/BotSpawners.h"

#include "bots/ai/IBotAiModel.h"
#include "bots/avatar/IBotAvatarController.h"
#include "bots/entity/IBot.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/characters/ICharactersStorage.h"
#include "frame/access/IEngineAPI.h"
#include "world/spawnpoints/ISpawnPointProviderPolygon.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

namespace vexmoor
{

namespace
{

constexpr float FreeStandPointDistance = 2;

// The navigation agent is off while the bot is moved, and on again once it stands at its point
// with full health.
void Place(IBot& bot, const SpawnPointInfo& point, bool invulnerability = false)
{
    IBotAvatarController& avatar = bot.Avatar();
    avatar.SetNavMeshAgentState(false);
    avatar.SetPosition(point.Position);
    avatar.SetRotation(ToEuler(point.Rotation));
    bot.Spawn();
    if (invulnerability)
        bot.StartInvulnerability();
    bot.Model().SetHp(bot.Model().MaxHp());
    avatar.SetNavMeshAgentState(true);
}

} // namespace

void BotRespawner::Configure(IBot& bot, const Action<>& spawn)
{
    // Shared by two events, each of which may start a wait. The check keeps the takeover of a live
    // bot from starting one.
    const Action<> startIfDead{this, [this, &bot, spawn] {
                                   if (!bot.Model().IsLive())
                                       _engine.StartRoutineDelegate(RespawnLater(bot, spawn));
                               }};
    bot.Model().OnDie += {this, [startIfDead] { startIfDead(); }};
    // Its delay may have run out here while the old master, who never got to respawn it, still owned it.
    bot.OnChangeLocal += {this, [startIfDead] { startIfDead(); }};
}

void BotRespawner::Configure(IBotsPolygonWayPointsGroup& group, const Action<>& spawn)
{
    // Relies on the model counting as dead by the time OnDie runs. With three bots alive, the
    // first two deaths leave 2 and 1, and only the third starts the wait.
    for (IBot* bot : group.GetBotsInGroup())
        bot->Model().OnDie += {this, [this, &group, spawn] {
                                   if (group.BotsAliveCount() == 0)
                                       _engine.StartRoutineDelegate(RespawnLater(spawn));
                               }};
}

bool BotRespawner::IsInBattle(const IBot& bot) const
{
    // Compares the object and not just the id, so a different character under the same id does not
    // count.
    return _characters.GetCharacterById(bot.Id()) == &bot;
}

Routine BotRespawner::RespawnLater(IBot& bot, Action<> spawn)
{
    co_await WaitSeconds(SpawnBotDelay);
    // Asked after the wait, as each of these may have changed. A bot that dies at 0 s and is taken
    // over at 1 s has two waits: the first respawns it at 2 s, the second finds it alive at 3 s.
    if (_round.RoundInProgress() && bot.IsLocal() && IsInBattle(bot) && !bot.Model().IsLive())
        spawn();
}

// A method, so that the routine ends with this object.
Routine BotRespawner::RespawnLater(Action<> spawn) // NOLINT(readability-convert-member-functions-to-static)
{
    co_await WaitSeconds(SpawnBotDelay);
    spawn();
}

void BotSpawner::ConfigureBotRespawn(IBot& bot)
{
    // Respawns come with invulnerability, unlike the first deathmatch spawn.
    _respawner.Configure(bot, {this, [this, &bot] { SpawnBot(bot, true); }});
}

void BotSpawner::SpawnBot(IBot& bot, bool invulnerability)
{
    Place(bot, _playerPoints.GetRandomFreeSpawnPoint(FreeSpawnPointDistance), invulnerability);
}

void BotSpawner::SpawnBotInLangingArea(IBot& bot)
{
    Place(bot, _landingAreaPoints.GetRandomFreeSpawnPoint(FreeSpawnPointDistance));
}

void BotSpawnerPolygon::ConfigureStandBotRespawn(IBot& bot)
{
    _respawner.Configure(bot, {this, [this, &bot] { SpawnStandBot(bot); }});
}

void BotSpawnerPolygon::ConfigureAreaBotRespawn(IBot& bot)
{
    _respawner.Configure(bot, {this, [this, &bot] { SpawnAreaBot(bot); }});
}

void BotSpawnerPolygon::ConfigureWayBotsGroupRespawn(IBotsPolygonWayPointsGroup& group)
{
    _respawner.Configure(group, {this, [this, &group] { SpawnWayBotsGroup(group); }});
}

void BotSpawnerPolygon::SpawnStandBot(IBot& bot)
{
    Place(bot, _points.GetFreeStandPoint(FreeStandPointDistance));
}

void BotSpawnerPolygon::SpawnAreaBot(IBot& bot)
{
    Place(bot, _points.GetRandomAreaPoint());
}

void BotSpawnerPolygon::SpawnWayBotsGroup(IBotsPolygonWayPointsGroup& group)
{
    for (IBot* bot : group.GetBotsInGroup())
    {
        // A bot that has left the battle is skipped, and the others still set out.
        if (!_respawner.IsInBattle(*bot))
            continue;
        const auto& [start, end] = group.GetPointForBot(*bot);
        Place(*bot, start);
        // Set after Place, which ends by switching the agent on.
        bot->Avatar().SetTargetPosition(end.Position);
        bot->AiModel().RaiseCurrentAiMoveState(EBotAiState::Moving, end.Position);
    }
}

} // namespace vexmoor
