// The client inside a room: properties, events, objects and their states.

#include "engine/core/Log.h"
#include "realtime/client/Client.h"

#include <algorithm>

namespace vexmoor::realtime
{

namespace
{

// Above the 15 a second that the game counts on, so that the rate holds on uneven frames and under some loss.
constexpr Duration StreamInterval = std::chrono::milliseconds(50);

// Gives the getters something that outlives the call to refer to when there is no room or no such
// player.
const Value& None()
{
    static const Value none;
    return none;
}

} // namespace

Client::PropertyNotice Client::PropertyNotice::Of(const message::SetProperties& write)
{
    PropertyNotice notice{write.Actor, {}};
    for (const auto& [key, value] : write.Update)
        notice.Keys.push_back(key);
    return notice;
}

const Value& Client::RoomProperty(std::string_view key) const
{
    return _room ? _room->RoomProperties().Get(key) : None();
}

const Value& Client::PlayerProperty(int actor, std::string_view key) const
{
    const Player* player = _room ? _room->FindPlayer(actor) : nullptr;
    return player ? player->PlayerProperties.Get(key) : None();
}

void Client::SetRoomProperties(PropertyUpdate update)
{
    WriteProperties(0, std::move(update));
}

void Client::SetLocalPlayerProperties(PropertyUpdate update)
{
    // Outside a room the local actor is 0, the number that means the room itself; WriteProperties
    // returns before using it then.
    WriteProperties(LocalActor(), std::move(update));
}

void Client::WriteProperties(int actor, PropertyUpdate update)
{
    if (!_room || update.empty())
        return;
    const message::SetProperties write{.Actor = static_cast<std::uint16_t>(actor), .Update = std::move(update)};
    if (Send(write))
    {
        // Applied without waiting for the relay, so the new values can be read at once. The notice
        // is queued for a later Dispatch, which keeps handlers from running inside the setter.
        _room->ApplyLocal(write);
        _ownWriteNotices.push_back(PropertyNotice::Of(write));
    }
}

void Client::Raise(const PropertyNotice& notice)
{
    if (notice.Actor == 0)
        OnRoomPropertiesChanged(notice.Keys);
    else
        OnPlayerPropertiesChanged(notice.Actor, notice.Keys);
}

void Client::RaiseEvent(std::uint8_t code, Value content, ETarget target)
{
    if (_room)
        Send(message::RaiseEvent{.Target = target, .Code = code, .Content = std::move(content)});
}

std::optional<NetworkObject> Client::Instantiate(std::string path, const Vector3& position, const Quaternion& rotation,
                                                 Value data)
{
    NetworkObject object{_room ? _room->NewObjectId() : 0, std::move(path), position, rotation, std::move(data)};
    // Going offline closed any room, so the id is 0 here, nothing is sent and no notice is raised.
    if (_offline)
        return object;
    if (!Expect(EClientState::Joined, "instantiate") || !Send(message::Instantiate{object}))
        return std::nullopt;
    // Added before the notice, so a handler can already call or destroy the object. The caller
    // gets its own copy, even if a handler has removed the object meanwhile.
    _room->AddObject(object);
    OnObjectInstantiated(object);
    return object;
}

void Client::Destroy(ObjectId id)
{
    if (!Owns(id))
        return;
    Send(message::Destroy{id});
    // Owns has just found the object, so there is one to remove. It has left the mirror when
    // handlers run, so a nested Destroy of the same id does nothing.
    OnObjectDestroying(*_room->RemoveObject(id), true);
}

void Client::Call(ObjectId id, std::string name, ETarget target, Values arguments)
{
    if (Owns(id))
        Send(message::Call{id, target, std::move(name), std::move(arguments)});
}

// The id itself tells the owner; the lookup also rules out objects already destroyed. A true
// result implies an open room, which Call and Destroy rely on to send.
bool Client::Owns(ObjectId id) const
{
    return _room && OwnerOf(id) == LocalActor() && _room->Objects().contains(id);
}

// With a beat due at 1000 ms, a frame at 1016 sets the next to 1050, not 1066; a frame at 1200,
// after a stall, sets it to 1250.
void Client::StreamStates()
{
    const Duration now = _transport.Now();
    if (!_room || now < _nextStreaming)
        return;
    // Keeps the beat across frames, without a burst to catch up after a stall.
    _nextStreaming = (now - _nextStreaming < StreamInterval ? _nextStreaming : now) + StreamInterval;

    // Collected first because write handlers may create or destroy objects, which would disturb a
    // loop over the mirror itself.
    std::vector<RoomMirror::ObjectPointer> owned;
    for (const auto& [id, object] : _room->Objects())
    {
        if (object->Owner() == LocalActor())
            owned.push_back(object);
    }
    for (const auto& object : owned)
    {
        Guarded([&] {
            Values values;
            // Asked again for each object, since the handler of an earlier one may have destroyed
            // it or left the room.
            if (Owns(object->Id))
                OnWriteState(*object, values);
            // This object's own handler may have done the same, and sending needs the room's
            // connection.
            if (Owns(object->Id) && !values.empty())
                Send(message::State{object->Id, ServerTime(), std::move(values)}, EDelivery::Sequenced);
        });
    }
}

void Client::CloseRoom()
{
    // Moved out before any notice, so handlers find no room, while the local copy keeps the
    // objects alive for the loop.
    const std::optional<RoomMirror> room = std::exchange(_room, std::nullopt);
    _ownWriteNotices.clear();
    if (!room)
        return;
    for (const auto& entry : room->Objects())
    {
        const NetworkObject& object = *entry.second;
        // Compares with the moved-out room, because the client's own LocalActor already gives 0
        // here.
        Guarded([&] { OnObjectDestroying(object, object.Owner() == room->LocalActor()); });
    }
}

void Client::ReceiveInRoom(message::PlayerEntered& player)
{
    _room->AddPlayer(player);
    OnPlayerEntered(player.Actor);
}

void Client::ReceiveInRoom(message::PlayerLeft& player)
{
    // Handlers of the notice can no longer read the leaver's properties.
    _room->RemovePlayer(player.Actor);
    OnPlayerLeft(player.Actor);
}

void Client::ReceiveInRoom(message::MasterChanged& master)
{
    _room->SetMaster(master.Actor);
    OnMasterChanged(master.Actor);
}

void Client::ReceiveInRoom(message::SetProperties& write)
{
    _room->ApplyFromRelay(write);
    // The client's own writes come back too and are applied, but their notice was already queued
    // when they were written.
    if (write.Sender != LocalActor())
        Raise(PropertyNotice::Of(write));
}

void Client::ReceiveInRoom(message::RaiseEvent& event)
{
    OnEvent(event.Code, event.Content, event.Sender);
}

void Client::ReceiveInRoom(message::Instantiate& instantiation)
{
    OnObjectInstantiated(*_room->AddObject(std::move(instantiation.Object)));
}

void Client::ReceiveInRoom(message::Destroy& destruction)
{
    // An id that is not in the mirror raises nothing. The flag is false because own objects are
    // removed in Destroy, without waiting for the relay.
    if (const auto object = _room->RemoveObject(destruction.Object))
        OnObjectDestroying(*object, false);
}

void Client::ReceiveInRoom(message::Call& call)
{
    // Calls for an object that is already gone are dropped, as are states below.
    if (const auto object = _room->FindObject(call.Object))
        OnCall(*object, call.Name, call.Arguments);
}

void Client::ReceiveInRoom(message::State& state)
{
    if (const auto object = _room->FindObject(state.Object))
        OnState(*object, state.Content, state.SentAt);
}

} // namespace vexmoor::realtime
