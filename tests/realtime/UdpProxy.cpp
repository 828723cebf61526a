/*
 * Stands between a client and a relay on loopback and passes datagrams both ways, losing some and
 * holding the rest back. One thread handles all the traffic: it reads the sockets, puts each
 * surviving datagram into a queue sorted by due time, and sends those whose time has come. The
 * constructor starts it, and the destructor ends it before the client's side is closed.
 */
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

int OpenSocket()
{
    // Non-blocking, because `Run` reads each socket until nothing is left. Port 0 lets the system
    // pick a free one.
    const int opened = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_in local = Loopback(0);
    if (opened < 0 || bind(opened, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0)
        throw std::runtime_error("The proxy cannot listen");
    return opened;
}

} // namespace

UdpProxy::UdpProxy(const Address& relay, const LinkConditions& conditions) : _socket(OpenSocket())
{
    // Captured by value, since the caller's address and conditions may be gone while the thread
    // still runs.
    _thread = std::jthread([=, this](const std::stop_token& stop) { Run(stop, relay.Port, conditions); });
}

UdpProxy::~UdpProxy()
{
    // Assigning an empty thread requests a stop and joins, so the loop no longer uses the socket
    // when it is closed.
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
    struct Datagram
    {
        int Socket;
        sockaddr_in To;
        std::string Data;
    };
    // Jitter can make a later datagram due earlier, so this reorders as well as delays; a multimap
    // keeps datagrams that are due at the same time.
    std::multimap<Clock::time_point, Datagram> held;
    std::mt19937 random;
    std::bernoulli_distribution lost(static_cast<double>(conditions.Loss));
    std::uniform_int_distribution<Duration::rep> jitter(0, conditions.Jitter.count());
    // The socket towards the relay for each port that the client sends from, and the way back.
    std::map<std::uint16_t, int> towardsRelay;
    std::map<int, std::uint16_t> clientPortOf;
    std::vector<pollfd> sockets{{_socket, POLLIN, 0}};
    const auto hold = [&](int through, std::uint16_t port, const char* data, ssize_t size) {
        held.emplace(Clock::now() + conditions.Delay + Duration(jitter(random)),
                     Datagram{through, Loopback(port), std::string(data, data + size)});
    };

    while (!stop.stop_requested())
    {
        // The wait ends after 1ms even without traffic, so that due datagrams and a stop request
        // are noticed.
        poll(sockets.data(), sockets.size(), 1);
        // By index, as the `push_back` below may move the elements during the loop.
        for (std::size_t index = 0; index < sockets.size(); ++index)
        {
            const int from = sockets[index].fd;
            char data[2048];
            sockaddr_in sender{};
            socklen_t senderSize = sizeof(sender);
            for (ssize_t size;
                 (size = recvfrom(from, data, sizeof(data), 0, reinterpret_cast<sockaddr*>(&sender), &senderSize)) > 0;)
            {
                // Drawn in each direction: at a loss of 0.1, a request and its reply both get
                // through about 81 times in 100.
                if (lost(random))
                    continue;
                if (from != _socket)
                {
                    // A deaf proxy still reads the relay's replies, but drops them, while the
                    // client's datagrams go on to the relay.
                    if (!Deaf)
                        hold(_socket, clientPortOf.at(from), data, size);
                    continue;
                }
                const std::uint16_t clientPort = ntohs(sender.sin_port);
                auto way = towardsRelay.find(clientPort);
                if (way == towardsRelay.end())
                {
                    // A socket for each client port gives the relay a distinct sender for each,
                    // and shows which client a reply is for.
                    way = towardsRelay.emplace(clientPort, OpenSocket()).first;
                    clientPortOf[way->second] = clientPort;
                    sockets.push_back({way->second, POLLIN, 0});
                }
                hold(way->second, relayPort, data, size);
            }
        }
        // Sorted by time, so the first one that is not due ends the pass.
        for (; !held.empty() && held.begin()->first <= Clock::now(); held.erase(held.begin()))
        {
            const Datagram& datagram = held.begin()->second;
            sendto(datagram.Socket, datagram.Data.data(), datagram.Data.size(), 0,
                   reinterpret_cast<const sockaddr*>(&datagram.To), sizeof(datagram.To));
        }
    }
    for (const auto& [port, opened] : towardsRelay)
        close(opened);
}

} // namespace vexmoor::realtime
