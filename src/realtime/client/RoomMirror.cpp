/*
 * Keeps a local copy of the room that starts from the relay's join message and then follows local
 * and relayed changes. Property writes from both sources end in Set, but relayed ones first pass
 * the count of local writes whose echoes are still due. Objects are held by shared pointer, so
 * replacing or removing one leaves earlier holders with a valid object.
 */
#include "realtime/client/RoomMirror.h"

namespace vexmoor::realtime
{

RoomMirror::RoomMirror(const message::RoomJoined& joined)
    : _name(joined.Name), _maxPlayers(joined.MaxPlayers), _localActor(joined.Actor), _masterActor(joined.Master),
      _properties(joined.Properties)
{
    for (const message::PlayerEntered& player : joined.Players)
        AddPlayer(player);
}

const Player* RoomMirror::FindPlayer(int actor) const
{
    const auto found = _players.find(actor);
    return found == _players.end() ? nullptr : &found->second;
}

RoomMirror::ObjectPointer RoomMirror::FindObject(ObjectId id) const
{
    const auto found = _objects.find(id);
    return found == _objects.end() ? nullptr : found->second;
}

void RoomMirror::AddPlayer(const message::PlayerEntered& player)
{
    _players[player.Actor] = {player.Actor, player.Nickname, Properties(player.Properties)};
}

ObjectId RoomMirror::NewObjectId()
{
    // Serials wrap round, and an old object may still hold the next one.
    while (++_lastSerial != 0 && _objects.contains(MakeObjectId(_localActor, _lastSerial)))
    {
    }
    return MakeObjectId(_localActor, _lastSerial);
}

RoomMirror::ObjectPointer RoomMirror::AddObject(NetworkObject object)
{
    ObjectPointer& slot = _objects[object.Id];
    return slot = std::make_shared<const NetworkObject>(std::move(object));
}

RoomMirror::ObjectPointer RoomMirror::RemoveObject(ObjectId id)
{
    auto node = _objects.extract(id);
    return node ? std::move(node.mapped()) : nullptr;
}

void RoomMirror::ApplyLocal(const message::SetProperties& write)
{
    for (const auto& [key, value] : write.Update)
    {
        ++_echoesDue[{write.Actor, key}];
        Set(write.Actor, key, value);
    }
}

void RoomMirror::ApplyFromRelay(const message::SetProperties& write)
{
    for (const auto& [key, value] : write.Update)
    {
        // With two local writes to one key the count is 2: another player's write is dropped, the
        // first own echo leaves 1, and the second clears the entry, after which relayed writes
        // apply again. The echo's value need not be set, as ApplyLocal already did that.
        const auto due = _echoesDue.find({write.Actor, key});
        if (due == _echoesDue.end())
            Set(write.Actor, key, value);
        else if (write.Sender == _localActor && --due->second == 0)
            _echoesDue.erase(due);
    }
}

void RoomMirror::Set(int actor, const std::string& key, const Value& value)
{
    // A write for an actor who is not in the player map is dropped without notice.
    if (actor == 0)
        _properties.Set(key, value);
    else if (const auto player = _players.find(actor); player != _players.end())
        player->second.PlayerProperties.Set(key, value);
}

} // namespace vexmoor::realtime
