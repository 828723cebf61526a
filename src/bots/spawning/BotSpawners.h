/*
 * Two spawners, one for matches and one for training bots, each with its own respawner. The
 * Configure methods only subscribe to deaths, so the first spawn has to be requested separately.
 * After a death the respawner waits and then calls back into the spawner that configured it.
 */
#pragma once

#include "bots/spawning/IBotSpawner.h"
#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

namespace vexmoor
{

class ICharactersStorage;
class IEngineAPI;
class IGameRoundController;
class ISpawnPointProviderLandingArea;
class ISpawnPointProviderPlayer;
class ISpawnPointProviderPolygon;

/// Brings dead bots back after a delay.
class BotRespawner final : public Tracked
{
public:
    // Seconds between a death and the return.
    static constexpr float SpawnBotDelay = 2;

    BotRespawner(IGameRoundController& round, IEngineAPI& engine, ICharactersStorage& characters)
        : _round(round), _engine(engine), _characters(characters)
    {
    }

    /// After each death, if by then the round still runs and the bot is still here and is this client's.
    void Configure(IBot& bot, const Action<>& spawn);
    /// After the last death in the group, whatever the round does.
    void Configure(IBotsPolygonWayPointsGroup& group, const Action<>& spawn);
    // False once the bot has left the character storage, or if another character holds its id.
    bool IsInBattle(const IBot& bot) const;

private:
    // Takes the action by value, so the coroutine keeps its own copy while it waits.
    Routine RespawnLater(IBot& bot, Action<> spawn);
    Routine RespawnLater(Action<> spawn);

    IGameRoundController& _round;
    IEngineAPI& _engine;
    ICharactersStorage& _characters;
};

// Uses the player points for deathmatch and the landing area points for survival. Respawns go to
// the player points.
class BotSpawner final : public IBotSpawner, public Tracked
{
public:
    BotSpawner(ISpawnPointProviderPlayer& playerPoints, ISpawnPointProviderLandingArea& landingAreaPoints,
               IGameRoundController& round, IEngineAPI& engine, ICharactersStorage& characters)
        : _playerPoints(playerPoints), _landingAreaPoints(landingAreaPoints), _respawner(round, engine, characters)
    {
    }

    void ConfigureBotRespawn(IBot& bot) override;
    void SpawnBot(IBot& bot, bool invulnerability) override;
    void SpawnBotInLangingArea(IBot& bot) override;

private:
    ISpawnPointProviderPlayer& _playerPoints;
    ISpawnPointProviderLandingArea& _landingAreaPoints;
    BotRespawner _respawner;
};

// Serves three kinds of bot, each with its own source of points: a free stand point, a random area
// point, or the start of the bot's way. None of them is spawned invulnerable.
class BotSpawnerPolygon final : public IBotSpawnerPolygon, public Tracked
{
public:
    BotSpawnerPolygon(ISpawnPointProviderPolygon& points, IEngineAPI& engine, IGameRoundController& round,
                      ICharactersStorage& characters)
        : _points(points), _respawner(round, engine, characters)
    {
    }

    void ConfigureStandBotRespawn(IBot& bot) override;
    void ConfigureAreaBotRespawn(IBot& bot) override;
    void ConfigureWayBotsGroupRespawn(IBotsPolygonWayPointsGroup& group) override;
    void SpawnStandBot(IBot& bot) override;
    void SpawnAreaBot(IBot& bot) override;
    void SpawnWayBotsGroup(IBotsPolygonWayPointsGroup& group) override;

private:
    ISpawnPointProviderPolygon& _points;
    BotRespawner _respawner;
};

} // namespace vexmoor
