#pragma once

// What the UDP server, link and echo share. Private to the transport.

#include "realtime/transport/ITransport.h"

#include <enet/enet.h>

namespace vexmoor::realtime
{

struct EnetDeleter
{
    void operator()(ENetHost* host) const { enet_host_destroy(host); }
    void operator()(ENetPacket* packet) const { enet_packet_destroy(packet); }
};
using HostPointer = std::unique_ptr<ENetHost, EnetDeleter>;
using PacketPointer = std::unique_ptr<ENetPacket, EnetDeleter>;

/// Everything shares one channel: there ENet holds an unreliable packet until the reliable ones sent before it have
/// arrived, and discards it once a later one has, which is just what `EDelivery::Sequenced` promises.
inline constexpr std::size_t ChannelCount = 1;

Duration SteadyNow();

/// Blocks while a name is looked up.
std::optional<ENetAddress> Resolve(const Address& address);

PacketPointer MakePacket(Packet packet, EDelivery delivery);

/// A reason travels with the hang-up; ENet itself gives 0 when it times a peer out.
enet_uint32 ToEventData(ECloseReason reason);
ECloseReason ToCloseReason(enet_uint32 data);

void ConfigurePeer(ENetPeer& peer, Duration timeout);
/// To be called every tick.
void TuneResending(ENetPeer& peer);

/// Lets a thread sleep on a socket, and another wake it.
class Sleeper
{
public:
    Sleeper();
    ~Sleeper();
    Sleeper(const Sleeper&) = delete;
    Sleeper& operator=(const Sleeper&) = delete;

    /// Tells whether the socket has something to read. With no limit it waits for ever.
    bool Sleep(ENetSocket socket, std::optional<Duration> limit) const;
    void Wake() const;

private:
    int _event;
};

} // namespace vexmoor::realtime
