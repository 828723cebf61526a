#pragma once

#include "realtime/protocol/Messages.h"
#include "realtime/protocol/Properties.h"
#include "realtime/relay/RelayOptions.h"

namespace vexmoor::realtime
{

/// The relay's side of one room. Whatever it takes in goes out at once, which gives the room its one order.
class Room
{
public:
    Room(std::string name, RoomOptions options, IPeers& peers, const RelayLimits& limits);

    const std::string& Name() const { return _name; }
    const Properties& RoomProperties() const { return _properties; }
    bool IsEmpty() const { return _members.empty(); }
    bool HasSeat() const { return _members.size() < _maxPlayers && _lastActor + 1 < ActorLimit; }
    bool IsListed(std::string_view key) const;
    message::RoomEntry Entry() const;

    /// Gives the actor number. There must be a seat.
    std::uint16_t Join(PeerId peer, std::string nickname);
    void Leave(std::uint16_t actor);

    /// Each answers false when the sender went over a limit. What is not the sender's to send is ignored.
    bool Take(std::uint16_t sender, message::SetProperties write);
    bool Take(std::uint16_t sender, message::RaiseEvent event);
    bool Take(std::uint16_t sender, message::Instantiate instantiation);
    bool Take(std::uint16_t sender, message::Destroy destruction);
    bool Take(std::uint16_t sender, message::Call call);
    bool Take(std::uint16_t sender, message::State state);

private:
    struct Member
    {
        PeerId Peer = 0;
        std::string Nickname;
        Properties PlayerProperties;
    };

    static constexpr std::uint16_t Nobody = 0;

    /// Actor numbers only grow, so the lowest is the creator first and its rightful heir afterwards.
    std::uint16_t Master() const { return _members.begin()->first; }
    bool Owns(std::uint16_t actor, ObjectId object) const;
    void Broadcast(const Message& message, std::uint16_t except, EDelivery delivery = EDelivery::Reliable);

    IPeers& _peers;
    const RelayLimits& _limits;
    std::string _name;
    std::uint8_t _maxPlayers;
    std::vector<std::string> _listedKeys;
    Properties _properties;
    std::map<std::uint16_t, Member> _members;
    std::vector<NetworkObject> _objects; // Oldest first, as a late joiner gets them.
    std::uint16_t _lastActor = 0;
    std::vector<PeerId> _receivers; // Kept only to spare an allocation per message.
};

} // namespace vexmoor::realtime
