/*
 * Keeps the members, properties and objects of one room and forwards what its members send. The
 * `Take` overloads check rights and limits where they apply, update the stored state if there is
 * any, and hand the message to `Broadcast`. True also covers messages that were ignored, while
 * false means that a limit was exceeded and nothing was kept or sent. `Join` replays the stored
 * state to a newcomer; events, calls and object states are forwarded without being stored.
 */
#include "realtime/relay/Room.h"

#include "realtime/protocol/Codec.h"

#include <algorithm>

namespace vexmoor::realtime
{

namespace
{

// Larger values stay out of the room list, so that one room cannot crowd out the others.
constexpr std::size_t MaxListedValueBytes = 256;

} // namespace

// Zero asks for the relay's own cap. With a cap of 100, a request for 0 or 250 gives 100 and a
// request for 8 gives 8.
Room::Room(std::string name, RoomOptions options, IPeers& peers, const RelayLimits& limits)
    : _peers(peers), _limits(limits), _name(std::move(name)),
      _maxPlayers(options.MaxPlayers == 0 ? limits.MaxPlayersPerRoom
                                          : std::min(options.MaxPlayers, limits.MaxPlayersPerRoom)),
      _listedKeys(std::move(options.ListedKeys)), _properties(options.Properties)
{
}

bool Room::IsListed(std::string_view key) const
{
    return std::ranges::find(_listedKeys, key) != _listedKeys.end();
}

message::RoomEntry Room::Entry() const
{
    message::RoomEntry entry{_name, _maxPlayers, static_cast<std::uint8_t>(_members.size()), {}};
    for (const std::string& key : _listedKeys)
    {
        const Value& value = _properties.Get(key);
        if (!value.IsNone() && value.Footprint() <= MaxListedValueBytes)
            entry.Properties.emplace_back(key, value);
    }
    return entry;
}

std::uint16_t Room::Join(PeerId peer, std::string nickname)
{
    const std::uint16_t actor = ++_lastActor;
    // Sent before the newcomer is a member, so only the others get it. The newcomer finds itself
    // in the player list of `RoomJoined`.
    Broadcast(message::PlayerEntered{actor, nickname, {}}, Nobody);
    _members.emplace(actor, Member{peer, std::move(nickname), {}});

    message::RoomJoined joined{_name, _maxPlayers, actor, Master(), _properties.ToUpdate(), {}};
    for (const auto& [number, member] : _members)
        joined.Players.push_back({number, member.Nickname, member.PlayerProperties.ToUpdate()});
    _peers.Send({&peer, 1}, Encode(std::move(joined)), EDelivery::Reliable);
    // Objects follow `RoomJoined`, so the newcomer has been sent their owners first.
    for (const NetworkObject& object : _objects)
        _peers.Send({&peer, 1}, Encode(message::Instantiate{object}), EDelivery::Reliable);
    return actor;
}

void Room::Leave(std::uint16_t actor)
{
    // Has to be read before the erase, since `Master` looks at the lowest remaining number. It
    // also needs at least one member, hence the check for an empty room below.
    const bool wasMaster = actor == Master();
    _members.erase(actor);
    if (wasMaster && !IsEmpty())
        Broadcast(message::MasterChanged{Master()}, Nobody);

    const auto isLeavers = [actor](const NetworkObject& object) { return object.Owner() == actor; };
    for (const NetworkObject& object : _objects)
    {
        if (isLeavers(object))
            Broadcast(message::Destroy{object.Id}, Nobody);
    }
    // Erased after the loop, which still needs the ids to announce each object's end.
    std::erase_if(_objects, isLeavers);
    Broadcast(message::PlayerLeft{actor}, Nobody);
}

bool Room::Take(std::uint16_t sender, message::SetProperties write)
{
    // Actor 0 stands for the room, which any member may write. A write to another player's
    // properties is dropped silently.
    const bool ofRoom = write.Actor == Nobody;
    if (!ofRoom && write.Actor != sender)
        return true;

    Properties& properties = ofRoom ? _properties : _members.at(sender).PlayerProperties;
    std::map<std::string_view, Value> before;
    for (const auto& [key, value] : write.Update)
    {
        // Keeps the first value seen for each key, so a repeated key rolls back correctly: with a
        // = 1, an update of a = 2 and a = 3 still restores 1. The keys are views into
        // `write.Update`, which must stay in place until the rollback is over.
        before.try_emplace(key, properties.Get(key));
        properties.Set(key, value);
    }
    if (properties.Footprint() > (ofRoom ? _limits.MaxRoomPropertyBytes : _limits.MaxPlayerPropertyBytes))
    {
        for (const auto& [key, value] : before)
            properties.Set(std::string(key), value);
        return false;
    }
    write.Sender = sender;
    // The sender gets its own write back too, in the same order as everyone else.
    Broadcast(std::move(write), Nobody);
    return true;
}

bool Room::Take(std::uint16_t sender, message::RaiseEvent event)
{
    // Overwrites whatever sender the packet claimed.
    event.Sender = sender;
    const std::uint16_t except = event.Target == ETarget::All ? Nobody : sender;
    Broadcast(std::move(event), except);
    return true;
}

bool Room::Take(std::uint16_t sender, message::Instantiate instantiation)
{
    const NetworkObject& object = instantiation.Object;
    // The id has to carry the sender's own number, and an id that is already in use is ignored.
    if (object.Owner() != sender || Owns(sender, object.Id))
        return true;

    // Counted before the new object is added, so with a limit of 32 the 33rd is refused.
    const auto owned = static_cast<std::size_t>(std::ranges::count(_objects, sender, &NetworkObject::Owner));
    if (owned >= _limits.MaxObjectsPerPlayer || object.Path.size() > MaxNameLength ||
        object.Data.Footprint() > _limits.MaxObjectDataBytes)
        return false;
    // Copied before the broadcast, because `object` refers into the message that is moved there.
    _objects.push_back(object);
    Broadcast(std::move(instantiation), sender);
    return true;
}

bool Room::Take(std::uint16_t sender, message::Destroy destruction)
{
    if (Owns(sender, destruction.Object))
    {
        // `Owns` has already found the object, so the search cannot come back empty.
        _objects.erase(std::ranges::find(_objects, destruction.Object, &NetworkObject::Id));
        Broadcast(destruction, sender);
    }
    return true;
}

bool Room::Take(std::uint16_t sender, message::Call call)
{
    if (Owns(sender, call.Object))
    {
        const std::uint16_t except = call.Target == ETarget::All ? Nobody : sender;
        Broadcast(std::move(call), except);
    }
    return true;
}

bool Room::Take(std::uint16_t sender, message::State state)
{
    // Not stored, so a late joiner gets no earlier states.
    if (Owns(sender, state.Object))
        Broadcast(std::move(state), sender, EDelivery::Sequenced);
    return true;
}

bool Room::Owns(std::uint16_t actor, ObjectId object) const
{
    // The id itself names its owner. The search then rules out objects that were never created or
    // are already destroyed.
    return OwnerOf(object) == actor && std::ranges::find(_objects, object, &NetworkObject::Id) != _objects.end();
}

void Room::Broadcast(const Message& message, std::uint16_t except, EDelivery delivery)
{
    _receivers.clear();
    for (const auto& [actor, member] : _members)
    {
        if (actor != except)
            _receivers.push_back(member.Peer);
    }
    // Encoded once for all receivers, and not at all when there are none.
    if (!_receivers.empty())
        _peers.Send(_receivers, Encode(message), delivery);
}

} // namespace vexmoor::realtime
