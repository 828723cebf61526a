/*
 * Passes the realtime client's notices on to the game's subscribers and sends the game's events
 * out through the client. The constructor hooks the client, and Receive sorts what arrives by its
 * content: tables go to one event, everything else to another. Both ways of sending end in
 * RaiseEvent.
 */
#include "network/events/RealtimeEventSystem.h"

#include "realtime/client/Client.h"

namespace vexmoor
{

RealtimeEventSystem::RealtimeEventSystem(realtime::Client& client) : _client(client)
{
    client.OnEvent += {this, &RealtimeEventSystem::Receive};
    client.OnPlayerEntered += {this, [this](int actor) { OnPlayerConnected(actor); }};
    client.OnPlayerLeft += {this, [this](int actor) { OnPlayerDisconnected(actor); }};
    client.OnMasterChanged += {this, [this](int actor) { OnChangeMaster(actor); }};
}

bool RealtimeEventSystem::LocalPlayerIsMaster() const
{
    return _client.IsMaster();
}

bool RealtimeEventSystem::IsMaster(int actorNumber) const
{
    // Outside a room the answer is false for every number, whatever the client gives as the
    // master.
    return _client.CurrentRoom() && actorNumber == _client.MasterActor();
}

const realtime::CustomTypes& RealtimeEventSystem::Records() const
{
    return _client.Types();
}

void RealtimeEventSystem::RaiseEvent(ENetworkEvents eventId, NetworkValue content, ETargetGroup targetGroup)
{
    _client.RaiseEvent(static_cast<uint8_t>(eventId), std::move(content), targetGroup);
}

void RealtimeEventSystem::MasterRaiseEvent(ENetworkEvents eventId, NetworkValue content, ETargetGroup targetGroup)
{
    if (LocalPlayerIsMaster())
        RaiseEvent(eventId, std::move(content), targetGroup);
}

void RealtimeEventSystem::Dispose()
{
    // The hooks on the client stay in place, so its notices still arrive here but find no
    // subscribers in the events cleared.
    OnPlayerConnected.Clear();
    OnPlayerDisconnected.Clear();
    OnReciveDictionaryEvent.Clear();
    OnChangeMaster.Clear();
}

void RealtimeEventSystem::Receive(uint8_t code, const NetworkValue& content, int sender) const
{
    // An event goes to one of the two, never to both. The cast accepts any byte, so subscribers
    // must put up with codes that have no name in ENetworkEvents.
    if (const auto* table = content.TryAs<NetworkTable>())
        OnReciveDictionaryEvent(ENetworkEvents{code}, *table, sender);
    else
        OnReciveEvent(ENetworkEvents{code}, content, sender);
}

} // namespace vexmoor
