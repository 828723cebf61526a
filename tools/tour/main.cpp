// Walks through the game as a player would, by touches on a stepped clock, and saves a picture of every scene and
// window that it reaches. What a stop cannot reach yet is named on the standard error, and the walk goes on.

#include "engine/outside/AdCardView.h"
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
        tour.playground.RunSeconds(2);
        tour.Shoot(client, "hub");
    });
}

void TourResults(Tour& tour, GameClient& client)
{
    // The mode opens the results once the round is over and has credited the reward.
    auto& results = client.Get<IBattleResultsController>();
    results.SetRank(1);
    results.SetReward(150);
    results.SetDangerDelta(12);
    results.Show();
    results.ShowDanger();
    tour.playground.RunFrames(3);
    tour.Shoot(client, "results");

    if (!tour.playground.RunUntil([&] { return client.Get<IAds>().IsReadyRewarded(); }))
        throw std::runtime_error("no rewarded ad came in");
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
    tour.Stop("deathmatch", [&] {
        tour.ReachScene(client, ESceneType::Game);
        tour.playground.RunSeconds(5);
        tour.Shoot(client, "deathmatch-hud");
    });
    tour.Stop("inventory", [&] {
        client.Touch().Tap("HUD/InventoryButton");
        tour.playground.RunFrames(10);
        if (!client.Touch().IsShown("Inventory/Window"))
            throw std::runtime_error("its button opens nothing");
        tour.Shoot(client, "inventory");
        client.Touch().Tap("Close");
        tour.playground.RunFrames(10);
    });
    // Only a debug build shows the service window's button.
    tour.Stop("players table", [&] {
        client.Touch().Tap("HUD/PlayersTableButton");
        tour.playground.RunFrames(10);
        if (!client.Touch().IsShown("PlayersTable/Window"))
            throw std::runtime_error("its button opens nothing");
        tour.Shoot(client, "players-table");
        for (const char* page : {"Bots", "Network"})
        {
            client.Touch().Tap(std::string("Tabs/") + page);
            tour.playground.RunFrames(3);
            tour.Shoot(client, fmt::format("players-table-{}", page));
        }
        client.Touch().Tap("PlayersTable/Window/Frame/Close");
        tour.playground.RunFrames(10);
    });
    tour.Stop("results", [&] { TourResults(tour, client); });
}

int Run(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    Tour tour(std::filesystem::absolute(folder));
    TourTitle(tour);
    TourDeathmatch(tour);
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
