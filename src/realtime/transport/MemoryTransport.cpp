/*
 * Carries packets between clients and servers by queueing them under an arrival time on a clock
 * that moves in `Advance`. `Link::Send` and `Server::Send` both end in `Connection::Post`, which
 * settles delay, loss and order; `Deliver` later hands what is due to the handler at the other
 * end. Closing travels the same way, as a parcel with a reason, so it comes after the ordered
 * packets sent before it. The network's map and the `Link` share each `Connection`, which lets
 * packets arrive after the link is destroyed. Servers are held as plain pointers and must
 * unregister before they go.
 */
#include "realtime/transport/MemoryTransport.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vexmoor::realtime
{

using namespace std::chrono_literals;

class MemoryNetwork::Server final : public IServer
{
public:
    Server(MemoryNetwork& network, Address address, const ServerLimits& limits)
        : Limits(limits), _network(network), _address(std::move(address))
    {
        // `emplace` leaves an existing entry alone, and the destructor does not run after a throw
        // here, so the server that holds the address stays registered.
        if (!_network._servers.emplace(_address, this).second)
            throw std::runtime_error("Cannot listen on " + _address.ToString() + ": address already in use");
    }

    ~Server() override
    {
        // Connections hold a plain pointer to this server, and `Stop` clears it in each of them
        // before the object goes.
        Stop();
        _network._servers.erase(_address);
    }

    // Until this is called `Find` passes the server over, and a link that dials it is closed as
    // `Unreachable`.
    void Start(IServerHandler& handler) override { Handler = &handler; }
    void Stop() override;
    Address LocalAddress() const override { return _address; }
    void Send(std::span<const PeerId> peers, Packet packet, EDelivery delivery) override;
    void Drop(PeerId peer, ECloseReason reason) override;

    const ServerLimits Limits;
    IServerHandler* Handler = nullptr;

private:
    MemoryNetwork& _network;
    Address _address;
};

// Both ends of one link and the packets between them. It lives until both ends are closed.
class MemoryNetwork::Connection
{
public:
    Connection(MemoryNetwork& network, PeerId id, Address address, std::string origin,
               std::shared_ptr<const LinkConditions> conditions, Duration timeout, ILinkHandler& client)
        : _network(network), _id(id), _address(std::move(address)), _origin(std::move(origin)),
          _conditions(std::move(conditions)), _timeout(timeout), _client(&client), _lastContact(network.Now())
    {
    }

    // Both ends are also empty when a link is destroyed before its first `Deliver`. The packets
    // left in `_up` keep the connection alive until it has dialled and handed them over. What is
    // left in `_down` has no reader and does not count.
    bool IsOver() const { return !_client && !_server && _up.Packets.empty(); }
    bool IsServedBy(const Server& server) const { return _server == &server; }
    LinkTraffic TakeTraffic() { return std::exchange(_traffic, {}); }

    void SendUp(Packet packet, EDelivery delivery)
    {
        if (!_client)
            return;
        // Counted before loss is drawn, so a lost packet counts as sent.
        ++_traffic.OutgoingPackets;
        _traffic.OutgoingBytes += packet.size();
        Post(_up, packet, delivery);
    }

    void SendDown(Packet packet, EDelivery delivery) { Post(_down, packet, delivery); }

    void CloseClientEnd()
    {
        // The exchange makes a second call do nothing, as when the link is destroyed after
        // `EndAtClient`.
        if (std::exchange(_client, nullptr))
            Post(_up, {}, EDelivery::Reliable, ECloseReason::Closed);
    }

    // Forgets the server without calling its `OnClosed`; packets still on their way up are then
    // taken out and discarded. The client hears the reason once the parcel arrives.
    void CloseServerEnd(ECloseReason reason)
    {
        _server = nullptr;
        Post(_down, {}, EDelivery::Reliable, reason);
    }

    // Tells whether anything arrived.
    bool Deliver()
    {
        // Parcels stay queued during a cut and fall due when it is lifted.
        if (_conditions->Cut)
            return false;
        // Dialling waits for the first delivery, so `Connect` itself calls no handler.
        if (!std::exchange(_dialled, true))
            Dial();

        bool any = false;
        // Each round looks at the pipe and at `_server` afresh, since a handler may send more or
        // drop this peer.
        for (; const auto parcel = TakeDue(_up); any = true)
        {
            if (parcel->Close)
                EndAtServer(*parcel->Close);
            else if (_server)
                _server->Handler->OnPacket(_id, parcel->Data);
        }
        for (; const auto parcel = TakeDue(_down); any = true)
        {
            if (parcel->Close)
            {
                EndAtClient(*parcel->Close);
            }
            else if (_client)
            {
                ++_traffic.IncomingPackets;
                _traffic.IncomingBytes += parcel->Data.size();
                _client->OnPacket(parcel->Data);
            }
        }
        return any;
    }

    void Tick()
    {
        // Contact is renewed on each tick without a cut, so silence grows during a cut and not
        // because nobody sends.
        if (!_conditions->Cut)
            _lastContact = _network.Now();
        const Duration silence = _network.Now() - _lastContact;

        if (_server && (silence >= _server->Limits.Timeout || _down.Bytes > _server->Limits.MaxQueuedBytes))
        {
            const auto reason = silence >= _server->Limits.Timeout ? ECloseReason::TimedOut : ECloseReason::OverLimit;
            // Emptying the pipe also resets `LastOrdered`, so the closing parcel posted below does
            // not queue behind the discarded packets.
            _down = {};
            EndAtServer(reason);
            CloseServerEnd(reason);
        }
        if (!_client)
            return;
        // If the cut has lasted since the link was made, it never dialled, and the reason is
        // `Unreachable` instead of `TimedOut`.
        if (silence >= _timeout)
            EndAtClient(_dialled ? ECloseReason::TimedOut : ECloseReason::Unreachable);
        else if (const auto reason = _client->OnTick())
            EndAtClient(*reason);
    }

private:
    struct Parcel
    {
        std::vector<std::uint8_t> Data;
        std::optional<ECloseReason> Close;
    };

    struct Pipe
    {
        std::multimap<Duration, Parcel> Packets; // By arrival; equal times keep their order.
        // The latest arrival given to a reliable or sequenced packet; later ones of these kinds
        // may not come before it.
        Duration LastOrdered{};
        // Payload waiting in the pipe. `Post` adds and `TakeDue` subtracts; for `_down`, `Tick`
        // holds it against `MaxQueuedBytes`.
        std::size_t Bytes = 0;
    };

    void Dial()
    {
        _server = _network.Find(_address);
        if (_server)
            _server->Handler->OnConnected(_id, _origin);
        else
            CloseServerEnd(ECloseReason::Unreachable);
    }

    void Post(Pipe& pipe, Packet packet, EDelivery delivery, std::optional<ECloseReason> close = {})
    {
        Duration arrival = _network.Now() + _network.Travel(*_conditions);
        if (delivery == EDelivery::Reliable)
        {
            // Each loss costs a round trip and a tick. With a delay of 50 ms and no jitter, two
            // losses make 50 + 2 * 110 = 270 ms. The cap keeps the loop finite however high the
            // loss is.
            constexpr int MostLosses = 32;
            for (int losses = 0; losses < MostLosses && _network.Chance(_conditions->Loss); ++losses)
                arrival += 2 * _conditions->Delay + TickInterval;
        }
        else if (_conditions->Cut || _network.Chance(_conditions->Loss))
        {
            return;
        }
        // If one packet is due at 80 ms and jitter would bring the next at 60, the next is moved
        // to 80 too, and the multimap keeps them in order. Unordered packets neither wait for the
        // mark nor move it.
        if (delivery != EDelivery::Unordered)
            arrival = pipe.LastOrdered = std::max(arrival, pipe.LastOrdered);
        pipe.Bytes += packet.size();
        pipe.Packets.emplace(arrival, Parcel{{packet.begin(), packet.end()}, close});
    }

    std::optional<Parcel> TakeDue(Pipe& pipe) const
    {
        if (pipe.Packets.empty() || pipe.Packets.begin()->first > _network.Now())
            return std::nullopt;
        // Taken out before the handler sees it, so the handler may post to the same pipe.
        Parcel parcel = std::move(pipe.Packets.extract(pipe.Packets.begin()).mapped());
        pipe.Bytes -= parcel.Data.size();
        return parcel;
    }

    void EndAtServer(ECloseReason reason)
    {
        if (const Server* server = std::exchange(_server, nullptr))
            server->Handler->OnClosed(_id, reason);
    }

    void EndAtClient(ECloseReason reason)
    {
        if (ILinkHandler* client = _client)
        {
            // `_client` is null by the time `OnClosed` runs, so sending from there does nothing,
            // and destroying the link there posts no second close.
            CloseClientEnd();
            client->OnClosed(reason);
        }
    }

    MemoryNetwork& _network;
    PeerId _id;
    Address _address;
    std::string _origin;
    std::shared_ptr<const LinkConditions> _conditions;
    Duration _timeout;
    ILinkHandler* _client;
    Server* _server = nullptr;
    Duration _lastContact;
    bool _dialled = false;
    Pipe _up;
    Pipe _down;
    LinkTraffic _traffic;
};

void MemoryNetwork::Server::Stop()
{
    // With no handler the server can no longer be found or ticked. A second call, as from the
    // destructor, finds no connection left to close.
    Handler = nullptr;
    for (const auto& [id, connection] : _network._connections)
    {
        if (connection->IsServedBy(*this))
            connection->CloseServerEnd(ECloseReason::Closed);
    }
}

void MemoryNetwork::Server::Send(std::span<const PeerId> peers, Packet packet, EDelivery delivery)
{
    for (const PeerId peer : peers)
        _network._connections.at(peer)->SendDown(packet, delivery);
}

void MemoryNetwork::Server::Drop(PeerId peer, ECloseReason reason)
{
    _network._connections.at(peer)->CloseServerEnd(reason);
}

class MemoryNetwork::Link final : public ILink
{
public:
    explicit Link(std::shared_ptr<Connection> connection) : _connection(std::move(connection)) {}
    ~Link() override { _connection->CloseClientEnd(); }

    void Send(Packet packet, EDelivery delivery) override { _connection->SendUp(packet, delivery); }
    void Flush() override {}
    LinkTraffic TakeTraffic() override { return _connection->TakeTraffic(); }

private:
    std::shared_ptr<Connection> _connection;
};

// The outcome is settled in the constructor, so later changes to the conditions do not touch it;
// `Milliseconds` just holds it back until the clock gets there. With 20 ms each way it gives none
// for 40 ms, then 40.
class MemoryNetwork::Echo final : public IEcho
{
public:
    Echo(MemoryNetwork& network, const Address& address, const LinkConditions& conditions)
        : _network(network), _start(network.Now())
    {
        const Duration there = network.Travel(conditions);
        const Duration roundTrip = there + network.Travel(conditions);
        if (network.Find(address) && !conditions.Cut && !network.Chance(conditions.Loss) && roundTrip <= EchoTimeout)
            _roundTrip = roundTrip;
    }

    std::optional<int> Milliseconds() const override
    {
        if (!_roundTrip || _network.Now() < _start + *_roundTrip)
            return std::nullopt;
        // Part milliseconds are cut off, so 1.9 ms gives 1, and the lower bound lifts anything
        // under 1 ms to 1.
        return std::max(1, static_cast<int>(*_roundTrip / 1ms));
    }

private:
    const MemoryNetwork& _network;
    Duration _start;
    std::optional<Duration> _roundTrip;
};

MemoryNetwork::MemoryNetwork(std::uint32_t seed) : _random(seed) {}

MemoryNetwork::~MemoryNetwork() = default;

// Goes in steps of at most 1 ms and delivers at both the first and the last moment. From a fresh
// clock, 16 ms runs ticks at 0 and 10.
void MemoryNetwork::Advance(Duration time)
{
    const Duration end = _now + time;
    while (true)
    {
        if (_now >= _nextTick)
            Tick();
        // An answer to a packet without delay is due at once, so go round until all is quiet.
        for (bool any = true; std::exchange(any, false);)
        {
            // A handler may call `Connect` during this loop, as inserting into a `std::map` keeps
            // its iterators valid. Erasing is left to `Tick`, outside the loop.
            for (const auto& [id, connection] : _connections)
                any |= connection->Deliver();
        }
        if (_now >= end)
            return;
        _now = std::min<Duration>(end, _now + 1ms);
    }
}

void MemoryNetwork::Tick()
{
    _nextTick = _now + TickInterval;
    std::erase_if(_connections, [](const auto& entry) { return entry.second->IsOver(); });
    for (const auto& [id, connection] : _connections)
        connection->Tick();
    for (const auto& [address, server] : _servers)
    {
        if (server->Handler)
            server->Handler->OnTick();
    }
}

MemoryNetwork::Server* MemoryNetwork::Find(const Address& address) const
{
    const auto found = _servers.find(address);
    return found != _servers.end() && found->second->Handler ? found->second : nullptr;
}

bool MemoryNetwork::Chance(float probability)
{
    // Without loss no random number is drawn, so the sequence for the other draws is unchanged.
    return probability > 0 && static_cast<float>(_random()) < probability * static_cast<float>(std::minstd_rand::max());
}

Duration MemoryNetwork::Travel(const LinkConditions& conditions)
{
    // The added microsecond makes the full jitter possible and avoids a division by zero: a jitter
    // of 5 gives 0 to 5.
    return conditions.Delay + Duration(static_cast<Duration::rep>(_random())) % (conditions.Jitter + 1us);
}

MemoryTransport::MemoryTransport(MemoryNetwork& network)
    : _network(network), _origin("machine-" + std::to_string(++network._machines))
{
}

std::unique_ptr<IServer> MemoryTransport::Listen(const Address& address, const ServerLimits& limits)
{
    // Port 0 takes the next number, from 40001 up. If that address is taken, the constructor below
    // throws; no other port is tried.
    const std::uint16_t port = address.Port != 0 ? address.Port : ++_network._lastPort;
    return std::make_unique<MemoryNetwork::Server>(_network, Address{address.Host, port}, limits);
}

std::unique_ptr<ILink> MemoryTransport::Connect(const Address& address, Duration timeout, ILinkHandler& handler)
{
    const PeerId id = ++_network._lastPeer;
    auto connection =
        std::make_shared<MemoryNetwork::Connection>(_network, id, address, _origin, _conditions, timeout, handler);
    // The map gets its copy first, because the pointer is moved into the link on the next line.
    _network._connections.emplace(id, connection);
    return std::make_unique<MemoryNetwork::Link>(std::move(connection));
}

std::unique_ptr<IEcho> MemoryTransport::Echo(const Address& address)
{
    return std::make_unique<MemoryNetwork::Echo>(_network, address, *_conditions);
}

} // namespace vexmoor::realtime
