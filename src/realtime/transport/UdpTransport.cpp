/*
 * Starts and ends the network library and makes servers, links and echoes on top of it. The
 * futures of link and echo threads are collected here, because destroying such a future waits for
 * its thread.
 */
#include "realtime/transport/UdpTransport.h"

#include "realtime/transport/UdpEcho.h"
#include "realtime/transport/UdpLink.h"
#include "realtime/transport/UdpServer.h"

namespace vexmoor::realtime
{

UdpTransport::UdpTransport()
{
    if (enet_initialize() != 0)
        throw std::runtime_error("Cannot start the network library");
}

UdpTransport::~UdpTransport()
{
    // Waits for the threads that are left, which still use ENet, so it must come before the
    // library is shut down.
    _threads.clear();
    enet_deinitialize();
}

Duration UdpTransport::Now() const
{
    return SteadyNow();
}

std::unique_ptr<IServer> UdpTransport::Listen(const Address& address, const ServerLimits& limits)
{
    return std::make_unique<UdpServer>(address, limits);
}

std::unique_ptr<ILink> UdpTransport::Connect(const Address& address, Duration timeout, ILinkHandler& handler)
{
    auto link = std::make_unique<UdpLink>(handler);
    Keep(link->Start(address, timeout));
    return link;
}

std::unique_ptr<IEcho> UdpTransport::Echo(const Address& address)
{
    auto echo = std::make_unique<UdpEcho>();
    Keep(echo->Start(address));
    return echo;
}

void UdpTransport::Keep(std::future<void> thread)
{
    const std::scoped_lock lock(_mutex);
    // Drops only finished threads, so erasing them does not block.
    std::erase_if(_threads,
                  [](const auto& old) { return old.wait_for(Duration::zero()) == std::future_status::ready; });
    _threads.push_back(std::move(thread));
}

} // namespace vexmoor::realtime
