#include "realtime/transport/Enet.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <system_error>

namespace vexmoor::realtime
{

using namespace std::chrono_literals;

Duration SteadyNow()
{
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

std::optional<ENetAddress> Resolve(const Address& address)
{
    ENetAddress resolved{ENET_HOST_ANY, address.Port};
    if (enet_address_set_host_ip(&resolved, address.Host.c_str()) != 0 &&
        enet_address_set_host(&resolved, address.Host.c_str()) != 0)
        return std::nullopt;
    return resolved;
}

PacketPointer MakePacket(Packet packet, EDelivery delivery)
{
    enet_uint32 flags = ENET_PACKET_FLAG_RELIABLE;
    if (delivery != EDelivery::Reliable)
        flags = delivery == EDelivery::Sequenced ? ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT : ENET_PACKET_FLAG_UNSEQUENCED;
    PacketPointer made(enet_packet_create(packet.data(), packet.size(), flags));
    if (!made)
        throw std::bad_alloc();
    return made;
}

enet_uint32 ToEventData(ECloseReason reason)
{
    return static_cast<enet_uint32>(reason) + 1;
}

ECloseReason ToCloseReason(enet_uint32 data)
{
    if (data == 0)
        return ECloseReason::TimedOut;
    return data <= ToEventData(ECloseReason::Background) ? static_cast<ECloseReason>(data - 1) : ECloseReason::Closed;
}

void ConfigurePeer(ENetPeer& peer, Duration timeout)
{
    const auto milliseconds = static_cast<enet_uint32>(timeout / 1ms);
    enet_peer_timeout(&peer, 0, milliseconds, milliseconds);
    // ENet would drop unreliable packets whenever the round trip wavers. States are small, and must keep their rate.
    enet_peer_throttle_configure(&peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

// ENet doubles the wait after each loss without end, so a few losses in a row freeze a lossy link for many seconds;
// and on a fast link it resends after a millisecond or two, which only adds to the load that delayed the answer.
// It has no setting for either, hence the reach into its fields.
void TuneResending(ENetPeer& peer)
{
    constexpr enet_uint32 LeastVarianceMilliseconds = 10;
    peer.roundTripTimeVariance = std::max(peer.roundTripTimeVariance, LeastVarianceMilliseconds);

    const enet_uint32 longestWait = 2 * (peer.roundTripTime + 4 * peer.roundTripTimeVariance);
    ENetList& sent = peer.sentReliableCommands;
    for (ENetListIterator node = enet_list_begin(&sent); node != enet_list_end(&sent); node = enet_list_next(node))
    {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
        if (command.roundTripTimeout > longestWait)
        {
            command.roundTripTimeout = longestWait;
            peer.nextTimeout = peer.host->serviceTime;
        }
    }
}

Sleeper::Sleeper() : _event(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (_event < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot make a network thread's wake-up");
}

Sleeper::~Sleeper()
{
    close(_event);
}

bool Sleeper::Sleep(ENetSocket socket, std::optional<Duration> limit) const
{
    std::array<pollfd, 2> watched{{{socket, POLLIN, 0}, {_event, POLLIN, 0}}};
    const auto milliseconds = limit ? std::chrono::ceil<std::chrono::milliseconds>(std::max(*limit, 0us)) : -1ms;
    poll(watched.data(), watched.size(), static_cast<int>(milliseconds.count()));
    if (eventfd_t count = 0; watched[1].revents != 0)
        eventfd_read(_event, &count);
    return watched[0].revents != 0;
}

void Sleeper::Wake() const
{
    eventfd_write(_event, 1);
}

} // namespace vexmoor::realtime
