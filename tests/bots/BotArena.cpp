/*
 * Takes a test client from start-up into a deathmatch room with its bot services running. Joining
 * waits until the battle scene can supply spawn points, adds bindings the scene lacks, then sets
 * up the local player and the bot synchronisation. Starting the mode comes last, because it
 * creates bots that rely on those steps. The master alone creates bots and barrels, while every
 * client that starts the mode initialises the controller.
 */
#include "bots/BotArena.h"

#include "bots/keepers/BotDeathmatchController.h"
#include "bots/registry/IBotManager.h"
#include "bots/sync/IBotSync.h"
#include "characters/assembly/IPlayerBuilder.h"
#include "characters/assembly/IPlayerViewsFactory.h"
#include "characters/spawning/IPlayerSpawnerBehavior.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/battle/IObjectParentStorage.h"
#include "contracts/characters/ICharacterEvents.h"
#include "engine/core/Enum.h"
#include "engine/scene/SceneManager.h"
#include "frame/access/IEngineEventMediator.h"
#include "frame/profile/SharedData.h"
#include "network/events/INetworkEventSystem.h"
#include "world/barrels/IBarrels.h"
#include "world/spawnpoints/SpawnPointProvidersContainer.h"

namespace vexmoor
{

GameClient& BotArena::JoinArena(const ArenaOptions& options)
{
    GameClient& client = AddClient({.Start = EStartTarget::Deathmatch});
    // The room's traffic flows from the frame after the battle's installer has run, and bot events are not repeated.
    const auto isInstalled = [&] {
        // The scene's name alone is not enough: StartBotServices needs the spawn point container,
        // so the wait also requires that it resolves.
        return client.GetEngine().Scenes().ActiveName() == EnumName(ESceneType::Game) &&
               client.GetBootstrapper().SceneContainer().TryResolve<ISpawnPointProvidersContainer>();
    };
    if (!RunUntil(isInstalled, 30))
        throw std::runtime_error("The client did not reach the battle.");
    // Runs as soon as the wait ends, so the receive handlers are bound before bot events that
    // would not come again.
    StartBotServices(client, options);
    return client;
}

void BotArena::StartBotServices(GameClient& client, const ArenaOptions& options)
{
    Container& scene = client.GetBootstrapper().SceneContainer();
    // Each binding is added only when the scene cannot already resolve that type, so an
    // installer's own binding wins and is not bound twice.
    if (!scene.TryResolve<IParachuteFactory>())
        scene.BindInstance<IParachuteFactory>(_parachutes);
    if (!scene.TryResolve<IDeathAreaController>())
        scene.BindInstance<IDeathAreaController>(_deathArea);
    if (!scene.TryResolve<IBotDeathmatchController>())
        scene.Bind<IBotDeathmatchController, BotDeathmatchController>();
    // These are the steps of the battle's set-up that concern the bots, until the installer takes them.
    if (!client.Get<ICharactersStorage>().GetPlayers().empty())
        return;

    // Reached only while no player is stored. Otherwise the method has already returned, and
    // neither StartsMode nor SpawnsPlayer has any effect.
    client.Get<ISpawnPointProvidersContainer>().Initialize();
    for (const std::string_view name : {BulletsParentName, DropItemsParentName, BarrelsParentName})
        client.Get<IObjectParentStorage>().CreateParentObject(name);
    GameObject& avatar = client.Get<IPlayerViewsFactory>().CreateLocalViewNetwork(client.Get<SharedData>().SkinName);
    client.Get<IPlayerBuilder>().BuildLocalPlayer(client.Get<SharedData>().PlayerNickname, avatar);
    client.Get<IBotSyncSender>().BindSendEvents();
    client.Get<IBotSyncReceiver>().BindReceiveEvents();
    client.Get<IEngineEventMediator>().Register<IUpdatable>(client.Get<IBotSyncSender>());
    client.Get<ICharacterEventsBinder>().Bind();
    client.Get<IPlayerBuilder>().Initialize();
    client.Get<IBarrelsSyncManager>().Initialize();
    client.Get<IGameRoundController>().Initialize(EGameMode::Deathmatch);
    if (options.StartsMode)
        StartMode(client);
    // SpawnsPlayer does nothing without StartsMode. On the master, the bots are requested before
    // the player is spawned.
    if (options.StartsMode && options.SpawnsPlayer)
    {
        auto& points = client.Get<ISpawnPointProvidersContainer>().SpawnPointProviderPlayer();
        client.Get<IPlayerSpawnerBehavior>().SpawnPlayer(PlayerOf(client), points.GetRandomFreeSpawnPoint(10), false);
    }
}

void BotArena::StartMode(GameClient& client)
{
    auto& keeper = client.Get<IBotDeathmatchController>();
    if (client.Get<INetworkEventSystem>().LocalPlayerIsMaster())
    {
        const int size = client.GetBootstrapper()
                             .ApplicationContainer()
                             .Resolve<IConfigsProvider<EConfigProperty>>()
                             .GetIntegerValue(EConfigProperty::MaxCharactersCountInDeathmatch);
        // Counting from 1 leaves one place for the master's own player: a size of 6 creates 5
        // bots, and a size of 1 or less creates none.
        for (int i = 1; i < size; ++i)
            client.Get<IBotManager>().CreateSpawnDetmatchBot(true);
        client.Get<IBarrelsSpawner>().CreateAndSpawnBarrels(BarrelsCount);
    }
    // Runs on master and non-master clients alike, on the master only after its bots and barrels
    // have been requested.
    keeper.Initialization();
}

// Returns a snapshot: bots added later do not appear in it, and its raw pointers do not keep a bot
// alive.
std::vector<IBot*> BotArena::BotsOn(const GameClient& client)
{
    const auto& bots = client.Get<IBotManager>().GetBots();
    return {bots.begin(), bots.end()};
}

} // namespace vexmoor
