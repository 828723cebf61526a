/*
 * Builds the network layer once and hands it out by interface. Bind takes the client from the
 * engine, registers the custom types, puts the components on one lasting object, wires matchmaking
 * to its joiner and creator, and then binds them all in the container. Dispose resolves those same
 * instances between battles and clears what they hold for callers, so it must come after Bind.
 */
#include "network/setup/RealtimeBootstrapper.h"

#include "engine/scene/Engine.h"
#include "frame/container/Container.h"
#include "network/bots/RealtimeCustomTypesBuilder.h"
#include "network/connection/RealtimeConnector.h"
#include "network/connection/RealtimeDiconnectObserver.h"
#include "network/connection/RealtimePingProvider.h"
#include "network/events/RealtimeEventSystem.h"
#include "network/objects/RealtimeObjects.h"
#include "network/properties/RealtimeProperties.h"
#include "network/rooms/RealtimeMatchmaking.h"
#include "network/rooms/RealtimeRoomCreator.h"
#include "network/rooms/RealtimeRoomJoiner.h"
#include "network/rooms/RealtimeRoomQueries.h"
#include "network/setup/RealtimeService.h"
#include "network/time/RealtimeTimeProvider.h"
#include "realtime/client/Client.h"

namespace vexmoor
{

void RealtimeBootstrapper::Bind()
{
    auto& engine = _container.Resolve<Engine>();
    auto& client = engine.Get<realtime::Client>();
    // Registered before any service exists, so that none of them handles a value of a type the
    // client does not know yet.
    RealtimeCustomTypesBuilder(client.Types()).Initialization();
    auto& arena = _container.Resolve<Arena>();
    // First to hear of a join, so that the room's mode is known to whatever the join sets going.
    auto& roomData = arena.Make<RealtimeRoomDataProvider>(client);

    GameObject& object = engine.CreateObject("_Realtime");
    // The components listen to the client and drive its dispatch, so they must survive the change
    // from the lobby to the battle's scene.
    object.KeepAcrossScenes();
    object.AddComponent<RealtimeService>(client);
    auto& connector = object.AddComponent<RealtimeConnector>(client);
    auto& disconnectObserver = object.AddComponent<RealtimeDiconnectObserver>(client);
    // Added ahead of the joiner, so its handlers are first in line: after a created room is
    // entered, its properties are written and its caller told before the joiner's own handler
    // runs.
    auto& roomCreator = object.AddComponent<RealtimeRoomCreator>(client);
    auto& roomsProvider = object.AddComponent<RealtimeRoomsProvider>(client);
    auto& roomJoiner = object.AddComponent<RealtimeRoomJoiner>(client);
    auto& objectEvents = object.AddComponent<RealtimeObjectEventProvider>(client);
    auto& pingProvider = object.AddComponent<RealtimePingProvider>(client);
    auto& eventSystem = object.AddComponent<RealtimeEventSystem>(client);
    // Takes no client, as it looks up the engine's own, which is the one passed to the others.
    auto& roomProperties = object.AddComponent<RealtimeRoomProperties>();
    auto& matchmaking = object.AddComponent<RealtimeMatchmaking>();
    // JoinOrCreateRoom throws while either of these is missing, so both are set before matchmaking
    // is bound.
    matchmaking.SetNetworkRoomCreator(roomCreator);
    matchmaking.SetNetworkRoomJoiner(roomJoiner);

    // Callers see the interfaces alone. Each binding refers to the one instance made above or in
    // the arena, so everyone who resolves an interface shares its state and subscriptions.
    _container.BindInstance<INetworkConnector>(connector);
    _container.BindInstance<INetworkDiconnectObserver>(disconnectObserver);
    _container.BindInstance<INetworkRoomCreator<EGameMode>>(roomCreator);
    _container.BindInstance<INetworkRoomsProvider>(roomsProvider);
    _container.BindInstance<INetworkRoomJoiner<EGameMode>>(roomJoiner);
    _container.BindInstance<INetworkObjectEventProvider>(objectEvents);
    _container.BindInstance<INetworkPingProvider<RegionCode>>(pingProvider);
    _container.BindInstance<INetworkProperties>(roomProperties);
    _container.BindInstance<INetworkEventSystem>(eventSystem);
    // Shares the event provider bound above instead of having one of its own.
    _container.BindInstance<INetworkObjectCreator>(arena.Make<RealtimeObjectCreator>(client, objectEvents));
    _container.BindInstance<INetworkRoomDataProvider<EGameMode>>(roomData);
    _container.BindInstance<INetworkTimeProvider>(arena.Make<RealtimeTimeProvider>(client));
    _container.BindInstance<INetworkMatchmaking<EGameMode>>(matchmaking);
}

// Nothing is destroyed or unbound here. The creator and joiner forget a waiting callback and the
// room properties drop their subscribers, yet they keep listening to the client and serve the next
// battle.
void RealtimeBootstrapper::Dispose()
{
    _container.Resolve<INetworkDiconnectObserver>().Dispose();
    _container.Resolve<INetworkRoomCreator<EGameMode>>().Dispose();
    _container.Resolve<INetworkRoomJoiner<EGameMode>>().Dispose();
    _container.Resolve<INetworkObjectEventProvider>().Dispose();
    _container.Resolve<INetworkPingProvider<RegionCode>>().Dispose();
    _container.Resolve<INetworkProperties>().Dispose();
    _container.Resolve<INetworkEventSystem>().Dispose();
    _container.Resolve<INetworkTimeProvider>().Dispose();
}

} // namespace vexmoor
