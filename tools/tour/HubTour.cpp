// The title, then the hub as a new player finds it: the intro and the cross-promotion, every settings page, the bank
// with a video and its award, the skins shop, a daily task finished early, the rank dialogue and a weapon on a
// table, and after a restart the rate-me window.

#include "Tour.h"

#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/economy/IDailyTasksProgressStorage.h"
#include "contracts/hub/IBaseWindowFSM.h"
#include "economy/tasks/DailyTasksDataProvider.h"
#include "engine/outside/AdCardView.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "frame/fade/IScreenFadeController.h"
#include "services/ads/IAds.h"
#include "support/Fingers.h"

#include <fmt/format.h>

namespace vexmoor
{
namespace
{

constexpr float LongestIntro = 20;
// Where the camp's thumb stick and aim zone lie, and the spots that the camp's level gives them.
constexpr Vector2 OnStick{220, 200};
constexpr Vector2 InAimZone{900, 380};
constexpr Vector3 RankZone{0, 0, -18};
constexpr Vector3 WeaponTable{-7, 0.95f, 7};

bool HasControl(const GameClient& client)
{
    return client.Get<ICameraControllerSwitcher>().CamerasCount() > 0 &&
           client.Get<IScreenFadeController>().IsUnfaded();
}

const GameObject& Avatar(const GameClient& client)
{
    return client.Get<ICharactersStorage>().GetPlayers().front()->AvatarTransformPoints().Object();
}

float HorizontalDistance(Vector3 a, Vector3 b)
{
    return Distance(Vector2(a.x, a.z), Vector2(b.x, b.z));
}

/// Swipes the aim zone until the avatar faces the point, then holds the stick forward until `arrived` holds.
void WalkTowards(Tour& tour, GameClient& client, Vector3 point, const std::function<bool()>& arrived,
                 std::string_view where)
{
    TurnTowards(client, Avatar(client), point, InAimZone);
    const int thumb = client.Touch().Down(OnStick);
    client.Touch().MoveBy(thumb, {0, 80}, 3);
    const bool reached = tour.playground.RunUntil(arrived, 12);
    client.Touch().Up(thumb);
    if (!reached)
        throw std::runtime_error(fmt::format("the avatar did not get to {}", where));
}

void AwaitArrival(Tour& tour, GameClient& client)
{
    tour.ReachScene(client, ESceneType::Base);
    tour.Await([&] { return HasControl(client); }, LongestIntro, "the intro flight did not end");
}

void TourSettings(Tour& tour, GameClient& client)
{
    tour.Stop("hub-settings", [&] {
        tour.TapWhenReady(client, "SettingsButton");
        tour.Await([&] { return client.Touch().IsShown("SettingsGeneral"); }, 2, "the settings did not open");
        tour.playground.RunFrames(10);
        tour.Shoot(client, "hub-settings");
    });
    // A nickname that is too short is refused in a line under the field, and the old one stays.
    tour.Stop("settings-nickname-refused", [&] {
        client.Touch().Type("Nickname", "ab");
        tour.Await([&] { return client.Touch().IsShown("NicknameError"); }, 2, "a short nickname was taken");
        tour.Shoot(client, "settings-nickname-refused");
    });
    tour.Window(client, "settings-language", "OpenLanguage", "SettingsLanguage", "SettingsLanguage/Back");
    tour.Window(client, "settings-region", "OpenServer", "SettingsServer", "SettingsServer/Back");
    // Another region asks before it reconnects; the player thinks better of it.
    tour.Stop("settings-region-question", [&] {
        tour.TapWhenReady(client, "OpenServer");
        tour.playground.RunFrames(10);
        const auto rows = client.Touch().Find("SettingsServer/Regions").Children();
        const auto other = std::ranges::find_if(rows, [&](GameObject* row) { return client.Touch().CanPress(*row); });
        if (other == rows.end())
            throw std::runtime_error("no other region can be chosen");
        client.Touch().Tap(**other);
        tour.Await([&] { return client.Touch().IsShown("MessageWindow"); }, 2, "the region changed without a question");
        tour.playground.RunFrames(10);
        tour.Shoot(client, "settings-region-question");
        tour.TapWhenReady(client, "MessageWindow/Cancel", 2);
        tour.TapWhenReady(client, "SettingsServer/Back", 2);
    });
    tour.Window(client, "settings-view-filter", "OpenViewFilter", "SettingsViewFilter", "SettingsViewFilter/Back");
    tour.Window(client, "settings-layout", "OpenControls", "SettingsControls", "SettingsControls/Back");
    tour.Stop("settings-closed", [&] { tour.TapWhenReady(client, "SettingsGeneral/Close"); });
}

/// A video in the bank pays its lot, and the award window shows what it paid.
void TourBank(Tour& tour, GameClient& client)
{
    tour.Stop("bank", [&] {
        tour.TapWhenReady(client, "MainMenu/Bank");
        // The camera's flight to the panel.
        tour.playground.RunSeconds(2);
        tour.Shoot(client, "bank");
        tour.Await([&] { return client.Get<IAds>().IsReadyRewarded(); }, 10, "no video is ready");
        const GameObject& lot = *client.Touch().Find("ShopBankBoard/ShopBank/Products/Rows").Children().front();
        client.Touch().Tap(*lot.Find("Buy"));
        tour.Await([&] { return client.Touch().IsShown("CloseAd"); }, 2, "the lot's video did not come up");
        tour.playground.RunSeconds(AdCardView::RewardedSeconds + 0.2f);
        tour.Shoot(client, "bank-video");
        client.Touch().Tap("CloseAd");
        tour.Await([&] { return client.Touch().CanPress("ItemAward/Select"); }, 2, "the video paid no award");
        tour.playground.RunFrames(10);
        tour.Shoot(client, "award");
        client.Touch().Tap("ItemAward/Select");
        tour.playground.RunFrames(10);
        tour.Shoot(client, "bank-lot-resting");
        tour.TapWhenReady(client, "ShopBankBoard/ShopBank/Frame/Close");
    });
}

void TourSkinsShop(Tour& tour, GameClient& client)
{
    tour.Stop("skins-shop", [&] {
        tour.TapWhenReady(client, "MainMenu/Skins");
        tour.playground.RunSeconds(2);
        tour.Shoot(client, "skins-shop");
        tour.TapWhenReady(client, "ShopSkinsBoard/ShopSkins/Frame/Close");
    });
}

/// Once the second task has waited long enough, its button offers to finish it early.
void TourDailyTask(Tour& tour, GameClient& client)
{
    tour.Stop("daily-task-skip", [&] {
        const int second = client.Get<IDailyTasksProgressStorage>().GetDailyTaskProgressDataByRank(2)->TaskId;
        tour.playground.SkipWallClock(
            std::chrono::minutes(client.Get<IDailyTasksDataProvider>().GetDailyTaskById(second).SkipTimeMinutes));
        tour.playground.RunFrames(10);
        const auto tasks = client.Touch().Find("DailyTasks/Tasks").Children();
        if (tasks.size() < 2)
            throw std::runtime_error("the hub shows fewer than two daily tasks");
        const GameObject& task = *tasks[1];
        tour.TapWhenReady(client, *task.Find("Content/Action"));
        tour.Await([&] { return client.Touch().IsShown("DailyTaskSkip/Apply"); }, 2, "no question to finish early");
        tour.playground.RunFrames(10);
        tour.Shoot(client, "daily-task-skip");
        tour.TapWhenReady(client, "DailyTaskSkip/Close");
    });
}

void TourRankDialogue(Tour& tour, GameClient& client)
{
    tour.Stop("rank-dialogue", [&] {
        auto& windows = client.Get<IBaseWindowFSM>();
        WalkTowards(
            tour, client, RankZone, [&] { return windows.CurrentState() == EBaseWindowType::Dialogues; },
            "the rank zone");
        // The camera arrives, the line is typed out, then its answers one after the other.
        tour.Await([&] { return client.Touch().CanPress("Dialogue/Box/Choices/Third"); }, 10, "no answers to give");
        tour.playground.RunSeconds(2);
        tour.Shoot(client, "rank-dialogue");
        for (const char* answer : {"First", "Second", "First"})
            tour.TapWhenReady(client, fmt::format("Dialogue/Box/Choices/{}", answer));
        tour.Await([&] { return windows.CurrentState() == EBaseWindowType::MainMenu; }, 5, "the dialogue did not end");
        WalkTowards(
            tour, client, {0, 0, 0}, [&] { return Distance(Avatar(client).Position(), RankZone) > 6; },
            "out of the rank zone");
    });
}

/// Walks up to a table and swipes the crosshair onto the weapon that lies there, until the pick-up button shows.
void TourWeaponPickup(Tour& tour, GameClient& client)
{
    tour.Stop("weapon-pickup", [&] {
        WalkTowards(
            tour, client, WeaponTable,
            [&] { return HorizontalDistance(Avatar(client).Position(), WeaponTable) < 2.6f; }, "the weapon table");
        const Camera& camera = *Camera::Main(client.GetEngine());
        // The third-person crosshair lies left of the middle, beside the avatar.
        const Vector2 crosshair = Vector2(0.455f, 0.5f) * client.GetEngine().ScreenSize();
        for (int swipe = 0; swipe < 20 && !client.Touch().IsShown("HUD/ActionButton"); ++swipe)
        {
            const Vector3 onScreen = camera.WorldToScreenPoint(WeaponTable + Vector3(0, 0.05f, 0));
            client.Touch().Drag(InAimZone, InAimZone + (Vector2(onScreen.x, onScreen.y) - crosshair) * 0.5f, 3);
        }
        tour.Await([&] { return client.Touch().CanPress("HUD/ActionButton"); }, 1, "no weapon to pick up");
        tour.Shoot(client, "weapon-pickup");
        client.Touch().Tap("HUD/ActionButton");
        tour.playground.RunSeconds(1);
        tour.Shoot(client, "hub-armed");
    });
}

/// A second visit asks for a rating; three stars are thanked for.
void TourRateMe(Tour& tour, GameClient& client)
{
    tour.Stop("rate-me", [&] {
        client.Restart();
        AwaitArrival(tour, client);
        tour.Await([&] { return client.Touch().CanPress("RateMe/Stars/Star3"); }, 10, "no rating was asked for");
        tour.playground.RunFrames(10);
        tour.Shoot(client, "rate-me");
        client.Touch().Tap("RateMe/Stars/Star3");
        tour.Await([&] { return client.Touch().IsShown("MessageWindow"); }, 2, "three stars were not thanked for");
        tour.playground.RunFrames(10);
        tour.Shoot(client, "rate-me-thanks");
        tour.TapWhenReady(client, "MessageWindow/Cancel");
    });
}

} // namespace

void TourTitleAndHub(Tour& tour)
{
    GameClient& client = tour.AddClient();
    tour.Stop("login", [&] {
        tour.playground.RunFrames(10);
        tour.Shoot(client, "login");
    });
    tour.Stop("hub", [&] {
        AwaitArrival(tour, client);
        tour.Shoot(client, "hub");
    });
    tour.Stop("cross-promotion", [&] {
        tour.Await([&] { return client.Touch().CanPress("CrossPromo/Frame/Close"); }, 8,
                   "a new player is not shown the other game");
        tour.playground.RunFrames(10);
        tour.Shoot(client, "cross-promotion");
        client.Touch().Tap("CrossPromo/Frame/Close");
    });
    TourSettings(tour, client);
    TourBank(tour, client);
    TourSkinsShop(tour, client);
    TourDailyTask(tour, client);
    TourRankDialogue(tour, client);
    TourWeaponPickup(tour, client);
    TourRateMe(tour, client);
}

} // namespace vexmoor
