#pragma once

// A member of a real client's battle room that is no game at all: it sends whatever a script of bytes says. Each step
// of the script is an event, a remote call, a room or player property, an instantiation, a destruction or a stream of
// object state, and its values have any type, size and bits: NaN, huge counts, unknown ids and codes, paths that
// climb out of their folder. The fuzzers feed it; the tests replay what they found.

#include "realtime/client/Client.h"
#include "realtime/transport/MemoryTransport.h"

#include <cstdint>
#include <span>

namespace vexmoor
{

class GameClient;
class Playground;

class HostilePeer
{
public:
    /// Connects to the playground's relay and joins the room that the client is in; throws when it cannot.
    HostilePeer(Playground& playground, const GameClient& victim);

    /// Sends the whole script, a few steps a frame, while the playground runs.
    void Play(std::span<const std::uint8_t> script);
    /// Leaves the room, so that the others can finish without it.
    void Leave();

    realtime::Client& Peer() { return _client; }

private:
    void RunFrame();

    Playground& _playground;
    realtime::MemoryTransport _transport;
    realtime::Client _client;
    std::vector<realtime::ObjectId> _objects;
    realtime::Values _state;
    CallbackOwner _owner;
};

} // namespace vexmoor
