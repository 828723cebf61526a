// Walks through the game as a player would, by touches on a stepped clock, and saves a picture of every scene and
// window that it reaches. What a stop cannot reach yet is named on the standard error, and the walk goes on.

#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/hud/EGameWindowType.h"
#include "engine/outside/AdCardView.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/windows/IWindow.h"
#include "hud/results/IBattleResultsController.h"
#include "services/ads/IAds.h"
#include "support/Fingers.h"
#include "support/game/GameClient.h"
#include "support/game/Playground.h"

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <iostream>

namespace vexmoor
{
namespace
{

constexpr std::string_view Usage =
    "usage: vexmoor-tour DIR    saves a 1280x720 PNG of every scene and window into DIR\n";
constexpr float LongestSceneLoad = 30;
/// Seconds of a Deathmatch round on the tour.
constexpr float ShortRound = 40;
/// Seconds from entering a battle until its opening fade is over.
constexpr float FadeInOfABattle = 8;

class Tour
{
public:
    explicit Tour(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// A stop that fails is reported and skipped; the ones after it still run.
    void Stop(std::string_view name, const std::function<void()>& reach)
    {
        try
        {
            reach();
        }
        catch (const std::exception& error)
        {
            std::cerr << fmt::format("{}: not reached: {}\n", name, error.what());
            ++_missed;
        }
    }

    void Shoot(const GameClient& client, std::string_view name)
    {
        client.SaveScreenshot(_folder / fmt::format("{:02}-{}.png", ++_shots, name));
    }

    void ReachScene(GameClient& client, ESceneType scene)
    {
        if (!playground.RunUntil([&] { return client.IsIn(scene); }, LongestSceneLoad))
            throw std::runtime_error(fmt::format("the client did not get to the {} scene", EnumName(scene)));
    }

    int Missed() const { return _missed; }
    int Shots() const { return _shots; }

    Playground playground;

private:
    std::filesystem::path _folder;
    int _shots = 0;
    int _missed = 0;
};

void TourTitle(Tour& tour)
{
    GameClient& client = tour.playground.AddClient();
    tour.Stop("login", [&] {
        tour.playground.RunFrames(10);
        tour.Shoot(client, "login");
    });
    tour.Stop("hub", [&] {
        tour.ReachScene(client, ESceneType::Base);
        // Past the intro flight's fade.
        tour.playground.RunSeconds(6);
        tour.Shoot(client, "hub");
    });
}

/// Opens a window by its button, takes its picture and closes it again. A death on the way closes every window, so
/// the player tries again once he is back.
void TourWindow(Tour& tour, GameClient& client, std::string_view name, const std::string& button,
                const std::string& window, const std::string& close)
{
    constexpr int Attempts = 3;
    constexpr float LongestWayBack = 15;
    tour.Stop(name, [&] {
        for (int attempt = 0; attempt < Attempts && !client.Touch().IsShown(window); ++attempt)
        {
            (void)tour.playground.RunUntil(
                [&] { return client.Touch().CanPress(button) && client.Touch().CanPress("HUD/SettingsButton"); },
                LongestWayBack);
            client.Touch().Tap(button);
            tour.playground.RunFrames(10);
        }
        if (!client.Touch().IsShown(window))
            throw std::runtime_error(fmt::format("its button opens nothing; the window machine is at {}",
                                                 EnumName(client.Get<IWindowFSM<EGameWindowType>>().CurrentState())));
        tour.Shoot(client, name);
        client.Touch().Tap(close);
        tour.playground.RunFrames(10);
    });
}

void TourResults(Tour& tour, GameClient& client)
{
    auto& results = client.Get<IBattleResultsController>();
    if (!tour.playground.RunUntil([&] { return results.IsOpen(); }, 2 * ShortRound))
        throw std::runtime_error("the round did not end in the results");
    tour.playground.RunFrames(10);
    tour.Shoot(client, "results");

    if (!tour.playground.RunUntil([&] { return client.Touch().CanPress("Results/DoubleReward"); }, 1))
        throw std::runtime_error("no doubled reward is offered");
    client.Touch().Tap("Results/DoubleReward");
    tour.playground.RunSeconds(AdCardView::RewardedSeconds + 0.5f);
    tour.Shoot(client, "results-video");
    client.Touch().Tap("CloseAd");
    tour.playground.RunFrames(3);
    tour.Shoot(client, "results-double-reward");
    client.Touch().Tap("DoubleRewardWindow/Frame/Take");
    tour.playground.RunFrames(3);
    tour.Shoot(client, "results-doubled");
}

void TourDeathmatch(Tour& tour)
{
    GameClient& client = tour.playground.AddClient({.Start = EStartTarget::Deathmatch});
    auto& config = client.GetBootstrapper().ApplicationContainer().Resolve<IConfigsProvider<EConfigProperty>>();
    tour.Stop("deathmatch", [&] {
        // A short round, so that the walk reaches its end soon.
        if (!tour.playground.RunUntil(
                [&] {
                    config.SetValue(EConfigProperty::RoomRoundDurationDeathmatch, ShortRound);
                    return client.IsIn(ESceneType::Game);
                },
                LongestSceneLoad))
            throw std::runtime_error("the client did not get to the battle");
        tour.playground.RunSeconds(8);
        tour.Shoot(client, "deathmatch-hud");
    });
    TourWindow(tour, client, "map", "HUD/Radar", "FullScreenMap/Viewport", "FullScreenMap/Close");
    TourWindow(tour, client, "settings", "HUD/SettingsButton", "SettingsGeneral/Frame", "SettingsGeneral/Frame/Close");
    TourWindow(tour, client, "exit-question", "ExitButton", "MessageWindow", "MessageWindow/Frame/Close");
    tour.Stop("results", [&] { TourResults(tour, client); });
}

/// From the landing area by air to the ground, jumping by the button.
void TourSurvival(Tour& tour)
{
    constexpr float ShortLandingArea = 5;
    constexpr float LongestFlight = 60;
    GameClient& client = tour.playground.AddClient({.Start = EStartTarget::Survival});
    auto& config = client.GetBootstrapper().ApplicationContainer().Resolve<IConfigsProvider<EConfigProperty>>();
    const auto camera = [&] { return client.Get<ICameraControllerSwitcher>().CurrentType(); };
    const auto reachCamera = [&](ECameraControllerType type, std::string_view stage) {
        if (!tour.playground.RunUntil([&] { return camera() == type; }, LongestFlight))
            throw std::runtime_error(fmt::format("the player never got to the {}", stage));
    };
    tour.Stop("survival", [&] {
        if (!tour.playground.RunUntil(
                [&] {
                    config.SetValue(EConfigProperty::RoomLandingAreaDuration, ShortLandingArea);
                    return client.IsIn(ESceneType::Game);
                },
                LongestSceneLoad))
            throw std::runtime_error("the client did not get to the battle");
        // The landing area's own points, after the scene's fade-in.
        tour.playground.RunSeconds(3.5f);
        tour.Shoot(client, "survival-landing-area");
        reachCamera(ECameraControllerType::Airplane, "airplane");
        tour.playground.RunSeconds(2);
        tour.Shoot(client, "survival-airplane");
        if (!tour.playground.RunUntil([&] { return client.Touch().CanPress("AirdropButton"); }, LongestFlight))
            throw std::runtime_error("the jump button never showed");
        client.Touch().Tap("AirdropButton");
        tour.playground.RunSeconds(0.5f);
        tour.Shoot(client, "survival-fall");
        tour.playground.RunSeconds(2);
        tour.Shoot(client, "survival-canopy");
        reachCamera(ECameraControllerType::FirstPerson, "ground");
        tour.playground.RunSeconds(2);
        tour.Shoot(client, "survival-ground");
    });
    TourWindow(tour, client, "survival-map", "HUD/Radar", "FullScreenMap/Viewport", "FullScreenMap/Close");
}

void TourTraining(Tour& tour)
{
    GameClient& client = tour.playground.AddClient({.Start = EStartTarget::Training});
    tour.Stop("training", [&] {
        tour.ReachScene(client, ESceneType::Polygon);
        tour.playground.RunSeconds(4);
        tour.Shoot(client, "training-range");
    });
}

/// Only a debug build shows the button of the service window with the players table and the bot and network pages.
void TourServiceWindow(Tour& tour)
{
    GameClient& client = tour.playground.AddClient({.Start = EStartTarget::Deathmatch});
    auto& config = client.GetBootstrapper().ApplicationContainer().Resolve<IConfigsProvider<EConfigProperty>>();
    tour.Stop("debug build", [&] {
        if (!tour.playground.RunUntil(
                [&] {
                    config.SetValue(EConfigProperty::IsDebugBuild, 1);
                    return client.IsIn(ESceneType::Game);
                },
                LongestSceneLoad))
            throw std::runtime_error("the client did not get to the battle");
        // Past the battle's opening fade from black, which would dim the window's picture.
        tour.playground.RunSeconds(FadeInOfABattle);
    });
    TourWindow(tour, client, "players-table", "HUD/PlayersTableButton", "PlayersTable/Window",
               "PlayersTable/Window/Frame/Close");
}

/// The lobby, which only the developers' start reaches: its menu with the showcase, and each window behind its tabs.
void TourLobby(Tour& tour)
{
    GameClient& client = tour.playground.AddClient({.Start = EStartTarget::Lobby});
    tour.Stop("lobby", [&] {
        tour.ReachScene(client, ESceneType::Lobby);
        tour.playground.RunSeconds(2);
        tour.Shoot(client, "lobby");
    });
    const auto visit = [&](std::string_view name, std::vector<std::string> taps, const std::string& window) {
        tour.Stop(name, [&] {
            for (const std::string& tap : taps)
            {
                client.Touch().Tap(tap);
                tour.playground.RunFrames(10);
            }
            if (!client.Touch().IsShown(window))
                throw std::runtime_error(fmt::format("{} is not shown", window));
            tour.Shoot(client, name);
        });
    };
    visit("lobby-rooms", {"TabRooms"}, "Rooms");
    visit("lobby-room-creator", {"Rooms/Create"}, "RoomCreator");
    visit("lobby-shop", {"RoomCreator/Close", "Rooms/Close", "TabShop"}, "TabBar");
    visit("lobby-settings", {"TabMenu", "SettingsButton"}, "SettingsGeneral");
}

int Run(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    Tour tour(std::filesystem::absolute(folder));
    TourTitle(tour);
    TourDeathmatch(tour);
    TourSurvival(tour);
    TourTraining(tour);
    TourServiceWindow(tour);
    TourLobby(tour);
    std::cout << fmt::format("{} pictures in {}\n", tour.Shots(), folder.string());
    return tour.Missed() == 0 ? 0 : 1;
}

} // namespace
} // namespace vexmoor

int main(int argc, char** argv)
{
    if (argc != 2 || std::string_view(argv[1]).starts_with('-'))
    {
        std::cerr << vexmoor::Usage;
        return 2;
    }
    try
    {
        return vexmoor::Run(argv[1]);
    }
    catch (const std::exception& error)
    {
        std::cerr << "vexmoor-tour: " << error.what() << "\n";
        return 1;
    }
}
