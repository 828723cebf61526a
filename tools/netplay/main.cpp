// One player on a real network. It runs the game without a window against a relay, goes into a battle, plays it with
// a finger in real time and leaves for the hub when the results are up. Each change that it sees is one line on the
// standard output, so that a test can start several of these and a relay and follow them:
//
//     scene Game        the scene shown, once it has loaded
//     master 1          whether this client is the room's master
//     lobby 1           whether it is in the lobby, where it can find a room
//     stage fight       room, arrival (the airplane, or before the first spawn), fight or results
//     score 3 Boris 2 1 at the results, for each soldier last seen in the room: id, name, kills and deaths
//     outcome room=.. rank=Top#2   the room and the place that the results show
//     end scene=Base stage=results lobby=1   the answer to SIGTERM, after which it quits
//
// A client that cannot answer SIGTERM has hung.

#include "app/startup/Bootstrapper.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IStatisticContainer.h"
#include "engine/core/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/container/Container.h"
#include "frame/fade/IScreenFadeController.h"
#include "frame/profile/SharedData.h"
#include "hud/results/IBattleResultsController.h"
#include "network/connection/INetworkConnector.h"
#include "network/events/INetworkEventSystem.h"
#include "realtime/transport/UdpTransport.h"
#include "support/Fingers.h"
#include "support/RecordedLinks.h"
#include "support/core/TemporaryFolder.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace vexmoor
{
namespace
{

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto FrameTime = std::chrono::duration<float>(1.0f / 30);
/// A finger rests this long between two presses of the trigger.
constexpr float ShotInterval = 0.4f;
/// Each client ends a Deathmatch round on its own clock, so a kill in its last moments may reach some clients before
/// the end and others after it. So close to the end, the players hold their fire and nobody can be hurt, not even by
/// bots.
constexpr float QuietEndOfRound = 4;
/// A short round stays open to newcomers until this many seconds are left.
constexpr float ClosingOfARound = 10;
/// A client whose ping is above the limit for online play opens a room of its own; a lossy link's measure may pass it,
/// and the players of one run are meant to meet.
constexpr float HighestPingForMatchmaking = 2000;
/// The results stay up this long before the player leaves them.
constexpr float ResultsReading = 2;

constexpr RegionCode PlayedRegion = RegionCode::eu;

volatile std::sig_atomic_t stopRequested = 0;

struct Settings
{
    realtime::Address Server;
    EStartTarget Mode = EStartTarget::Survival;
    std::uint32_t Seed = 1;
    std::map<EConfigProperty, float> Config;
};

void Say(const std::string& line)
{
    std::fputs((line + '\n').c_str(), stdout);
    std::fflush(stdout);
}

class NetPlayer
{
public:
    NetPlayer(const Settings& settings, realtime::ITransport& transport)
        : _settings(settings), _resources(Resources::ShippedRoots()),
          _engine(_resources, EngineOptions{.Seed = settings.Seed})
    {
        _engine.Add<ILinkOpener, RecordedLinks>();
        _fingers.emplace(_engine, [this] { RunFrame(); });
        _bootstrapper = &Bootstrapper::Start(
            _engine, transport, {.Server = settings.Server, .Profile = _profile.Path(), .Start = settings.Mode});
        // Rooms are kept apart by region, and over a lossy link a new profile's pings pick a nearest region at
        // random; so the player plays from one, as a returning player does.
        _bootstrapper->ApplicationContainer().Resolve<SharedData>().PreferredRegion = PlayedRegion;
    }

    void Run()
    {
        while (!stopRequested && !_engine.HasQuit())
        {
            RunFrame();
            QuietenTheEndOfARound();
            Play();
        }
        Say(fmt::format("end scene={} stage={} lobby={}", _scene, _stage, Connector().JoinedInLobby() ? 1 : 0));
    }

private:
    template <class T> T* Find() const { return _bootstrapper->SceneContainer().TryResolve<T>(); }
    INetworkConnector& Connector() const { return _bootstrapper->ApplicationContainer().Resolve<INetworkConnector>(); }

    /// One frame in real time, and what it changed.
    void RunFrame()
    {
        const auto now = Clock::now();
        const float elapsed = std::chrono::duration<float>(now - std::exchange(_frameStart, now)).count();
        _engine.RunFrame(std::max(elapsed, FrameTime.count()));
        _time += elapsed;
        auto& config = _bootstrapper->ApplicationContainer().Resolve<IConfigsProvider<EConfigProperty>>();
        for (const auto& [property, value] : _settings.Config)
            config.SetValue(property, value);
        Observe();
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(FrameTime));
    }

    bool InScene(ESceneType scene) const
    {
        const auto* navigation = Find<ISceneNavigation<ESceneType>>();
        return _engine.Scenes().ActiveName() == EnumName(scene) && navigation && !navigation->SceneIsLoading();
    }

    IPlayer* LocalPlayer() const
    {
        if (const auto* characters = Find<ICharactersStorage>())
            for (IPlayer* player : characters->GetPlayers())
                if (player->IsLocal())
                    return player;
        return nullptr;
    }

    std::string Stage() const
    {
        if (!InScene(ESceneType::Game))
            return "none";
        const auto* results = Find<IBattleResultsController>();
        if (_stage == "results" || (results && results->IsOpen()))
            return "results";
        const auto* camera = Find<ICameraControllerSwitcher>();
        if (camera && camera->CurrentType() == ECameraControllerType::Airplane)
            return "arrival";
        const IPlayer* player = LocalPlayer();
        const auto* round = Find<IGameRoundController>();
        const auto* fade = Find<IScreenFadeController>();
        if (player && player->Model().IsLive() && round && round->RoundInProgress() && fade && fade->IsUnfaded())
            return "fight";
        return _settings.Mode == EStartTarget::Deathmatch || _stage == "arrival" || _stage == "fight" ? "arrival"
                                                                                                      : "room";
    }

    void Observe()
    {
        for (const ESceneType scene : {ESceneType::Login, ESceneType::Base, ESceneType::Game, ESceneType::Lobby})
            if (InScene(scene) && _scene != EnumName(scene))
            {
                Say("scene " + (_scene = EnumName(scene)));
                _stage = "none";
            }
        if (const std::string stage = Stage(); stage != _stage && stage != "none")
        {
            Say("stage " + (_stage = stage));
            if (stage == "results")
                Report();
        }
        const auto* events = Find<INetworkEventSystem>();
        const bool inRoom = Connector().JoinedInRoom();
        const int master = events && inRoom && events->LocalPlayerIsMaster() ? 1 : 0;
        if (master != std::exchange(_master, master))
            Say(fmt::format("master {}", master));
        if (const bool lobby = Connector().JoinedInLobby(); lobby != std::exchange(_lobby, lobby))
            Say(fmt::format("lobby {}", lobby ? 1 : 0));
        if (inRoom && _stage != "results")
            Remember();
    }

    /// The room and the scores as they stand, since a battle may leave its room before its results come up.
    void Remember()
    {
        _room = Connector().RoomName().value_or(_room);
        if (const auto* characters = Find<ICharactersStorage>(); characters && _scene == "Game")
        {
            _scores.clear();
            for (const ICharacter* character : characters->GetCharacters())
            {
                const IStatisticContainer& score = character->StatisticContainer();
                _scores[character->Id()] =
                    fmt::format("{} {} {}", character->Nickname(), score.Kills(), score.Deaths());
            }
        }
    }

    void Report()
    {
        _resultsSince = _time;
        for (const auto& [id, score] : _scores)
            Say(fmt::format("score {} {}", id, score));
        const bool rankShown = _fingers->IsShown("Results/Rank");
        const std::string rank =
            rankShown ? _fingers->Find("Results/Rank").RequireComponent<ui::Text>().GetText() : "none";
        Say(fmt::format("outcome room={} rank={}", _room, ReplaceAll(rank, " ", "")));
    }

    /// Damage is dealt where its victim is local: here, to this player and, on the master, to the bots. A character
    /// that comes back may be made vulnerable again, so this holds every frame.
    void QuietenTheEndOfARound() const
    {
        const auto* round = Find<IGameRoundController>();
        const auto* characters = Find<ICharactersStorage>();
        if (_settings.Mode != EStartTarget::Deathmatch || !round || !characters || !round->RoundInProgress() ||
            round->GetTimePassed() > QuietEndOfRound)
            return;
        for (ICharacter* character : characters->GetCharacters())
            character->AvatarHittingController().SetActiveTakeDamage(false);
    }

    /// What a player's finger does now: jumps from the airplane, shoots while the round is open, and leaves the
    /// results for the hub.
    void Play()
    {
        Fingers& finger = *_fingers;
        const auto pressIfPossible = [&](const char* widget) {
            if (!finger.CanPress(widget))
                return false;
            finger.Tap(widget);
            return true;
        };
        if (finger.IsShown("CloseAd") && pressIfPossible("CloseAd"))
            return;
        if (_stage == "arrival" && pressIfPossible("AirdropButton"))
            return;
        if (_stage == "results" && _time - _resultsSince > ResultsReading)
        {
            (void)pressIfPossible("Results/Buttons/Exit");
            return;
        }
        const auto* round = Find<IGameRoundController>();
        if (_stage == "fight" && round && round->GetTimePassed() > QuietEndOfRound && _time - _lastShot > ShotInterval)
        {
            _lastShot = _time;
            (void)pressIfPossible("ShotButton");
        }
    }

    Settings _settings;
    TemporaryFolder _profile;
    Resources _resources;
    Engine _engine;
    Bootstrapper* _bootstrapper = nullptr;
    std::optional<Fingers> _fingers;
    Clock::time_point _frameStart = Clock::now();
    float _time = 0;
    float _lastShot = 0;
    float _resultsSince = 0;
    std::string _scene = "none";
    std::string _stage = "none";
    int _master = 0;
    bool _lobby = false;
    std::string _room = "none";
    std::map<int, std::string> _scores;
};

Settings ParseCommandLine(int argc, char** argv)
{
    Settings settings;
    std::string server;
    std::string mode = "survival";
    float characters = 3;
    float round = 60;
    float landing = 10;
    CLI::App app("Plays one battle through a relay, and says what it sees.", "vexmoor-netplay");
    app.add_option("--server", server, "The relay, HOST:PORT")->required();
    app.add_option("--mode", mode, "survival or deathmatch")->check(CLI::IsMember({"survival", "deathmatch"}));
    app.add_option("--seed", settings.Seed, "The engine's random seed");
    app.add_option("--characters", characters, "Soldiers in a battle, bots included");
    app.add_option("--round", round, "Seconds of a round");
    app.add_option("--landing", landing, "Seconds that a Survival battle waits for players");
    try
    {
        app.parse(argc, argv);
    }
    catch (const CLI::ParseError& error)
    {
        std::exit(app.exit(error));
    }
    const auto address = realtime::Address::Parse(server);
    if (!address)
        throw std::runtime_error(fmt::format("Bad --server '{}'", server));
    settings.Server = *address;
    settings.Mode = mode == "survival" ? EStartTarget::Survival : EStartTarget::Deathmatch;
    settings.Config = {{EConfigProperty::MaxCharactersCountInSurvival, characters},
                       {EConfigProperty::MaxCharactersCountInDeathmatch, characters},
                       {EConfigProperty::RoomRoundDurationSurvival, round},
                       {EConfigProperty::RoomRoundDurationDeathmatch, round},
                       {EConfigProperty::RoomTimeToCloseDeatmatch, std::min(round / 2, ClosingOfARound)},
                       {EConfigProperty::RoomLandingAreaDuration, landing},
                       {EConfigProperty::MaxPingForOnlinePlay, HighestPingForMatchmaking}};
    return settings;
}

} // namespace
} // namespace vexmoor

int main(int argc, char** argv)
{
    try
    {
        const vexmoor::Settings settings = vexmoor::ParseCommandLine(argc, argv);
        std::signal(SIGTERM, [](int) { vexmoor::stopRequested = 1; });
        vexmoor::realtime::UdpTransport transport;
        vexmoor::NetPlayer(settings, transport).Run();
        return 0;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "vexmoor-netplay: %s\n", error.what());
        return 1;
    }
}
