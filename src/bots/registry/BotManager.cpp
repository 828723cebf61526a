/*
 * Brings bots into a match: the factory creates one, the builder builds it, the spawner places it
 * and the mediator registers it. Deathmatch and survival differ in the build step, in the place
 * and in respawning, which only deathmatch sets up.
 */
#include "bots/registry/BotManager.h"

#include "bots/creation/IBotFactory.h"
#include "bots/spawning/IBotSpawner.h"

namespace vexmoor
{

IBot& BotManager::CreateSpawnDetmatchBot(bool isLocal)
{
    return EnterDeathmatch(_factory.CreateLocalBot(EGameMode::Deathmatch), isLocal);
}

IBot& BotManager::CreateSpawnDetmatchBot(int id, bool isLocal)
{
    // The given id is dropped for a local bot, which gets its own from the factory.
    return isLocal ? CreateSpawnDetmatchBot(true)
                   : EnterDeathmatch(_factory.CreateRemoteBot(id, EGameMode::Deathmatch), false);
}

IBot& BotManager::CreateSpawnSurvivalBot()
{
    return EnterSurvival(_factory.CreateLocalBot(EGameMode::Survival));
}

IBot& BotManager::CreateSpawnSurvivalBot(int id, bool isLocal)
{
    return isLocal ? CreateSpawnSurvivalBot() : EnterSurvival(_factory.CreateRemoteBot(id, EGameMode::Survival));
}

// Building announces the bot and spawning announces its place, so the other clients depend on this order.
IBot& BotManager::EnterDeathmatch(IBot& bot, bool isLocal)
{
    _builder.BuildDetmatchBot(bot, isLocal);
    _spawner.ConfigureBotRespawn(bot);
    _spawner.SpawnBot(bot, false);
    _mediator.AddBot(bot);
    return bot;
}

IBot& BotManager::EnterSurvival(IBot& bot)
{
    _builder.BuildSurvivalBot(bot);
    _spawner.SpawnBotInLangingArea(bot);
    _mediator.AddBot(bot);
    return bot;
}

} // namespace vexmoor
