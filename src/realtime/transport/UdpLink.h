#pragma once

#include "realtime/transport/ITransport.h"

#include <future>

namespace vexmoor::realtime
{

/// Only the link's thread touches ENet; other threads leave their packets in an outbox.
class UdpLink final : public ILink
{
public:
    explicit UdpLink(ILinkHandler& handler);
    ~UdpLink() override;

    std::future<void> Start(const Address& address, Duration timeout);

    void Send(Packet packet, EDelivery delivery) override;
    void Flush() override;
    LinkTraffic TakeTraffic() override;

private:
    class Worker;

    std::shared_ptr<Worker> _worker;
};

} // namespace vexmoor::realtime
