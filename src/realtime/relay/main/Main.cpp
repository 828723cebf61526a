// vexmoor-relay: a relay for other players to join.

#include "realtime/relay/Relay.h"
#include "realtime/transport/UdpTransport.h"

#include <CLI/CLI.hpp>
#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <csignal>

namespace
{

using namespace vexmoor::realtime;

constexpr const char* DefaultListenAddress = "0.0.0.0:27600";

// Raises an exception where `Address::Parse` gives none, so that `--listen` and `--region` both
// fail with a line naming the bad text.
Address ParseAddress(const std::string& text)
{
    const std::optional<Address> address = Address::Parse(text);
    if (!address)
        throw std::runtime_error(fmt::format("Bad address '{}': expected HOST:PORT", text));
    return *address;
}

// Splits at the first '='. Without one, `substr(0, npos)` takes the whole text as the code, and
// the test below must throw before `equals + 1` is used: npos + 1 wraps to 0, which would read the
// whole text as the address.
std::pair<std::string, Address> ParseRegion(const std::string& text)
{
    const std::size_t equals = text.find('=');
    const std::string code = text.substr(0, equals);
    if (equals == std::string::npos || std::ranges::find(RegionCodes, code) == RegionCodes.end())
        throw std::runtime_error(fmt::format("Bad region '{}': expected CODE=HOST:PORT, with one of the codes {}", text,
                                             fmt::join(RegionCodes, ", ")));
    return {code, ParseAddress(text.substr(equals + 1))};
}

// A closed output or a full disk must not take the rooms down with it, so a failed write is let pass.
void PrintLine(const std::string& line)
{
    // The time is in UTC. The line is put together first, so that it goes out in a single write
    // call.
    const std::string stamped = fmt::format("{:%F %T} {}\n", fmt::gmtime(std::time(nullptr)), line);
    std::fputs(stamped.c_str(), stdout);
    // A pipe or a file is buffered in blocks, so without the flush a line could stay unseen for
    // long.
    std::fflush(stdout);
}

// The signal set-up must come before the relay is made, since threads inherit the mask of the
// thread that starts them. On the way out the relay is destroyed before the transport that it
// uses, as it is declared later.
void ServeUntilSignalled(RelayOptions options)
{
    // Blocked before the relay's thread starts, so that they can only arrive here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // By default, writing to a closed pipe kills the process; ignored, it merely makes the write
    // in `PrintLine` fail.
    std::signal(SIGPIPE, SIG_IGN);

    UdpTransport transport;
    const Relay relay(transport, std::move(options));
    PrintLine("listening on " + relay.LocalAddress().ToString());
    int received = 0;
    // A signal that came while the relay was starting is still pending, since it is blocked, and
    // ends this wait at once.
    sigwait(&stopSignals, &received);
    PrintLine("stopping");
}

int Run(int argc, char** argv)
{
    RelayOptions options;
    std::string listen = DefaultListenAddress;
    std::vector<std::string> regions;
    // Held in seconds with a fraction for the command line, and turned back after parsing: 2.5
    // becomes 2,500,000 microseconds.
    double timeout = std::chrono::duration<double>(options.Limits.Timeout).count();

    CLI::App app("The Vexmoor relay: a name server and, unless told otherwise, every region.", "vexmoor-relay");
    // New options copy these defaults when they are added, so this must come before the first
    // `add_option`.
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", listen, "The UDP address to serve on")->type_name("HOST:PORT");
    app.add_option("--region", regions, "Send a region's players to another relay")
        ->type_name("CODE=HOST:PORT")
        ->default_str("");
    app.add_option("--max-peers", options.Limits.MaxPeers, "Connections in all")->check(CLI::Range(1, 4000));
    app.add_option("--max-per-address", options.Limits.MaxPeersPerOrigin, "Connections from one IP address")
        ->check(CLI::Range(1, 4000));
    app.add_option("--timeout", timeout, "Seconds of silence after which a player is gone")
        ->check(CLI::Range(0.1, 600.0));
    try
    {
        app.parse(argc, argv);
    }
    catch (const CLI::Success& help)
    {
        // Asking for help arrives here and yields status 0. Other parse errors are not caught
        // here; they derive from `std::runtime_error` and end up in `main`.
        return app.exit(help);
    }

    options.Listen = ParseAddress(listen);
    for (const std::string& region : regions)
        options.RegionAddresses.insert(ParseRegion(region));
    options.Limits.Timeout = std::chrono::duration_cast<Duration>(std::chrono::duration<double>(timeout));
    options.Log = PrintLine;
    ServeUntilSignalled(std::move(options));
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    try
    {
        return Run(argc, argv);
    }
    catch (const std::exception& error)
    {
        // A bad option, address or region ends here as one line on the error output and a failure
        // status.
        fmt::print(stderr, "vexmoor-relay: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
