/*
 * Measures the round trip to a relay with bare datagrams, and holds the relay's answering side
 * too. Start resolves the address and measures on a thread of its own, which shares the
 * Measurement with the UdpEcho object, so either may end first. The result passes through one
 * atomic number, which Milliseconds reads without waiting.
 */
#include "realtime/transport/UdpEcho.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

namespace vexmoor::realtime
{

namespace
{

using namespace std::chrono_literals;

// A reply differs from a request, so two relays cannot be set to answer each other for ever.
using Mark = std::array<char, 8>;
constexpr Mark RequestMark{'V', 'X', 'M', 'e', 'c', 'h', 'o', '?'};
constexpr Mark ReplyMark{'V', 'X', 'M', 'e', 'c', 'h', 'o', '!'};

// One lost datagram should not rule a region out.
constexpr Duration RetryInterval = 300ms;

// Travels as raw memory. SentAt is a reading of the asker's own clock that the relay copies back
// untouched, so the two clocks need not agree.
struct Datagram
{
    Mark Kind{};
    Duration::rep SentAt = 0;
};

void SendDatagram(ENetSocket socket, const ENetAddress* receiver, Datagram datagram)
{
    const ENetBuffer buffer{&datagram, sizeof(datagram)};
    enet_socket_send(socket, receiver, &buffer, 1);
}

} // namespace

struct UdpEcho::Measurement
{
    std::atomic<int> Milliseconds = 0;
    std::atomic<bool> Abandoned = false;
    Sleeper Waiting;

    void Run(ENetSocket socket)
    {
        const Duration start = SteadyNow();
        Duration nextRequest = start;
        for (Duration now = start; now < start + EchoTimeout && !Abandoned; now = SteadyNow())
        {
            if (now >= nextRequest)
            {
                SendDatagram(socket, nullptr, {RequestMark, now.count()});
                nextRequest = now + RetryInterval;
            }
            Datagram reply;
            ENetBuffer buffer{&reply, sizeof(reply)};
            // A late reply still counts, since it carries its own sending time: if the request
            // sent at 0 ms is answered at 350 ms, after the retry at 300 ms, the result is 350.
            if (Waiting.Sleep(socket, nextRequest - now) &&
                enet_socket_receive(socket, nullptr, &buffer, 1) == sizeof(reply) && reply.Kind == ReplyMark &&
                reply.SentAt >= start.count() && reply.SentAt <= now.count())
            {
                // Zero means no result yet, so a trip of 0.4 ms is stored as 1.
                Milliseconds = std::max(1, static_cast<int>((SteadyNow() - Duration(reply.SentAt)) / 1ms));
                return;
            }
        }
    }
};

UdpEcho::UdpEcho() : _measurement(std::make_shared<Measurement>()) {}

UdpEcho::~UdpEcho()
{
    // Set before the wake, so that the woken thread sees it and leaves its loop.
    _measurement->Abandoned = true;
    _measurement->Waiting.Wake();
}

std::future<void> UdpEcho::Start(const Address& address)
{
    return std::async(std::launch::async, [measurement = _measurement, address] {
        const std::optional<ENetAddress> relay = Resolve(address);
        const ENetSocket socket = relay ? enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM) : ENET_SOCKET_NULL;
        if (socket == ENET_SOCKET_NULL)
            return;
        if (enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1) == 0 && enet_socket_connect(socket, &*relay) == 0)
            measurement->Run(socket);
        enet_socket_destroy(socket);
    });
}

std::optional<int> UdpEcho::Milliseconds() const
{
    const int milliseconds = _measurement->Milliseconds;
    return milliseconds > 0 ? std::optional(milliseconds) : std::nullopt;
}

int UdpEcho::Answer(ENetHost* host, ENetEvent*)
{
    Datagram request;
    // Returning 0 leaves the datagram to ENet as its own traffic; returning 1 tells ENet that it
    // has been dealt with.
    if (host->receivedDataLength != sizeof(request))
        return 0;
    std::memcpy(&request, host->receivedData, sizeof(request));
    if (request.Kind != RequestMark)
        return 0;
    SendDatagram(host->socket, &host->receivedAddress, {ReplyMark, request.SentAt});
    return 1;
}

} // namespace vexmoor::realtime
