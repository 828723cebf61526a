// The real game on shipped content, measured: how it starts, draws, simulates, loads, holds memory and uses the
// network. Battles run in the game harness, where clients and an in-memory relay share this thread; the start and
// the memory of a whole client are the real program's. Drawing uses the display when there is one.

#include "Battlefield.h"
#include "Launch.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/battle/IGameSceneLogic.h"
#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "frame/profile/SharedRestartGameData.h"
#include "hud/results/IBattleResultsController.h"
#include "network/connection/INetworkConnector.h"
#include "realtime/client/Client.h"

namespace vexmoor
{

namespace
{

using namespace std::chrono_literals;

constexpr int MeasuredFrames = 300;
/// Battle time after a change of quality before frames count again.
constexpr float SettlingSeconds = 1;
constexpr float SimulatedSeconds = 150;
constexpr int Battles = 20;
/// Loads of a battle into a window: few, since every frame is drawn.
constexpr int WindowedBattles = 4;
constexpr float LandingAreaSeconds = 20;
/// A Survival round's ten minutes, with room for the landing area and the flight before it.
constexpr float LongestBattleSeconds = 900;

void Print(std::string_view name, double value)
{
    fmt::print("{} {:.{}f}\n", name, value, value < 10 ? 2 : 0);
    std::fflush(stdout);
}

bool HasDisplay()
{
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

/// Nobody can hurt them, so that a battle goes on as long as it is measured.
void MakeUntouchable(const GameClient& client)
{
    for (ICharacter* character : client.Get<ICharactersStorage>().GetPlayers())
        character->AvatarHittingController().SetActiveTakeDamage(false);
}

/// A camera that sees only the sky, turning: the yardstick of the frame rates.
class EmptyView
{
public:
    EmptyView()
    {
        _engine.Get<Window>().Open({.Offscreen = !HasDisplay()});
        _engine.Get<Graphics>();
    }

    /// The seconds that those frames took.
    double Run(int frames)
    {
        const BenchClock::time_point start = BenchClock::now();
        for (int frame = 0; frame < frames; ++frame, ++_frame)
        {
            _camera.SetEulerAngles({4, 360.0f * static_cast<float>(_frame % MeasuredFrames) / MeasuredFrames, 0});
            _engine.RunFrame(1.0f / 60);
        }
        return SecondsSince(start);
    }

private:
    Resources _resources{Resources::ShippedRoots()};
    Engine _engine{_resources};
    GameObject& _camera = _engine.CreateObject("Camera").AddComponent<Camera>().Object();
    int _frame = 0;
};

/// The player holds whichever trigger the weapon in hand has, for a second.
void FireOnce(Battlefield& field, GameClient& client)
{
    Fingers& fingers = client.Touch();
    field.Await([&] { return fingers.CanPress("ShotButton") || fingers.CanPress("FistAttackButton"); }, 10,
                "The player has no trigger to pull.");
    const char* trigger = fingers.CanPress("ShotButton") ? "ShotButton" : "FistAttackButton";
    const int finger = client.Touch().Down(trigger);
    field.Play(1);
    fingers.Up(finger);
}

/// Survival with sixteen characters, drawn at 1280x720 from the battle's first frame to its results: the flight, the
/// landing and the first shot, then the fight on the ground at the default quality and at the lowest, then the rest of
/// the battle. Frame times are those of the whole battle at the default quality. The empty view takes turns with the
/// fight, so that both are measured on the same machine even when other work comes and goes.
void MeasureFrames()
{
    constexpr int Turns = 10;
    const QuietLog quiet;
    EmptyView empty;
    empty.Run(MeasuredFrames / Turns);
    Battlefield field;
    GameClient& client = field.JoinBattle(EGameMode::Survival);
    client.GetEngine().Get<Window>().Open({.Offscreen = !HasDisplay()});
    field.followsWallClock = true;
    field.recordsFrameSeconds = true;
    field.AwaitLanded(client);
    MakeUntouchable(client);
    FireOnce(field, client);

    /// Frames a second of the empty view and of the fight.
    const auto measure = [&] {
        double emptySeconds = 0;
        double fightSeconds = 0;
        for (int turn = 0; turn < Turns; ++turn)
        {
            emptySeconds += empty.Run(MeasuredFrames / Turns);
            const BenchClock::time_point start = BenchClock::now();
            for (int frame = 0; frame < MeasuredFrames / Turns; ++frame)
                field.Step();
            fightSeconds += SecondsSince(start);
        }
        return std::pair(MeasuredFrames / emptySeconds, MeasuredFrames / fightSeconds);
    };
    const auto [emptyFps, fps] = measure();
    std::vector<double> battle = std::exchange(field.frameSeconds, {});
    Graphics& graphics = client.GetEngine().Get<Graphics>();
    graphics.SetQuality(0);
    const auto [emptyAgainFps, low] = measure();
    // The rest of the battle, back at the default quality, until its results show. Going back makes the renderer draw
    // the sun's shadows and sort the world by them again, some thirty dear frames that a battle played at one quality
    // has only at its start, where they are counted; so the rest is counted from a second later.
    graphics.SetQuality(DefaultQuality);
    field.Play(SettlingSeconds);
    field.frameSeconds.clear();
    field.Await([&] { return client.Get<IBattleResultsController>().IsOpen(); }, LongestBattleSeconds,
                "The battle did not end in the results.");
    battle.insert(battle.end(), field.frameSeconds.begin(), field.frameSeconds.end());
    Print("frame_fps_empty", (emptyFps + emptyAgainFps) / 2);
    Print("frame_fps_default", fps);
    Print("frame_fps_default_share", fps / emptyFps);
    Print("frame_fps_low", low);
    Print("frame_fps_low_share", low / emptyAgainFps);
    Print("frame_p99_over_median", Percentile(battle, 0.99) / Percentile(battle, 0.5));
}

/// Undrawn battles on the master at 30 frames a second, from the first frame in the battle to its end, or for so long.
double SimulationSpeedup(EGameMode mode, int characters)
{
    const QuietLog quiet;
    Battlefield field;
    field.SetConfig(mode == EGameMode::Survival ? EConfigProperty::MaxCharactersCountInSurvival
                                                : EConfigProperty::MaxCharactersCountInDeathmatch,
                    static_cast<float>(characters));
    GameClient& client = field.JoinBattle(mode);
    const auto& storage = client.Get<ICharactersStorage>();
    const BenchClock::time_point start = BenchClock::now();
    float simulated = 0;
    size_t most = 0;
    while (simulated < SimulatedSeconds && client.IsIn(ESceneType::Game))
    {
        simulated += field.Step();
        most = std::max(most, storage.GetCharacters().size());
    }
    const double seconds = SecondsSince(start);
    if (std::cmp_not_equal(most, characters))
        throw std::runtime_error(fmt::format("{} characters fought instead of {}.", most, characters));
    return static_cast<double>(simulated) / seconds;
}

/// Plays until the frame just drawn, the first of the battle, is shown; with no window, one more frame.
void AwaitFirstFrame(Battlefield& field, GameClient& client)
{
    Engine& engine = client.GetEngine();
    if (!engine.Get<Window>().IsShown())
    {
        field.Step();
        return;
    }
    const std::uint64_t first = engine.FrameCount();
    bool shown = false;
    const CallbackOwner watcher;
    engine.Get<Graphics>().OnShown += {&watcher, [&](std::uint64_t drawnInFrame) { shown |= drawnInFrame >= first; }};
    field.Await([&] { return shown; }, 10, "The battle's first frame was not shown.");
}

/// Leaves the battle for the next by "play again", and gives the seconds from the next room joined to the next battle's
/// first frame. While a battle loads, frames follow the wall clock, as they do in the real game.
double PlayAgain(Battlefield& field, GameClient& client)
{
    const auto& link = client.Get<INetworkConnector>();
    client.Get<ISharedRestartGameDataController>().SetData({.MapKey = "Map01", .GameMode = EGameMode::Survival});
    client.Get<IGameSceneLogic>().ExitGame();
    field.followsWallClock = true;
    field.Await([&] { return !link.JoinedInRoom(); }, 30, "The battle was not left.");
    field.Await([&] { return link.JoinedInRoom(); }, 60, "The next room was not joined.");
    const BenchClock::time_point joined = BenchClock::now();
    field.Await([&] { return client.IsIn(ESceneType::Game); }, 60, "The next battle did not load.");
    AwaitFirstFrame(field, client);
    field.followsWallClock = false;
    return SecondsSince(joined);
}

/// Twenty Survival battles in a row, each left for the next once its landing area is over, with one picture drawn in
/// each and no window, so that every battle's memory is that of the same work. Memory is read at the same moment of
/// each battle: its first frame, with the last one gone.
double MeasureMemoryGrowth()
{
    const QuietLog quiet;
    Battlefield field;
    GameClient& client = field.JoinBattle(EGameMode::Survival);
    double memoryAtSecond = 0;
    double memoryAtLast = 0;
    for (int battle = 1; battle <= Battles; ++battle)
    {
        if (battle > 1)
        {
            PlayAgain(field, client);
            (battle == 2 ? memoryAtSecond : memoryAtLast) = ResidentMib();
        }
        field.Play(LandingAreaSeconds);
        client.SaveScreenshot(std::filesystem::temp_directory_path() / "vexmoor-bench-battle");
    }
    return memoryAtLast - memoryAtSecond;
}

/// A few battles in a row in a window, as the game is played: a battle's first frame builds and draws the whole world.
/// Gives the slowest load, from the room joined to that first frame.
double MeasureWindowedLoad()
{
    const QuietLog quiet;
    Battlefield field;
    GameClient& client = field.JoinBattle(EGameMode::Survival);
    client.GetEngine().Get<Window>().Open({.Offscreen = !HasDisplay()});
    field.Step();
    double slowest = 0;
    for (int battle = 2; battle <= WindowedBattles; ++battle)
        slowest = std::max(slowest, PlayAgain(field, client));
    return slowest;
}

void MeasureBattles()
{
    const double growth = MeasureMemoryGrowth();
    Print("battle_load_s", MeasureWindowedLoad());
    Print("rss_growth_mib", growth);
}

/// Four players and twelve bots in one Survival battle; the second player to join is not the master.
/// What the realtime link counts is what it hands over and is handed: the datagrams' own headers are not in it.
void MeasureTraffic()
{
    constexpr int Players = 4;
    const QuietLog quiet;
    Battlefield field;
    std::vector<GameClient*> players;
    for (int player = 0; player < Players; ++player)
        players.push_back(&field.JoinBattle(EGameMode::Survival));
    auto& link = players[1]->GetEngine().Get<realtime::Client>();
    link.ResetTraffic();
    const auto& storage = players[1]->Get<ICharactersStorage>();
    float simulated = 0;
    size_t most = 0;
    while (simulated < SimulatedSeconds)
    {
        for (GameClient* player : players)
            if (Battlefield::IsOnFoot(*player))
                MakeUntouchable(*player);
        simulated += field.Step();
        most = std::max(most, storage.GetCharacters().size());
    }
    if (most != 16)
        throw std::runtime_error(fmt::format("The battle had {} characters instead of 16.", most));
    const auto perSecond = [&](std::uint64_t count) {
        return static_cast<double>(count) / static_cast<double>(simulated);
    };
    Print("client_kib_per_s", perSecond(link.Traffic().IncomingBytes) / 1024);
    Print("client_packets_per_s", perSecond(link.Traffic().IncomingPackets));
}

void MeasureLaunchAndMemory()
{
    const LaunchFigures launch = MeasureLaunch(60s);
    Print("launch_to_hub_s", launch.SecondsToHub);
    Print("client_rss_mib", launch.PeakMib);
}

/// The middle of several runs of each battle, taken in turns. The Survival battle is over within half a second of
/// real time, so one run alone tells more about whatever else the machine is doing than about the game.
/// The 64-character share is taken against the 16-character Deathmatch, the same battle with a quarter of the
/// characters: Survival's flight and its emptying ground make it no yardstick of how the cost grows with the crowd.
/// Each share is that of one turn's two runs, which the machine's changes of speed touch alike.
void MeasureSimulation()
{
    constexpr int Runs = 5;
    std::array<std::vector<double>, 3> speedups;
    std::array<std::vector<double>, 2> shares;
    for (int run = 0; run < Runs; ++run)
    {
        speedups[0].push_back(SimulationSpeedup(EGameMode::Survival, 16));
        speedups[1].push_back(SimulationSpeedup(EGameMode::Deathmatch, 16));
        speedups[2].push_back(SimulationSpeedup(EGameMode::Deathmatch, 64));
        shares[0].push_back(speedups[2].back() / speedups[1].back());
        shares[1].push_back(speedups[2].back() / speedups[0].back());
    }
    Print("sim_speedup_16_survival", Percentile(speedups[0], 0.5));
    Print("sim_speedup_16", Percentile(speedups[1], 0.5));
    Print("sim_speedup_64", Percentile(speedups[2], 0.5));
    Print("sim_speedup_64_share", Percentile(shares[0], 0.5));
    Print("sim_speedup_64_share_of_survival", Percentile(shares[1], 0.5));
}

/// In this order, since the launch must come before this program starts any thread.
constexpr std::array<std::pair<std::string_view, void (*)()>, 5> Measurements{{{"launch", MeasureLaunchAndMemory},
                                                                               {"frames", MeasureFrames},
                                                                               {"simulation", MeasureSimulation},
                                                                               {"battles", MeasureBattles},
                                                                               {"traffic", MeasureTraffic}}};

} // namespace
} // namespace vexmoor

/// With names, only those measurements.
int main(int argc, char** argv)
{
    try
    {
        const std::vector<std::string_view> chosen(argv + 1, argv + argc);
        for (const auto& [name, measure] : vexmoor::Measurements)
            if (chosen.empty() || std::ranges::find(chosen, name) != chosen.end())
                measure();
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
