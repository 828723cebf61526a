#include "UdpProxy.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

namespace vexmoor::realtime
{

namespace
{

sockaddr_in Loopback(std::uint16_t port)
{
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

} // namespace

UdpProxy::UdpProxy(const Address& relay, const LinkConditions& conditions)
    : _socket(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
{
    const sockaddr_in local = Loopback(0);
    if (bind(_socket, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0)
        throw std::runtime_error("The proxy cannot listen");
    _thread = std::jthread([=, this](const std::stop_token& stop) { Run(stop, relay.Port, conditions); });
}

UdpProxy::~UdpProxy()
{
    _thread = {};
    close(_socket);
}

Address UdpProxy::LocalAddress() const
{
    sockaddr_in local{};
    socklen_t size = sizeof(local);
    getsockname(_socket, reinterpret_cast<sockaddr*>(&local), &size);
    return {"127.0.0.1", ntohs(local.sin_port)};
}

void UdpProxy::Run(const std::stop_token& stop, std::uint16_t relayPort, const LinkConditions& conditions)
{
    using Clock = std::chrono::steady_clock;
    std::multimap<Clock::time_point, std::pair<sockaddr_in, std::string>> held;
    std::mt19937 random;
    std::bernoulli_distribution lost(static_cast<double>(conditions.Loss));
    std::uniform_int_distribution<Duration::rep> jitter(0, conditions.Jitter.count());
    std::uint16_t clientPort = 0;

    while (!stop.stop_requested())
    {
        pollfd incoming{_socket, POLLIN, 0};
        poll(&incoming, 1, 1);

        char data[2048];
        sockaddr_in from{};
        socklen_t fromSize = sizeof(from);
        const ssize_t size = recvfrom(_socket, data, sizeof(data), 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
        const bool fromRelay = ntohs(from.sin_port) == relayPort;
        if (size > 0 && !lost(random) && !(fromRelay && Deaf))
        {
            if (!fromRelay)
                clientPort = ntohs(from.sin_port);
            held.emplace(Clock::now() + conditions.Delay + Duration(jitter(random)),
                         std::pair(Loopback(fromRelay ? clientPort : relayPort), std::string(data, data + size)));
        }
        for (; !held.empty() && held.begin()->first <= Clock::now(); held.erase(held.begin()))
        {
            const auto& [to, datagram] = held.begin()->second;
            sendto(_socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
        }
    }
}

} // namespace vexmoor::realtime
