#pragma once

#include "realtime/transport/MemoryTransport.h"

#include <atomic>
#include <thread>

namespace vexmoor::realtime
{

/// A bad stretch of network on loopback, between one client and a relay. Jitter reorders the datagrams. Each socket
/// of the client gets a socket of its own towards the relay, so that a ping's echo finds its way back as well as the
/// link does.
class UdpProxy
{
public:
    UdpProxy(const Address& relay, const LinkConditions& conditions);
    ~UdpProxy();

    Address LocalAddress() const;

    /// While set, nothing from the relay gets through.
    std::atomic<bool> Deaf = false;

private:
    void Run(const std::stop_token& stop, std::uint16_t relayPort, const LinkConditions& conditions);

    int _socket;
    std::jthread _thread;
};

} // namespace vexmoor::realtime
