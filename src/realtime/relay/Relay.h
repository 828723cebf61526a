#pragma once

#include "realtime/relay/RelayOptions.h"

namespace vexmoor::realtime
{

class Switchboard;

/// The name server and its regions. It runs no game logic: it matches, stores and forwards. It serves for as long as
/// it exists: on threads of its own over a `UdpTransport`, inside `MemoryNetwork::Advance` over a `MemoryTransport`.
class Relay
{
public:
    /// Throws `std::runtime_error` with one clear line when it cannot listen.
    explicit Relay(ITransport& transport, RelayOptions options = {});
    ~Relay();

    Address LocalAddress() const { return _server->LocalAddress(); }

private:
    std::unique_ptr<IServer> _server;
    std::unique_ptr<Switchboard> _switchboard;
};

} // namespace vexmoor::realtime
