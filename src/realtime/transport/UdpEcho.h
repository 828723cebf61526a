#pragma once

#include "realtime/transport/Enet.h"

#include <future>

namespace vexmoor::realtime
{

/// One bare datagram to a relay's port and one of the same size back, so that it is useless for amplifying an attack.
class UdpEcho final : public IEcho
{
public:
    UdpEcho();
    ~UdpEcho() override;

    std::future<void> Start(const Address& address);
    std::optional<int> Milliseconds() const override;

    /// The relay's half, as an ENet interceptor.
    static int Answer(ENetHost* host, ENetEvent* event);

private:
    struct Measurement;

    std::shared_ptr<Measurement> _measurement;
};

} // namespace vexmoor::realtime
