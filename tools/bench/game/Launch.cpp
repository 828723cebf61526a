#include "Launch.h"

#include "Battlefield.h"
#include "engine/core/Files.h"
#include "realtime/ChildProcess.h"
#include "support/core/TemporaryFolder.h"

#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace vexmoor
{

namespace
{

/// Of another process, in MiB.
double PeakResidentMibOf(pid_t process)
{
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    throw std::runtime_error("The game ended before its memory was read.");
}

/// Reads the game's log until a line holds the text; throws with the log's last line when it ends first.
void AwaitLine(const realtime::ChildProcess& game, std::string_view text)
{
    for (std::string line = game.ReadLine(), last; line.find(text) == std::string::npos; line = game.ReadLine())
    {
        if (line.empty())
            throw std::runtime_error(fmt::format("The game never said \"{}\"; its last words: {}", text, last));
        last = line;
    }
}

} // namespace

LaunchFigures MeasureLaunch(std::chrono::seconds battleTime)
{
    const TemporaryFolder profile;
    std::string program = ProgramFolder() / "vexmoor";
    std::string profileOption = profile.Path();
    std::vector<char*> arguments{program.data(),
                                 const_cast<char*>("--start"),
                                 const_cast<char*>("survival"),
                                 const_cast<char*>("--profile"),
                                 profileOption.data(),
                                 nullptr};

    const BenchClock::time_point start = BenchClock::now();
    realtime::ChildProcess game([&] {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        execv(arguments[0], arguments.data());
    });
    AwaitLine(game, "shown scene - Base");
    LaunchFigures figures{.SecondsToHub = SecondsSince(start)};

    AwaitLine(game, "installed scene - Game");
    // The log goes on while the battle does; left unread, the pipe would fill and stop the game.
    std::jthread reader([&] {
        while (!game.ReadLine().empty())
        {
        }
    });
    std::this_thread::sleep_for(battleTime);
    figures.PeakMib = PeakResidentMibOf(game.Id());
    game.Signal(SIGKILL);
    return figures;
}

} // namespace vexmoor
