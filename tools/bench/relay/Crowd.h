#pragma once

#include "realtime/transport/Enet.h"

#include <vector>

namespace vexmoor::realtime
{

inline constexpr int RoomCount = 64;
inline constexpr int RoomSize = 16;

/// Some rooms' worth of clients, each with its own socket, on one thread. They speak ENet directly, since a
/// thousand real clients would need a thousand threads and measure the scheduler instead of the relay.
class Crowd
{
public:
    struct Tally
    {
        std::uint64_t EventsDue = 0;
        std::uint64_t EventsReceived = 0;
        std::uint64_t StatesDue = 0;
        std::vector<Duration> Latencies; // One for each delivery.
    };

    /// Returns when everybody is seated: through matchmaking on a relay, by a room number on the bare forwarder.
    Crowd(const Address& server, bool isRelay, int firstRoom, int rooms);
    ~Crowd();

    /// Each client sends 15 states and 5 reliable events a second until `end`; then the rest is awaited.
    Tally Play(Duration start, Duration end);

private:
    struct Member
    {
        HostPointer Host;
        ENetPeer* Peer = nullptr;
        int Actor = 0;
        int Sent = 0;
    };

    void Seat(Member& member, const ENetAddress& server, bool isRelay, int room, bool creates);
    void SendNext(Member& member);
    void Service(Member& member);
    void ServiceReady();

    std::vector<Member> _members;
    int _readiness;
    Tally _tally;
};

} // namespace vexmoor::realtime
