#pragma once

#include "realtime/protocol/Messages.h"
#include "realtime/protocol/Properties.h"

#include <memory>

namespace vexmoor::realtime
{

struct Player
{
    int Actor = 0;
    std::string Nickname;
    Properties PlayerProperties;
};

/// The client's copy of its room. The game reads it; only `Client` changes it.
class RoomMirror
{
public:
    /// Shared, so that an object outlives a notice whose handler leaves the room.
    using ObjectPointer = std::shared_ptr<const NetworkObject>;

    explicit RoomMirror(const message::RoomJoined& joined);

    const std::string& Name() const { return _name; }
    int MaxPlayers() const { return _maxPlayers; }
    int LocalActor() const { return _localActor; }
    int MasterActor() const { return _masterActor; }
    const Properties& RoomProperties() const { return _properties; }
    const std::map<int, Player>& Players() const { return _players; } // The local one too.
    const Player* FindPlayer(int actor) const;
    const std::map<ObjectId, ObjectPointer>& Objects() const { return _objects; }
    ObjectPointer FindObject(ObjectId id) const;

    void SetMaster(int actor) { _masterActor = actor; }
    void AddPlayer(const message::PlayerEntered& player);
    void RemovePlayer(int actor) { _players.erase(actor); }
    ObjectId NewObjectId();
    ObjectPointer AddObject(NetworkObject object);
    /// Null when there is no such object.
    ObjectPointer RemoveObject(ObjectId id);

    /// A local write counts at once. Until its echo is back, whatever arrives for the same key lies before it in the
    /// relay's order and is not applied: so nothing older overwrites it, and every client ends with the relay's value.
    void ApplyLocal(const message::SetProperties& write);
    void ApplyFromRelay(const message::SetProperties& write);

private:
    void Set(int actor, const std::string& key, const Value& value);

    std::string _name;
    int _maxPlayers;
    int _localActor;
    int _masterActor;
    Properties _properties;
    std::map<int, Player> _players;
    std::map<ObjectId, ObjectPointer> _objects;
    std::uint16_t _lastSerial = 0;
    std::map<std::pair<int, std::string>, int> _echoesDue; // By actor and key.
};

} // namespace vexmoor::realtime
