// vexmoor: the game.

#include "app/startup/Bootstrapper.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Resources.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/ProfileFolder.h"
#include "realtime/relay/Relay.h"
#include "realtime/transport/UdpTransport.h"

#include <CLI/CLI.hpp>

#include <random>

namespace
{

using namespace vexmoor;

constexpr int SmallestSide = 240;
constexpr int LargestSide = 8192;

// The defaults stand for every option that is not given; the seed is drawn anew for each run.
struct CommandLine
{
    // Empty means that Play starts a private relay.
    std::optional<realtime::Address> Server;
    ApplicationOptions Application{.IsDevelopmentBuild = VEXMOOR_DEVELOPMENT};
    EngineOptions Engine{.Seed = std::random_device()()};
    WindowOptions Window;
};

realtime::Address ParseServer(const std::string& text)
{
    const auto address = realtime::Address::Parse(text);
    if (!address)
        throw std::runtime_error(fmt::format("Bad --server '{}': expected HOST:PORT", text));
    return *address;
}

// Takes two whole numbers around an "x", each within the limits, ends included. "1280x720" gives
// {1280, 720}; "1280" has one part and "100x720" a side below 240, so both throw.
Vector2 ParseSize(const std::string& text)
{
    const auto sides = Split(text, 'x');
    const auto side = [&](size_t index) {
        // The count is checked before the index is used, so side(1) never reads past a single
        // part.
        const auto pixels = sides.size() == 2 ? ParseInt(sides[index]) : std::nullopt;
        if (!pixels || *pixels < SmallestSide || *pixels > LargestSide)
            throw std::runtime_error(
                fmt::format("Bad --size '{}': expected WxH, each from {} to {}", text, SmallestSide, LargestSide));
        return static_cast<float>(*pixels);
    };
    return {side(0), side(1)};
}

// The hub is not a name to ask for: leaving the option out keeps EStartTarget::Hub.
EStartTarget ParseStart(const std::string& text)
{
    const StringMap<EStartTarget> targets{{"survival", EStartTarget::Survival},
                                          {"deathmatch", EStartTarget::Deathmatch},
                                          {"training", EStartTarget::Training},
                                          {"lobby", EStartTarget::Lobby}};
    const auto found = targets.find(text);
    if (found == targets.end())
        throw std::runtime_error(
            fmt::format("Bad --start '{}': expected survival, deathmatch, training or lobby", text));
    return found->second;
}

/// None when it only asked for the help or the version.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv)
{
    CommandLine line;
    CLI::App app("Vexmoor, a multiplayer shooter.", "vexmoor");
    // Wraps a reader that takes the raw text. The readers write into the local line by reference,
    // which works because parsing ends before this function returns.
    const auto add = [&](const char* name, const char* value, const char* help,
                         const std::function<void(const std::string&)>& read) {
        app.add_option_function<std::string>(name, read, help)->type_name(value);
    };
    add("--server", "HOST:PORT", "The relay to join; without one the game runs a private relay of its own",
        [&](const std::string& text) { line.Server = ParseServer(text); });
    add("--profile", "DIR", "Where progress and settings are kept ($XDG_DATA_HOME/vexmoor)",
        [&](const std::string& text) { line.Application.Profile = text; });
    add("--size", "WxH", "The window's size (1280x720)",
        [&](const std::string& text) { line.Engine.ScreenSize = ParseSize(text); });
    app.add_flag("--fullscreen", line.Window.Fullscreen, "Fill the display");
    add("--start", "TARGET", "For developers: after login go straight to survival, deathmatch, training or lobby",
        [&](const std::string& text) { line.Application.Start = ParseStart(text); });
    app.set_version_flag("--version", "vexmoor " VEXMOOR_VERSION);
    try
    {
        // A bad value makes a reader throw std::runtime_error, which the catch below does not
        // take, so it travels on to main. CLI11 reports its own parse errors as exceptions too,
        // and those also end up there.
        app.parse(argc, argv);
    }
    catch (const CLI::Success& request)
    {
        // Help and version requests arrive as exceptions of this kind; exit prints the text that
        // was asked for.
        app.exit(request);
        return std::nullopt;
    }
    // Filled in after parsing, so the default path is looked up only when no folder was given.
    if (line.Application.Profile.empty())
        line.Application.Profile = ProfileFolder::DefaultPath();
    return line;
}

// Runs the game until the main loop ends and returns the exit status. Locals are destroyed in
// reverse order, so the transport outlives both the relay and the engine that use it, and the
// resources outlive the engine.
int Play(CommandLine line)
{
    realtime::UdpTransport transport;
    std::optional<realtime::Relay> privateRelay;
    // The relay is built only when no server was given; the game then joins it by its local
    // address, the same way as a remote one.
    line.Application.Server = line.Server ? *line.Server : privateRelay.emplace(transport).LocalAddress();

    Resources resources(Resources::ShippedRoots());
    Engine engine(resources, line.Engine);
    engine.Get<Window>().Open(line.Window);

    // The damaged file has been named in the log; without its scene there is nothing left to play.
    const CallbackOwner owner;
    int status = EXIT_SUCCESS;
    // Has to be hooked up before Bootstrapper::Start, which already loads the login scene.
    // Quitting does not leave Play at once: the status is kept and returned after the loop.
    engine.Scenes().OnLoadFailed += {&owner, [&] {
                                         status = EXIT_FAILURE;
                                         engine.Quit();
                                     }};

    Bootstrapper::Start(engine, transport, line.Application);
    engine.Add<AudioMixer>(engine, EAudioOutput::Speakers);
    RunMainLoop(engine);
    return status;
}

} // namespace

// Exceptions from parsing and from starting or running the game end here as one line on stderr and
// a failure status. Asking for help or the version counts as success.
int main(int argc, char** argv)
{
    try
    {
        const auto line = ParseCommandLine(argc, argv);
        return line ? Play(*line) : EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "vexmoor: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
