/*
 * Gives the properties of a room and of a player one way to be watched, while each kind reads and
 * writes through its own calls on the realtime client. A change comes back as a client event
 * listing the changed keys, and NotifyChanged runs the callbacks kept under those names. Callbacks
 * receive no value, so a subscriber reads the property again itself.
 */
#include "network/properties/RealtimeProperties.h"

#include "engine/scene/Engine.h"
#include "network/objects/NetworkView.h"
#include "realtime/client/Client.h"

namespace vexmoor
{

namespace
{

// Pairs each present key with none, which removes it: {C1: a, C2: b} becomes {C1: none, C2: none}.
// The list is a separate copy, so the properties are not altered while they are walked.
realtime::PropertyUpdate RemovalOf(const realtime::Properties& properties)
{
    realtime::PropertyUpdate update;
    for (const auto& [key, value] : properties)
        update.emplace_back(key, NetworkValue());
    return update;
}

} // namespace

bool RealtimeProperties::LocalPlayerIsMaster() const
{
    return Client().IsMaster();
}

void RealtimeProperties::SubscribeChangeProperty(std::string_view propName, Action<> onChange)
{
    Event<>& changed = _subscribers[std::string(propName)];
    changed += onChange;
    // The newcomer learns the present state now instead of at the next change. Callbacks must
    // therefore bear being run with nothing changed: when a third subscribes to a name, the first
    // two run again.
    changed();
}

void RealtimeProperties::UnSubscribeChangeProperty(std::string_view propName, Action<> onChange)
{
    // A lookup that adds nothing, so a late call after Dispose has emptied the map does no harm
    // and leaves no empty entry.
    if (const auto found = _subscribers.find(propName); found != _subscribers.end())
        found->second -= onChange;
}

realtime::Client& RealtimeProperties::Client() const
{
    return GetEngine().Get<realtime::Client>();
}

void RealtimeProperties::NotifyChanged(const std::vector<std::string>& keys) const
{
    // Runs once per key: a callback subscribed to two names that change together runs twice.
    for (const std::string& key : keys)
        if (const auto found = _subscribers.find(key); found != _subscribers.end())
            found->second();
}

void RealtimeRoomProperties::OnCreated()
{
    Client().OnRoomPropertiesChanged += {this, &RealtimeRoomProperties::NotifyChanged};
}

void RealtimeRoomProperties::SetProperty(std::string_view propName, NetworkValue value)
{
    Client().SetRoomProperties({{std::string(propName), std::move(value)}});
}

const NetworkValue& RealtimeRoomProperties::GetProperty(std::string_view propName) const
{
    return Client().RoomProperty(propName);
}

void RealtimeRoomProperties::ClearProperties()
{
    // Without a room there are no keys to remove.
    if (const auto* room = Client().CurrentRoom())
        Client().SetRoomProperties(RemovalOf(room->RoomProperties()));
}

void RealtimePlayerProperties::OnCreated()
{
    // Read once and kept, so the view must know its owner by the time this component is created.
    _owner = Object().RequireComponent<NetworkView>().OwnerActorNumber();
    Client().OnPlayerPropertiesChanged += {this, [this](int actor, const std::vector<std::string>& keys) {
                                               // The client reports changes of every player through
                                               // this one event; without the test, another player's
                                               // change would run these subscribers.
                                               if (actor == _owner)
                                                   NotifyChanged(keys);
                                           }};
}

void RealtimePlayerProperties::SetProperty(std::string_view propName, NetworkValue value)
{
    // The client call writes to the local player whoever owns this object, so on a mirror the
    // write is dropped rather than put on the wrong player.
    if (_owner == Client().LocalActor())
        Client().SetLocalPlayerProperties({{std::string(propName), std::move(value)}});
}

const NetworkValue& RealtimePlayerProperties::GetProperty(std::string_view propName) const
{
    return Client().PlayerProperty(_owner, propName);
}

void RealtimePlayerProperties::ClearProperties()
{
    const auto* room = Client().CurrentRoom();
    if (const auto* player = room ? room->FindPlayer(room->LocalActor()) : nullptr)
        Client().SetLocalPlayerProperties(RemovalOf(player->PlayerProperties));
}

} // namespace vexmoor
