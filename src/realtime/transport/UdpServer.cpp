#include "realtime/transport/UdpServer.h"

#include "realtime/protocol/Codec.h"
#include "realtime/transport/UdpEcho.h"

#include <fmt/format.h>

#include <array>
#include <system_error>

namespace vexmoor::realtime
{

namespace
{

// Slots beyond the limits, so that a peer too many gets in far enough to be told so.
constexpr std::size_t SpareSlots = 8;
// ENet stops reading after this many; fewer means that it found the socket empty.
constexpr enet_uint32 DatagramsPerRead = 256;
constexpr Duration LongestReading = std::chrono::milliseconds(50);
constexpr int SocketBufferBytes = 4 * 1024 * 1024;
// What one peer may have waiting here, behind a packet that it has not delivered.
constexpr std::size_t MaxWaitingBytes = 16 * MaxClientMessageSize;
// Measuring a queue walks it, so that is done only after this share of the limit has been added.
constexpr std::size_t MeasurementsPerLimit = 16;

std::size_t QueuedBytes(ENetPeer& peer)
{
    std::size_t bytes = 0;
    for (ENetList* list : {&peer.outgoingCommands, &peer.sentReliableCommands})
    {
        for (ENetListIterator node = enet_list_begin(list); node != enet_list_end(list); node = enet_list_next(node))
            bytes += sizeof(ENetOutgoingCommand) + reinterpret_cast<ENetOutgoingCommand*>(node)->fragmentLength;
    }
    return bytes;
}

std::string HostOf(const ENetAddress& address)
{
    std::array<char, sizeof("255.255.255.255")> text{};
    enet_address_get_host_ip(&address, text.data(), text.size());
    return text.data();
}

} // namespace

UdpServer::UdpServer(const Address& address, const ServerLimits& limits) : _limits(limits), _address(address)
{
    const std::optional<ENetAddress> resolved = Resolve(address);
    if (!resolved)
        throw std::runtime_error(fmt::format("Cannot listen on {}: unknown host", address.ToString()));
    _slots.resize(std::min<std::size_t>(limits.MaxPeers + SpareSlots, ENET_PROTOCOL_MAXIMUM_PEER_ID));
    _host.reset(enet_host_create(&*resolved, _slots.size(), ChannelCount, 0, 0));
    if (const int error = errno; !_host)
        throw std::system_error(error, std::generic_category(), "Cannot listen on " + address.ToString());

    _address.Port = _host->address.port;
    _host->intercept = UdpEcho::Answer;
    _host->duplicatePeers = limits.MaxPeersPerOrigin + SpareSlots;
    _host->maximumWaitingData = MaxWaitingBytes;
    _host->maximumPacketSize = MaxRelayMessageSize;
    enet_socket_set_option(_host->socket, ENET_SOCKOPT_RCVBUF, SocketBufferBytes);
    enet_socket_set_option(_host->socket, ENET_SOCKOPT_SNDBUF, SocketBufferBytes);
}

void UdpServer::Start(IServerHandler& handler)
{
    _handler = &handler;
    _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void UdpServer::Stop()
{
    if (!_thread.joinable())
        return;
    _thread.request_stop();
    _sleeper.Wake();
    _thread.join();
    for (ENetPeer& peer : Peers())
        enet_peer_disconnect_now(&peer, ToEventData(ECloseReason::Closed));
}

void UdpServer::Send(std::span<const PeerId> peers, Packet packet, EDelivery delivery)
{
    PacketPointer shared = MakePacket(packet, delivery);
    for (const PeerId id : peers)
    {
        Slot& slot = _slots[id];
        if (slot.Overflowed)
            continue;
        enet_peer_send(&Peers()[id], 0, shared.get());
        slot.UncountedBytes += sizeof(ENetOutgoingCommand) + packet.size();
        if (slot.UncountedBytes > _limits.MaxQueuedBytes / MeasurementsPerLimit)
        {
            slot.UncountedBytes = 0;
            slot.Overflowed = QueuedBytes(Peers()[id]) > _limits.MaxQueuedBytes;
        }
    }
    if (shared->referenceCount > 0)
        std::ignore = shared.release(); // ENet frees it with its last receiver.
}

void UdpServer::Drop(PeerId peer, ECloseReason reason)
{
    _slots[peer] = {};
    enet_peer_disconnect_now(&Peers()[peer], ToEventData(reason));
}

void UdpServer::Run(const std::stop_token& stop)
{
    std::optional<Duration> nextTick; // None while nobody is here: an idle relay sleeps until a datagram comes.
    while (!stop.stop_requested())
    {
        _sleeper.Sleep(_host->socket, nextTick ? std::optional(*nextTick - SteadyNow()) : std::nullopt);
        Receive();
        if (const Duration now = SteadyNow(); !nextTick || now >= *nextTick)
            nextTick = Tick() ? std::optional(now + TickInterval) : std::nullopt;
        enet_host_flush(_host.get());
    }
}

// Sending a datagram costs far more than all else here, and ENet sends whatever is queued each time it reads a few.
// So packets are only collected until the socket is empty, and handled then: the busier the relay, the more packets
// for one peer share a datagram, and it never falls behind.
void UdpServer::Receive()
{
    const Duration deadline = SteadyNow() + LongestReading;
    do
    {
        _host->totalReceivedPackets = 0;
        ENetEvent event;
        for (int more = enet_host_service(_host.get(), &event, 0); more > 0;
             more = enet_host_check_events(_host.get(), &event))
        {
            _collected.push_back(event);
            if (event.type != ENET_EVENT_TYPE_RECEIVE)
                HandleCollected(); // Before the next read can give this peer's slot to another.
        }
    } while (_host->totalReceivedPackets >= DatagramsPerRead && SteadyNow() < deadline);
    HandleCollected();
}

void UdpServer::HandleCollected()
{
    for (const ENetEvent& event : _collected)
        Handle(event);
    _collected.clear();
}

void UdpServer::Handle(const ENetEvent& event)
{
    const PeerId id = event.peer->incomingPeerID;
    const PacketPointer packet(event.packet);
    if (event.type == ENET_EVENT_TYPE_CONNECT)
    {
        _slots[id] = {.Open = true};
        ConfigurePeer(*event.peer, _limits.Timeout);
        _handler->OnConnected(id, HostOf(event.peer->address));
    }
    else if (_slots[id].Open && event.type == ENET_EVENT_TYPE_RECEIVE)
    {
        _handler->OnPacket(id, {packet->data, packet->dataLength});
    }
    else if (_slots[id].Open)
    {
        _slots[id] = {};
        _handler->OnClosed(id, ToCloseReason(event.data));
    }
}

bool UdpServer::Tick()
{
    bool anybody = false;
    for (ENetPeer& peer : Peers())
    {
        if (peer.state == ENET_PEER_STATE_DISCONNECTED)
            continue;
        anybody = true;
        TuneResending(peer);
        if (const PeerId id = peer.incomingPeerID; _slots[id].Overflowed)
        {
            Drop(id, ECloseReason::OverLimit);
            _handler->OnClosed(id, ECloseReason::OverLimit);
        }
    }
    _handler->OnTick();
    return anybody;
}

} // namespace vexmoor::realtime
