// The battles: a short Deathmatch with its windows to the doubled reward, a Survival from the landing area by air to
// the ground and on to the player's death and its results, the training range, and the service window that only a
// debug build shows.

#include "Tour.h"

#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/battle/IDeathAreaController.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/hud/EGameWindowType.h"
#include "engine/outside/AdCardView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ListLayout.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/windows/IWindow.h"
#include "hud/results/IBattleResultsController.h"
#include "support/Fingers.h"

#include <fmt/format.h>

namespace vexmoor
{
namespace
{

/// Seconds of a Deathmatch round on the tour.
constexpr float ShortRound = 40;
/// Seconds from entering a battle until its opening fade is over.
constexpr float FadeInOfABattle = 8;

/// Starts a battle with a changed value of the main table, which the battle reads as it is set up.
void EnterBattle(Tour& tour, GameClient& client, EConfigProperty property, float value)
{
    auto& config = client.GetBootstrapper().ApplicationContainer().Resolve<IConfigsProvider<EConfigProperty>>();
    tour.Await(
        [&] {
            config.SetValue(property, value);
            return client.IsIn(ESceneType::Game);
        },
        Tour::LongestSceneLoad, "the client did not get to the battle");
}

/// Opens a battle's window by its button, takes its picture and closes it again. A death on the way closes every
/// window, so the player tries again once he is back.
void BattleWindow(Tour& tour, GameClient& client, std::string_view name, const std::string& button,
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
        tour.TapWhenReady(client, close, 2);
        tour.playground.RunFrames(10);
    });
}

/// Kills the player by a barrel that a living bot blew up, which ends his life as any kill would.
void KillByABot(const GameClient& client)
{
    const auto& characters = client.Get<ICharactersStorage>();
    IPlayer& player = *characters.GetPlayers().front();
    const ICharacter* bot = nullptr;
    for (const ICharacter* character : characters.GetCharacters())
        if (character != &player && character->Model().IsLive())
            bot = character;
    if (!bot)
        throw std::runtime_error("no bot is left to kill the player");
    player.Model().TakeDamage(player.Model().Hp(), EHitType::Normal, EDamageType::Barrel, {}, 0, bot->Id());
}

void TourResults(Tour& tour, GameClient& client, std::string_view mode)
{
    auto& results = client.Get<IBattleResultsController>();
    tour.Await([&] { return results.IsOpen(); }, 2 * ShortRound, "the round did not end in the results");
    tour.playground.RunFrames(10);
    tour.Shoot(client, fmt::format("{}-results", mode));

    tour.TapWhenReady(client, "Results/DoubleReward", 1);
    tour.playground.RunSeconds(AdCardView::RewardedSeconds + 0.5f);
    tour.Shoot(client, fmt::format("{}-results-video", mode));
    client.Touch().Tap("CloseAd");
    tour.playground.RunFrames(3);
    tour.Shoot(client, fmt::format("{}-results-double-reward", mode));
    client.Touch().Tap("DoubleRewardWindow/Frame/Take");
    tour.playground.RunFrames(3);
    tour.Shoot(client, fmt::format("{}-results-doubled", mode));
}

} // namespace

void TourDeathmatch(Tour& tour)
{
    GameClient& client = tour.AddClient({.Start = EStartTarget::Deathmatch});
    tour.Stop("deathmatch", [&] {
        // A short round, so that the walk reaches its end soon.
        EnterBattle(tour, client, EConfigProperty::RoomRoundDurationDeathmatch, ShortRound);
        tour.playground.RunSeconds(FadeInOfABattle);
        tour.Shoot(client, "deathmatch-hud");
    });
    BattleWindow(tour, client, "deathmatch-map", "HUD/Radar", "FullScreenMap/Viewport", "FullScreenMap/Close");
    BattleWindow(tour, client, "battle-settings", "HUD/SettingsButton", "SettingsGeneral/Frame",
                 "SettingsGeneral/Frame/Close");
    tour.Stop("battle-settings-layout", [&] {
        tour.TapWhenReady(client, "HUD/SettingsButton");
        tour.TapWhenReady(client, "OpenControls", 2);
        tour.Await([&] { return client.Touch().IsShown("SettingsControls"); }, 2, "the layout page did not open");
        tour.playground.RunFrames(10);
        tour.Shoot(client, "battle-settings-layout");
        tour.TapWhenReady(client, "SettingsControls/Back", 2);
        tour.TapWhenReady(client, "SettingsGeneral/Frame/Close", 2);
    });
    BattleWindow(tour, client, "exit-question", "ExitButton", "MessageWindow", "MessageWindow/Frame/Close");
    tour.Stop("deathmatch-kill-camera", [&] {
        KillByABot(client);
        tour.playground.RunSeconds(1);
        tour.Shoot(client, "deathmatch-kill-camera");
    });
    tour.Stop("deathmatch-results", [&] { TourResults(tour, client, "deathmatch"); });
}

namespace
{

/// From the landing area by air to the ground, jumping by the button, with a picture of each stage when asked.
void FlyToTheGround(Tour& tour, GameClient& client, const std::function<void(std::string_view)>& stage)
{
    constexpr float ShortLandingArea = 5;
    constexpr float LongestFlight = 60;
    const auto reachCamera = [&](ECameraControllerType type, std::string_view where) {
        tour.Await([&] { return client.Get<ICameraControllerSwitcher>().CurrentType() == type; }, LongestFlight,
                   fmt::format("the player never got to the {}", where));
    };
    EnterBattle(tour, client, EConfigProperty::RoomLandingAreaDuration, ShortLandingArea);
    // The landing area's own points, after the scene's fade-in.
    tour.playground.RunSeconds(3.5f);
    stage("survival-landing-area");
    reachCamera(ECameraControllerType::Airplane, "airplane");
    tour.playground.RunSeconds(2);
    stage("survival-airplane");
    tour.TapWhenReady(client, "AirdropButton", LongestFlight);
    tour.playground.RunSeconds(0.5f);
    stage("survival-fall");
    tour.playground.RunSeconds(2);
    stage("survival-canopy");
    reachCamera(ECameraControllerType::FirstPerson, "ground");
    tour.playground.RunSeconds(2);
    stage("survival-ground");
}

} // namespace

/// Survival's stages, the player's inventory, and his death at a bot's hands, which ends his battle in the kill
/// camera and the results; then a second battle that he wins as the last one standing.
void TourSurvival(Tour& tour)
{
    GameClient& client = tour.AddClient({.Start = EStartTarget::Survival});
    tour.Stop("survival",
              [&] { FlyToTheGround(tour, client, [&](std::string_view name) { tour.Shoot(client, name); }); });
    BattleWindow(tour, client, "survival-map", "HUD/Radar", "FullScreenMap/Viewport", "FullScreenMap/Close");
    BattleWindow(tour, client, "survival-inventory", "HUD/InventoryButton", "Inventory", "Inventory/Frame/Close");
    // The zone comes up a minute into the round. The player is kept alive until it has closed in, then faces its wall.
    tour.Stop("survival-zone", [&] {
        constexpr float LongestWaitForTheZone = 120;
        constexpr float ClosingIn = 45;
        constexpr Vector2 InAimZone{900, 380};
        IPlayer& player = *client.Get<ICharactersStorage>().GetPlayers().front();
        const auto& zone = client.Get<IDeathAreaController>();
        const auto keepAlive = [&] { player.Model().SetHp(player.Model().MaxHp()); };
        tour.Await(
            [&] {
                keepAlive();
                return zone.IsShow();
            },
            LongestWaitForTheZone, "the zone never came up");
        (void)tour.playground.RunUntil(
            [&] {
                keepAlive();
                return false;
            },
            ClosingIn);
        const GameObject& avatar = player.AvatarTransformPoints().Object();
        TurnTowards(client, avatar, avatar.Position() + (avatar.Position() - zone.Position()), InAimZone);
        tour.playground.RunFrames(10);
        tour.Shoot(client, "survival-zone");
    });
    tour.Stop("survival-death", [&] {
        KillByABot(client);
        tour.playground.RunSeconds(1);
        tour.Shoot(client, "survival-kill-camera");
        TourResults(tour, client, "survival");
    });

    GameClient& winner = tour.AddClient({.Start = EStartTarget::Survival});
    tour.Stop("survival-victory", [&] {
        FlyToTheGround(tour, winner, [](std::string_view) {});
        const auto& characters = winner.Get<ICharactersStorage>();
        const IPlayer& player = *characters.GetPlayers().front();
        for (ICharacter* character : characters.GetCharacters())
            if (character != &player && character->Model().IsLive())
                character->Model().TakeDamage(character->Model().Hp(), EHitType::Normal, EDamageType::Barrel, {}, 0,
                                              player.Id());
        auto& results = winner.Get<IBattleResultsController>();
        tour.Await([&] { return results.IsOpen(); }, 10, "the last one standing was shown no results");
        tour.playground.RunFrames(10);
        tour.Shoot(winner, "survival-victory");
    });
}

void TourTraining(Tour& tour)
{
    GameClient& client = tour.AddClient({.Start = EStartTarget::Training});
    tour.Stop("training", [&] {
        tour.ReachScene(client, ESceneType::Polygon);
        tour.playground.RunSeconds(4);
        tour.Shoot(client, "training-range");
    });
    // The backpack on the lane's table, a few steps ahead, opens its window as the player walks up to it.
    tour.Stop("training-backpack", [&] {
        const int thumb = client.Touch().Down("HUD/MoveStick");
        client.Touch().MoveBy(thumb, {0, 80}, 3);
        const bool reached =
            tour.playground.RunUntil([&] { return client.Touch().CanPress("TakeBackpackWindow/Window/Take"); }, 5);
        client.Touch().Up(thumb);
        if (!reached)
            throw std::runtime_error("walking up to the lane's backpack opened no window");
        // Marks the first row, which Take then moves into the inventory.
        const auto* rows =
            client.Touch().Find("TakeBackpackWindow/Window/List").GetComponentInChildren<ui::ListLayout>();
        if (!rows || rows->Object().Children().empty())
            throw std::runtime_error("the backpack's window lists nothing");
        client.Touch().Tap(*rows->Object().Children().front());
        tour.playground.RunFrames(10);
        tour.Shoot(client, "training-backpack");
        client.Touch().Tap("TakeBackpackWindow/Window/Take");
        tour.playground.RunSeconds(1);
        tour.Shoot(client, "training-armed");
    });
}

/// Only a debug build shows the button of the service window with the players table and the bot and network pages.
void TourServiceWindow(Tour& tour)
{
    GameClient& client = tour.AddClient({.Start = EStartTarget::Deathmatch});
    tour.Stop("debug build", [&] {
        EnterBattle(tour, client, EConfigProperty::IsDebugBuild, 1);
        // Past the battle's opening fade from black, which would dim the window's picture.
        tour.playground.RunSeconds(FadeInOfABattle);
    });
    BattleWindow(tour, client, "players-table", "HUD/PlayersTableButton", "PlayersTable/Window",
                 "PlayersTable/Window/Frame/Close");
    // A link that is lost for good ends the battle in a notice whose button leads back to the title.
    tour.Stop("connection-lost", [&] {
        client.Link().Cut = true;
        tour.Await([&] { return client.Touch().CanPress("MessageWindow/Cancel"); }, 60,
                   "a lost link brought no notice");
        tour.playground.RunFrames(10);
        tour.Shoot(client, "connection-lost");
        client.Link().Cut = false;
        client.Touch().Tap("MessageWindow/Cancel");
        tour.ReachScene(client, ESceneType::Login);
    });
}

} // namespace vexmoor
