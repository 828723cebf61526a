#include "realtime/transport/UdpServer.h"

#include "realtime/protocol/Codec.h"
#include "realtime/transport/UdpEcho.h"

#include <fmt/format.h>
#include <sys/socket.h>

#include <array>
#include <system_error>

namespace vexmoor::realtime
{

namespace
{

// On a busy relay each thread keeps a core busy with its datagrams; three carry a full relay with time to spare.
constexpr std::size_t ShardCount = 3;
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
// A busy relay lets datagrams gather this long, so that each peer gets more in one.
constexpr Duration ShortestRound = std::chrono::milliseconds(2);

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

[[noreturn]] void ThrowCannotListen(const Address& address, int error)
{
    throw std::system_error(error, std::generic_category(), "Cannot listen on " + address.ToString());
}

// The hosts share their port, which would let them share it with another relay too: so a plain socket must be able
// to take the port first.
void RequireFreePort(const ENetAddress& address, const Address& named)
{
    if (address.port == 0)
        return;
    const ENetSocket probe = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    const bool bound = probe != ENET_SOCKET_NULL && enet_socket_bind(probe, &address) == 0;
    const int error = errno;
    enet_socket_destroy(probe);
    if (!bound)
        ThrowCannotListen(named, error);
}

HostPointer MakeHost(const ENetAddress& address, std::size_t slots, const ServerLimits& limits, const Address& named)
{
    HostPointer host(enet_host_create(nullptr, slots, ChannelCount, 0, 0));
    constexpr int Yes = 1;
    if (!host || setsockopt(host->socket, SOL_SOCKET, SO_REUSEPORT, &Yes, sizeof(Yes)) != 0 ||
        enet_socket_bind(host->socket, &address) != 0 || enet_socket_get_address(host->socket, &host->address) != 0)
        ThrowCannotListen(named, errno);
    host->intercept = UdpEcho::Answer;
    host->duplicatePeers = limits.MaxPeersPerOrigin + SpareSlots;
    host->maximumWaitingData = MaxWaitingBytes;
    host->maximumPacketSize = MaxRelayMessageSize;
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, SocketBufferBytes);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, SocketBufferBytes);
    return host;
}

} // namespace

// One host and its thread. Its ENet state is touched by that thread alone; `Slot::Open` and `Slot::Generation` only
// with the handler's mutex held.
class UdpServer::Shard
{
public:
    Shard(UdpServer& server, HostPointer host, PeerId firstId)
        : _server(server), _host(std::move(host)), _firstId(firstId), _slots(_host->peerCount)
    {
    }

    ~Shard()
    {
        for (const Parcel& parcel : _outbox)
            ReleaseIfUnsent(parcel.Packet);
    }

    void Start()
    {
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    void RequestStop()
    {
        _thread.request_stop();
        _sleeper.Wake();
    }

    void Join()
    {
        if (_thread.joinable())
            _thread.join();
    }

    // Once every thread has stopped.
    void HangUpOnAll()
    {
        for (ENetPeer& peer : Peers())
            enet_peer_disconnect_now(&peer, ToEventData(ECloseReason::Closed));
    }

    // These two with the handler's mutex held, from any thread.
    void Post(ENetPacket* packet, std::span<const std::uint16_t> peers)
    {
        Parcel parcel{packet, {}, ECloseReason::Closed};
        for (const std::uint16_t slot : peers)
            parcel.Peers.push_back({slot, _slots[slot].Generation});
        Post(std::move(parcel));
    }

    void PostHangUp(std::uint16_t slot, ECloseReason reason)
    {
        _slots[slot].Open = false;
        Post({nullptr, {{slot, _slots[slot].Generation}}, reason});
    }

private:
    struct Slot
    {
        bool Open = false;              // The handler knows this peer.
        std::uint32_t Generation = 0;   // Tells a parcel whether its peer is still the one that it was meant for.
        bool Overflowed = false;        // To be closed at the next tick; gets nothing more.
        std::size_t UncountedBytes = 0; // Sent since its queue was last measured.
    };

    struct Addressee
    {
        std::uint16_t Slot;
        std::uint32_t Generation;
    };

    struct Parcel
    {
        ENetPacket* Packet; // None: a hang-up.
        std::vector<Addressee> Peers;
        ECloseReason Reason;
    };

    static void ReleaseIfUnsent(ENetPacket* packet)
    {
        if (packet && packet->referenceCount == 0)
            enet_packet_destroy(packet);
    }

    std::span<ENetPeer> Peers() const { return {_host->peers, _host->peerCount}; }
    PeerId IdOf(const ENetPeer& peer) const { return _firstId + peer.incomingPeerID; }

    void Post(Parcel parcel)
    {
        bool wasEmpty = false;
        {
            const std::scoped_lock lock(_outboxMutex);
            wasEmpty = _outbox.empty();
            _outbox.push_back(std::move(parcel));
        }
        if (wasEmpty) // Otherwise the thread has been woken already, and delivers all that waits.
            _sleeper.Wake();
    }

    void Run(const std::stop_token& stop)
    {
        std::optional<Duration> nextTick; // None while nobody is here: an idle relay sleeps until a datagram comes.
        Duration roundStart{};
        while (!stop.stop_requested())
        {
            if (const Duration early = roundStart + ShortestRound - SteadyNow(); early > Duration::zero())
                std::this_thread::sleep_for(early);
            _sleeper.Sleep(_host->socket, nextTick ? std::optional(*nextTick - SteadyNow()) : std::nullopt);
            roundStart = SteadyNow();
            Receive();
            if (const Duration now = SteadyNow(); !nextTick || now >= *nextTick)
                nextTick = Tick() ? std::optional(now + TickInterval) : std::nullopt;
            Deliver();
            enet_host_flush(_host.get());
        }
    }

    // Sending a datagram costs far more than all else here, and ENet sends whatever is queued each time it reads a
    // few. So packets are only collected until the socket is empty, and handled then: the busier the relay, the more
    // packets for one peer share a datagram, and it never falls behind.
    void Receive()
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

    void HandleCollected()
    {
        if (_collected.empty())
            return;
        const std::scoped_lock lock(_server._handlerMutex);
        for (const ENetEvent& event : _collected)
            Handle(event);
        _collected.clear();
    }

    void Handle(const ENetEvent& event)
    {
        Slot& slot = _slots[event.peer->incomingPeerID];
        const PacketPointer packet(event.packet);
        if (event.type == ENET_EVENT_TYPE_CONNECT)
        {
            slot = {.Open = true, .Generation = slot.Generation + 1};
            ConfigurePeer(*event.peer, _server._limits.Timeout);
            _server._handler->OnConnected(IdOf(*event.peer), HostOf(event.peer->address));
        }
        else if (slot.Open && event.type == ENET_EVENT_TYPE_RECEIVE)
        {
            _server._handler->OnPacket(IdOf(*event.peer), {packet->data, packet->dataLength});
        }
        else if (slot.Open)
        {
            slot.Open = false;
            _server._handler->OnClosed(IdOf(*event.peer), ToCloseReason(event.data));
        }
    }

    // Tells whether anybody is connected or connecting.
    bool Tick()
    {
        bool anybody = false;
        std::vector<std::uint16_t> overflowed;
        for (ENetPeer& peer : Peers())
        {
            if (peer.state == ENET_PEER_STATE_DISCONNECTED)
                continue;
            anybody = true;
            TuneResending(peer);
            if (_slots[peer.incomingPeerID].Overflowed)
                overflowed.push_back(peer.incomingPeerID);
        }
        const std::scoped_lock lock(_server._handlerMutex);
        for (const std::uint16_t index : overflowed)
        {
            HangUp(index, ECloseReason::OverLimit);
            if (std::exchange(_slots[index].Open, false))
                _server._handler->OnClosed(_firstId + index, ECloseReason::OverLimit);
        }
        _server._handler->OnTick();
        return anybody;
    }

    void Deliver()
    {
        std::vector<Parcel> parcels;
        {
            const std::scoped_lock lock(_outboxMutex);
            parcels.swap(_outbox);
        }
        const std::size_t limit = _server._limits.MaxQueuedBytes;
        for (const Parcel& parcel : parcels)
        {
            for (const auto& [index, generation] : parcel.Peers)
            {
                Slot& slot = _slots[index];
                if (slot.Generation != generation)
                    continue;
                if (!parcel.Packet)
                    HangUp(index, parcel.Reason);
                if (!parcel.Packet || slot.Overflowed)
                    continue;
                ENetPeer& peer = Peers()[index];
                enet_peer_send(&peer, 0, parcel.Packet);
                slot.UncountedBytes += sizeof(ENetOutgoingCommand) + parcel.Packet->dataLength;
                if (slot.UncountedBytes > limit / MeasurementsPerLimit)
                {
                    slot.UncountedBytes = 0;
                    slot.Overflowed = QueuedBytes(peer) > limit;
                }
            }
            ReleaseIfUnsent(parcel.Packet); // Otherwise ENet frees it with its last receiver.
        }
    }

    void HangUp(std::uint16_t index, ECloseReason reason)
    {
        Slot& slot = _slots[index];
        slot.Overflowed = false;
        slot.UncountedBytes = 0;
        enet_peer_disconnect_now(&Peers()[index], ToEventData(reason));
    }

    UdpServer& _server;
    HostPointer _host;
    const PeerId _firstId;
    std::vector<Slot> _slots;
    std::vector<ENetEvent> _collected;
    Sleeper _sleeper;

    std::mutex _outboxMutex;
    std::vector<Parcel> _outbox;

    std::jthread _thread; // Last, so that it stops before the rest goes.
};

UdpServer::UdpServer(const Address& address, const ServerLimits& limits) : _limits(limits), _address(address)
{
    std::optional<ENetAddress> resolved = Resolve(address);
    if (!resolved)
        throw std::runtime_error(fmt::format("Cannot listen on {}: unknown host", address.ToString()));
    RequireFreePort(*resolved, address);

    // Each host can take all the peers, since the kernel need not spread them evenly.
    _slotsPerShard = std::min<std::size_t>(limits.MaxPeers + SpareSlots, ENET_PROTOCOL_MAXIMUM_PEER_ID);
    for (std::size_t index = 0; index < ShardCount; ++index)
    {
        HostPointer host = MakeHost(*resolved, _slotsPerShard, limits, address);
        resolved->port = host->address.port; // The others join the port that the first was given.
        _shards.push_back(std::make_unique<Shard>(*this, std::move(host), static_cast<PeerId>(index * _slotsPerShard)));
    }
    _address.Port = resolved->port;
}

UdpServer::~UdpServer()
{
    Stop();
}

void UdpServer::Start(IServerHandler& handler)
{
    _handler = &handler;
    for (const auto& shard : _shards)
        shard->Start();
}

void UdpServer::Stop()
{
    for (const auto& shard : _shards)
        shard->RequestStop();
    for (const auto& shard : _shards)
        shard->Join();
    for (const auto& shard : _shards)
        shard->HangUpOnAll();
}

void UdpServer::Send(std::span<const PeerId> peers, Packet packet, EDelivery delivery)
{
    std::vector<std::uint16_t> slots;
    for (std::size_t index = 0; index < _shards.size(); ++index)
    {
        slots.clear();
        for (const PeerId peer : peers)
        {
            if (peer / _slotsPerShard == index)
                slots.push_back(static_cast<std::uint16_t>(peer % _slotsPerShard));
        }
        if (!slots.empty())
            _shards[index]->Post(MakePacket(packet, delivery).release(), slots);
    }
}

void UdpServer::Drop(PeerId peer, ECloseReason reason)
{
    ShardOf(peer).PostHangUp(static_cast<std::uint16_t>(peer % _slotsPerShard), reason);
}

UdpServer::Shard& UdpServer::ShardOf(PeerId peer) const
{
    return *_shards.at(peer / _slotsPerShard);
}

} // namespace vexmoor::realtime
