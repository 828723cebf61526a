#pragma once

// How bytes travel between clients and a relay. A transport drives its users: it calls their handlers when something
// arrives and as time passes. `UdpTransport` does so from threads of its own, `MemoryTransport` from inside
// `MemoryNetwork::Advance`, so the same relay and client run both in real time and on a test's stepped clock.
// A handler is never called from inside a call that its user makes, and never after its link or server is destroyed.

#include "engine/core/Enum.h"
#include "realtime/transport/Address.h"

#include <chrono>
#include <memory>
#include <span>

namespace vexmoor::realtime
{

using Duration = std::chrono::microseconds;
using Packet = std::span<const std::uint8_t>;
using PeerId = std::uint32_t;

/// Handlers get `OnTick` about this often.
inline constexpr Duration TickInterval = std::chrono::milliseconds(10);
inline constexpr Duration EchoTimeout = std::chrono::seconds(2);

enum class EDelivery
{
    Reliable,  // Once and in order.
    Sequenced, // May be lost, but keeps its place among reliable and sequenced packets.
    Unordered, // May be lost, and waits for nothing.
};

enum class ECloseReason
{
    Closed,
    Unreachable,
    TimedOut,
    Refused,
    WrongVersion,
    Malformed,
    OverLimit,
    Background
};
BOOST_DESCRIBE_ENUM(ECloseReason, Closed, Unreachable, TimedOut, Refused, WrongVersion, Malformed, OverLimit,
                    Background)

struct LinkTraffic
{
    std::uint64_t IncomingPackets = 0;
    std::uint64_t IncomingBytes = 0;
    std::uint64_t OutgoingPackets = 0;
    std::uint64_t OutgoingBytes = 0;

    LinkTraffic& operator+=(const LinkTraffic& other)
    {
        IncomingPackets += other.IncomingPackets;
        IncomingBytes += other.IncomingBytes;
        OutgoingPackets += other.OutgoingPackets;
        OutgoingBytes += other.OutgoingBytes;
        return *this;
    }
};

/// A client's connection; usable from any thread. Destroying it still delivers what was sent, then hangs up.
class ILink
{
public:
    virtual ~ILink() = default;

    /// May be called before the connection stands.
    virtual void Send(Packet packet, EDelivery delivery) = 0;
    /// Sends now what would otherwise leave with the next tick.
    virtual void Flush() = 0;
    /// The traffic since the last call.
    virtual LinkTraffic TakeTraffic() = 0;
};

class ILinkHandler
{
public:
    virtual void OnPacket(Packet packet) = 0;
    /// Comes while the connection stands. An answer other than none ends it for that reason.
    virtual std::optional<ECloseReason> OnTick() = 0;
    virtual void OnClosed(ECloseReason reason) = 0;

protected:
    ~ILinkHandler() = default;
};

class IServerHandler
{
public:
    /// `origin` is the same for all peers of one machine.
    virtual void OnConnected(PeerId peer, const std::string& origin) = 0;
    virtual void OnPacket(PeerId peer, Packet packet) = 0;
    virtual void OnClosed(PeerId peer, ECloseReason reason) = 0;
    /// May be left out while there are no peers.
    virtual void OnTick() = 0;

protected:
    ~IServerHandler() = default;
};

/// What a server's handler answers through, from inside its calls only.
class IPeers
{
public:
    virtual void Send(std::span<const PeerId> peers, Packet packet, EDelivery delivery) = 0;
    /// Hangs up at once; no `OnClosed` follows.
    virtual void Drop(PeerId peer, ECloseReason reason) = 0;

protected:
    ~IPeers() = default;
};

/// A bound port. It answers echoes by itself.
class IServer : public IPeers
{
public:
    virtual ~IServer() = default;

    virtual void Start(IServerHandler& handler) = 0;
    /// Hangs up on everybody; the handler is not called after it returns.
    virtual void Stop() = 0;
    /// Holds the real port when port 0 was asked for.
    virtual Address LocalAddress() const = 0;
};

struct ServerLimits
{
    std::size_t MaxPeers = 2048;
    std::size_t MaxPeersPerOrigin = 64;
    std::size_t MaxQueuedBytes = 8 * 1024 * 1024; // Waiting for one peer, which is closed beyond that.
    Duration Timeout = std::chrono::seconds(8);   // Of silence from a peer.
};

/// One measurement of the way to a relay and back.
class IEcho
{
public:
    virtual ~IEcho() = default;

    /// None until the answer has come; at least 1.
    virtual std::optional<int> Milliseconds() const = 0;
};

/// Outlives everything that it makes.
class ITransport
{
public:
    virtual ~ITransport() = default;

    /// A steady clock with an arbitrary start.
    virtual Duration Now() const = 0;
    /// Throws `std::runtime_error` with one clear line when the address is bad or taken.
    virtual std::unique_ptr<IServer> Listen(const Address& address, const ServerLimits& limits) = 0;
    /// Returns at once; a failure comes through `OnClosed`. `timeout` is the silence that ends the link.
    virtual std::unique_ptr<ILink> Connect(const Address& address, Duration timeout, ILinkHandler& handler) = 0;
    virtual std::unique_ptr<IEcho> Echo(const Address& address) = 0;
};

} // namespace vexmoor::realtime
