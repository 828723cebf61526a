#pragma once

// A network inside one thread, for tests: nothing moves until `Advance`, and one seed gives one outcome.
//
//     MemoryNetwork network;
//     MemoryTransport relayMachine(network), machine(network);
//     Relay relay(relayMachine, {});
//     Client client(machine);
//     ...
//     network.Advance(16ms); // once a frame, however many clients there are

#include "realtime/transport/ITransport.h"

#include <map>
#include <random>
#include <vector>

namespace vexmoor::realtime
{

struct LinkConditions
{
    Duration Delay{};  // One way.
    Duration Jitter{}; // Up to this much is added to each packet's delay.
    float Loss = 0;    // The share of packets lost, below 1. A reliable one arrives a round trip later instead.
    bool Cut = false;  // Nothing passes; links end when it lasts for their time-out.
};

class MemoryNetwork
{
public:
    explicit MemoryNetwork(std::uint32_t seed = 1);
    ~MemoryNetwork();
    MemoryNetwork(const MemoryNetwork&) = delete;
    MemoryNetwork& operator=(const MemoryNetwork&) = delete;

    /// Moves the clock, delivers what falls due, and runs every relay and link on the way.
    void Advance(Duration time);
    Duration Now() const { return _now; }

private:
    friend class MemoryTransport;
    class Connection;
    class Link;
    class Server;
    class Echo;

    Server* Find(const Address& address) const;
    bool Chance(float probability);
    Duration Travel(const LinkConditions& conditions);
    void Tick();

    std::minstd_rand _random;
    Duration _now{};
    Duration _nextTick{};
    std::map<Address, Server*> _servers;
    std::map<PeerId, std::shared_ptr<Connection>> _connections;
    PeerId _lastPeer = 0;
    std::uint16_t _lastPort = 40000;
    int _machines = 0;
};

/// One machine on a `MemoryNetwork`.
class MemoryTransport final : public ITransport
{
public:
    explicit MemoryTransport(MemoryNetwork& network);

    /// They hold, both ways and from now on, for the links and echoes that this machine starts.
    LinkConditions& Conditions() { return *_conditions; }

    Duration Now() const override { return _network.Now(); }
    std::unique_ptr<IServer> Listen(const Address& address, const ServerLimits& limits) override;
    std::unique_ptr<ILink> Connect(const Address& address, Duration timeout, ILinkHandler& handler) override;
    std::unique_ptr<IEcho> Echo(const Address& address) override;

private:
    MemoryNetwork& _network;
    std::string _origin;
    /// Shared, since a link's last packets may still be on their way when its machine is gone.
    std::shared_ptr<LinkConditions> _conditions = std::make_shared<LinkConditions>();
};

} // namespace vexmoor::realtime
