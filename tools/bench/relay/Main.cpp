// Holds 1,024 clients in 64 rooms against the real relay program, then against the plainest ENet forwarder, on
// loopback. A delivery is one message reaching one receiver; CPU time is the server process's alone.

#include "Crowd.h"
#include "realtime/ChildProcess.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace
{

using namespace vexmoor::realtime;
using namespace std::chrono_literals;

// Each crowd is a thread with 64 / 4 = 16 rooms, which makes 256 clients.
constexpr int CrowdCount = 4;
constexpr Duration PlayTime = 10s;
constexpr Duration IdleTime = 2s;

struct Figures
{
    double DeliveriesPerCpuSecond;
    double P50Milliseconds;
    double P99Milliseconds;
    std::uint64_t EventsLost;
    double StatesLostPercent;
};

// Runs as the server process of MeasureBare: it passes each packet on to the rest of the sender's
// room without decoding it, which shows what ENet alone costs.
void ForwardBare()
{
    // Port 0 lets the system pick a free one; the line printed below tells AnnouncedAddress which.
    const ENetAddress address = Resolve({"127.0.0.1", 0}).value();
    const HostPointer host(enet_host_create(&address, RoomCount * RoomSize, ChannelCount, 0, 0));
    for (const ENetSocketOption buffer : {ENET_SOCKOPT_RCVBUF, ENET_SOCKOPT_SNDBUF})
        enet_socket_set_option(host->socket, buffer, 4 * 1024 * 1024); // As the relay has.
    fmt::print(stderr, "listening on 127.0.0.1:{}\n", host->address.port);

    std::array<std::vector<ENetPeer*>, RoomCount> rooms;
    for (ENetEvent event; enet_host_service(host.get(), &event, 1000) >= 0;)
    {
        if (event.type == ENET_EVENT_TYPE_CONNECT)
        {
            ConfigurePeer(*event.peer, 30s); // As the relay does, or ENet's throttle would drop states.
            rooms.at(event.data).push_back(event.peer);
            // The array does not move, so this pointer stays good while the vector inside it
            // grows.
            event.peer->data = &rooms.at(event.data);
        }
        else if (event.type == ENET_EVENT_TYPE_RECEIVE)
        {
            // The receivers share one packet, and ENet counts a reference for each queue that
            // holds it. With no reference taken, nobody else would free it.
            for (ENetPeer* peer : *static_cast<std::vector<ENetPeer*>*>(event.peer->data))
                if (peer != event.peer)
                    enet_peer_send(peer, 0, event.packet);
            if (event.packet->referenceCount == 0)
                enet_packet_destroy(event.packet);
        }
    }
}

// Covers all threads of the process, in user and kernel mode. Callers subtract two readings to get
// the cost of a span.
double CpuSeconds(const ChildProcess& process)
{
    clockid_t clock = 0;
    timespec time{};
    if (clock_getcpuclockid(process.Id(), &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("Cannot read the server's CPU time");
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double PeakMebibytes(const ChildProcess& process)
{
    std::ifstream status(fmt::format("/proc/{}/status", process.Id()));
    // VmHWM is the peak resident size in kB, so the process must still be running when this is
    // read.
    for (std::string word; status >> word;)
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes)
            return kibibytes / 1024;
    throw std::runtime_error("Cannot read the server's memory use");
}

Address AnnouncedAddress(const ChildProcess& server)
{
    const std::string line = server.ReadLine();
    return Address::Parse(line.substr(line.rfind(' ') + 1)).value();
}

// Seats all crowds, plays them over one common time span and merges their tallies. When all goes
// well, 1,024 clients sending 200 messages each to 15 receivers make 3,072,000 deliveries, of
// which 768,000 are events.
Figures Measure(const ChildProcess& server, const Address& address, bool isRelay)
{
    constexpr int Rooms = RoomCount / CrowdCount;
    std::vector<std::future<std::unique_ptr<Crowd>>> seating;
    for (int index = 0; index < CrowdCount; ++index)
        seating.push_back(std::async(std::launch::async,
                                     [=] { return std::make_unique<Crowd>(address, isRelay, index * Rooms, Rooms); }));
    // Nobody plays until everybody is seated. A failed seating is not thrown here but by get()
    // below.
    for (const auto& crowd : seating)
        crowd.wait();

    // The head start gives every thread time to get going before the first turn is due.
    const Duration start = SteadyNow() + 500ms;
    std::vector<std::future<Crowd::Tally>> playing;
    // The task keeps the unique_ptr, so the Crowd lives on while it plays.
    for (auto& crowd : seating)
        playing.push_back(std::async(std::launch::async, &Crowd::Play, crowd.get(), start, start + PlayTime));
    std::this_thread::sleep_for(start - SteadyNow());
    // The readings enclose just the play time, which leaves the cost of seating and draining out.
    const double cpuBefore = CpuSeconds(server);
    std::this_thread::sleep_for(PlayTime);
    const double cpu = CpuSeconds(server) - cpuBefore;

    Crowd::Tally all;
    for (auto& crowd : playing)
    {
        const Crowd::Tally tally = crowd.get();
        all.EventsDue += tally.EventsDue;
        all.EventsReceived += tally.EventsReceived;
        all.StatesDue += tally.StatesDue;
        all.Latencies.insert(all.Latencies.end(), tally.Latencies.begin(), tally.Latencies.end());
    }
    std::ranges::sort(all.Latencies);
    const std::size_t deliveries = all.Latencies.size();
    const auto percentile = [&](std::size_t percent) {
        // Of 1,000 sorted latencies, the 99th percentile is the one at index 990. If nothing
        // arrived, at() throws.
        return std::chrono::duration<double, std::milli>(all.Latencies.at(deliveries * percent / 100)).count();
    };
    // Each delivery left a latency, so those that are not events are states. With 2,000 states due
    // and 1,980 received, 1 percent is lost.
    return {static_cast<double>(deliveries) / cpu, percentile(50), percentile(99), all.EventsDue - all.EventsReceived,
            100 - 100 * static_cast<double>(deliveries - all.EventsReceived) / static_cast<double>(all.StatesDue)};
}

void MeasureRelay()
{
    // All 1,024 clients come from the one loopback address, hence the raised limit.
    ChildProcess relay = ChildProcess::Relay({"--listen", "127.0.0.1:0", "--max-per-address", "2048"});
    // Must come before logReader starts, which would otherwise compete for this line.
    const Address address = AnnouncedAddress(relay);
    const double cpuBefore = CpuSeconds(relay);
    std::this_thread::sleep_for(IdleTime);
    fmt::print("relay_idle_cpu_ms {:.2f}\n", (CpuSeconds(relay) - cpuBefore) * 1000);

    // Keeps the relay's output drained during the run, so that the relay does not block on writing
    // its log.
    const std::jthread logReader([&] {
        while (!relay.ReadLine().empty())
        {
        }
    });
    const Figures figures = Measure(relay, address, true);
    fmt::print("relay_deliveries_per_cpu_s {:.0f}\n", figures.DeliveriesPerCpuSecond);
    fmt::print("relay_p50_ms {:.2f}\n", figures.P50Milliseconds);
    fmt::print("relay_p99_ms {:.2f}\n", figures.P99Milliseconds);
    // Read before the signal below, while the process still has its status file.
    fmt::print("relay_rss_mib {:.1f}\n", PeakMebibytes(relay));
    fmt::print("relay_reliable_lost {}\n", figures.EventsLost);
    fmt::print("relay_states_lost_percent {:.2f}\n", figures.StatesLostPercent);
    // Ends the relay and with it the output that logReader loops on; the jthread is joined on
    // return, before relay is destroyed.
    relay.Signal(SIGTERM);
}

void MeasureBare()
{
    const ChildProcess forwarder(ForwardBare);
    const Figures figures = Measure(forwarder, AnnouncedAddress(forwarder), false);
    fmt::print("relay_bare_deliveries_per_cpu_s {:.0f}\n", figures.DeliveriesPerCpuSecond);
    fmt::print("relay_bare_p99_ms {:.2f}\n", figures.P99Milliseconds);
    fmt::print("relay_bare_states_lost_percent {:.2f}\n", figures.StatesLostPercent);
}

} // namespace

int main()
{
    // A socket for each client is more than the usual soft limit.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // A process may raise its soft limit as far as the hard one without privileges, and its
    // children inherit the result.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    try
    {
        enet_initialize();
        MeasureRelay();
        MeasureBare();
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "bench-relay: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
