#pragma once

#include "realtime/transport/ITransport.h"

#include <future>
#include <mutex>
#include <vector>

namespace vexmoor::realtime
{

/// The real network, through ENet. Every link and echo has a thread of its own, a server a few, so a stalled main
/// thread neither breaks a link nor spoils a measurement, and a slow name lookup stalls nobody.
class UdpTransport final : public ITransport
{
public:
    UdpTransport();
    /// Waits, for a few seconds at most, until closed links have delivered their last packets.
    ~UdpTransport() override;

    Duration Now() const override;
    std::unique_ptr<IServer> Listen(const Address& address, const ServerLimits& limits) override;
    std::unique_ptr<ILink> Connect(const Address& address, Duration timeout, ILinkHandler& handler) override;
    std::unique_ptr<IEcho> Echo(const Address& address) override;

private:
    /// Links and echoes leave their threads here, so that destroying one never has to wait.
    void Keep(std::future<void> thread);

    std::mutex _mutex;
    std::vector<std::future<void>> _threads;
};

} // namespace vexmoor::realtime
