/*
 * Listens first and then builds the switchboard, which needs the server by reference, and stops
 * the server before either is destroyed.
 */
#include "realtime/relay/Relay.h"

#include "realtime/relay/Switchboard.h"

namespace vexmoor::realtime
{

Relay::Relay(ITransport& transport, RelayOptions options)
    : _server(transport.Listen(options.Listen, options.Limits)),
      _switchboard(std::make_unique<Switchboard>(transport, *_server, std::move(options)))
{
    _server->Start(*_switchboard);
}

Relay::~Relay()
{
    _server->Stop();
}

} // namespace vexmoor::realtime
