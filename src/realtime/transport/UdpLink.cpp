/*
 * Runs one client connection on a thread of its own. Send leaves a packet in the worker's outbox,
 * and the thread hands it to ENet on its next round, which Flush brings forward. Each round
 * receives, ticks the handler when due, transmits and sleeps until the next tick or a wake. The
 * thread shares ownership of the worker, so after the link is destroyed it can still deliver what
 * was sent, but no longer calls the handler.
 */
#include "realtime/transport/UdpLink.h"

#include "realtime/transport/Enet.h"

#include <mutex>
#include <utility>
#include <vector>

namespace vexmoor::realtime
{

namespace
{

using namespace std::chrono_literals;

// How long a closed link goes on trying to deliver what was sent.
constexpr Duration LingerTime = 3s;

} // namespace

// The part of a link that its thread keeps alive after the link is gone.
class UdpLink::Worker
{
public:
    explicit Worker(ILinkHandler& handler) : _handler(&handler) {}

    void Post(PacketPointer packet)
    {
        const std::scoped_lock lock(_mutex);
        _outbox.push_back(std::move(packet));
    }

    LinkTraffic TakeTraffic()
    {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_traffic, {});
    }

    void Wake() const { _sleeper.Wake(); }

    // Waits for a handler call in progress, so the handler may be destroyed once this returns. For
    // the same reason a link must not be destroyed from inside a call of its handler: the mutex is
    // already held there.
    void Abandon()
    {
        const std::scoped_lock lock(_handlerMutex);
        _handler = nullptr;
        Wake();
    }

    void Run(const Address& address, Duration timeout)
    {
        const std::optional<ENetAddress> relay = Resolve(address);
        // A failed step leaves a null for the next one, so a failed lookup, host or connection all
        // end as Unreachable.
        const HostPointer host(relay ? enet_host_create(nullptr, 1, ChannelCount, 0, 0) : nullptr);
        ENetPeer* peer = host ? enet_host_connect(host.get(), &*relay, ChannelCount, 0) : nullptr;
        const ECloseReason reason = peer ? Serve(*peer, timeout) : ECloseReason::Unreachable;
        // The handler hears of the end before HangUp, which may take as long as LingerTime.
        Tell([&](ILinkHandler& handler) { handler.OnClosed(reason); });
        if (peer)
            HangUp(*peer, reason);
    }

private:
    // False when the link has been abandoned.
    bool Tell(const auto& call)
    {
        const std::scoped_lock lock(_handlerMutex);
        if (_handler)
            call(*_handler);
        return _handler != nullptr;
    }

    ECloseReason Serve(ENetPeer& peer, Duration timeout)
    {
        const Duration start = SteadyNow();
        Duration nextTick = start;
        while (true)
        {
            if (const std::optional<ECloseReason> reason = Receive(peer, timeout))
                return *reason;

            const Duration now = SteadyNow();
            const bool ticks = now >= nextTick;
            std::optional<ECloseReason> reason;
            // Called on each round, even with no tick due, because the result also shows whether
            // the link has been abandoned.
            const bool wanted = Tell([&](ILinkHandler& handler) {
                if (ticks && _connected)
                    reason = handler.OnTick();
            });
            if (ticks)
            {
                // Counted from now rather than from the missed time, so a delayed thread does not
                // tick several times in a row to catch up.
                nextTick = now + TickInterval;
                TuneResending(peer);
            }
            // Comes after the tick and before the return below, so that packets sent in OnTick, or
            // just before the link was destroyed, still reach ENet. Until the connection stands
            // they wait in the outbox.
            if (_connected)
                Transmit(peer);
            else if (now - start >= timeout)
                return ECloseReason::Unreachable;
            if (reason || !wanted)
                return reason.value_or(ECloseReason::Closed);
            _sleeper.Sleep(peer.host->socket, nextTick - SteadyNow());
        }
    }

    std::optional<ECloseReason> Receive(ENetPeer& peer, Duration timeout)
    {
        for (ENetEvent event; enet_host_service(peer.host, &event, 0) > 0;)
        {
            // Before the connection stands, a zero means that no reason came from the relay, as
            // when the attempt timed out; another value is the relay's own reason.
            if (event.type == ENET_EVENT_TYPE_DISCONNECT)
                return !_connected && event.data == 0 ? ECloseReason::Unreachable : ToCloseReason(event.data);
            if (event.type == ENET_EVENT_TYPE_CONNECT)
            {
                _connected = true;
                ConfigurePeer(peer, timeout);
            }
            else
            {
                // Frees the packet at the end of this block, after the handler's call, or without
                // one if the link has been abandoned.
                const PacketPointer packet(event.packet);
                Tell([&](ILinkHandler& handler) { handler.OnPacket({packet->data, packet->dataLength}); });
            }
        }
        return std::nullopt;
    }

    void Transmit(ENetPeer& peer)
    {
        ENetHost& host = *peer.host;
        std::vector<PacketPointer> packets;
        {
            const std::scoped_lock lock(_mutex);
            // Takes the whole outbox at once, so that threads calling Post do not wait while ENet
            // works.
            packets.swap(_outbox);
            _traffic += {std::exchange(host.totalReceivedPackets, 0), std::exchange(host.totalReceivedData, 0),
                         std::exchange(host.totalSentPackets, 0), std::exchange(host.totalSentData, 0)};
        }
        for (PacketPointer& packet : packets)
        {
            // On failure ENet does not take the packet, and the pointer still frees it.
            if (enet_peer_send(&peer, 0, packet.get()) == 0)
                std::ignore = packet.release(); // ENet owns it now.
        }
        enet_host_flush(&host);
    }

    // A disconnect makes the relay discard what it has not read yet, so it goes out only when all is acknowledged.
    void HangUp(ENetPeer& peer, ECloseReason reason)
    {
        const Duration deadline = SteadyNow() + LingerTime;
        while (peer.state != ENET_PEER_STATE_DISCONNECTED && _connected && SteadyNow() < deadline)
        {
            // The first list holds what has not been sent, the second what has been sent but not
            // acknowledged.
            if (enet_list_empty(&peer.outgoingCommands) && enet_list_empty(&peer.sentReliableCommands))
                enet_peer_disconnect(&peer, ToEventData(reason));
            TuneResending(peer);
            if (ENetEvent event; enet_host_service(peer.host, &event, TickInterval / 1ms) > 0)
                enet_packet_destroy(event.packet);
        }
        // Also ends a connection that was never made or ran out of time. It does not wait for an
        // answer, and does nothing if the peer is already disconnected.
        enet_peer_disconnect_now(&peer, ToEventData(reason));
    }

    Sleeper _sleeper;
    bool _connected = false;

    // A handler sends from inside its calls, so this one is taken first and `_mutex` second.
    std::mutex _handlerMutex;
    ILinkHandler* _handler;

    std::mutex _mutex;
    std::vector<PacketPointer> _outbox;
    LinkTraffic _traffic;
};

UdpLink::UdpLink(ILinkHandler& handler) : _worker(std::make_shared<Worker>(handler)) {}

UdpLink::~UdpLink()
{
    _worker->Abandon();
}

std::future<void> UdpLink::Start(const Address& address, Duration timeout)
{
    // The future's destructor waits for the thread, so the caller has to keep it for as long as it
    // does not want to block.
    return std::async(std::launch::async, &Worker::Run, _worker, address, timeout);
}

void UdpLink::Send(Packet packet, EDelivery delivery)
{
    _worker->Post(MakePacket(packet, delivery));
}

void UdpLink::Flush()
{
    _worker->Wake();
}

LinkTraffic UdpLink::TakeTraffic()
{
    return _worker->TakeTraffic();
}

} // namespace vexmoor::realtime
