#pragma once

#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/economy/IDailyTasksProgressStorage.h"
#include "contracts/economy/ISkins.h"
#include "contracts/hub/IBaseWindowFSM.h"
#include "economy/tasks/DailyTasksDataProvider.h"
#include "engine/outside/AdCardView.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/fade/IScreenFadeController.h"
#include "hub/settings/SettingsServerView.h"
#include "support/game/GameTest.h"

#include <cmath>
#include <numbers>

namespace vexmoor
{

/// Played tests of the hub: a player who logs in, waits for the intro, and walks the camp by touch.
class HubTest : public GameTest
{
protected:
    static constexpr Vector2 OnStick{220, 200};
    static constexpr Vector2 InAimZone{900, 380};
    // The zones of the camp, as the level places them.
    static constexpr Vector3 DeathmatchZone{14, 0, 16};
    static constexpr Vector3 BankZone{-18, 0, -6};
    static constexpr Vector3 RankZone{0, 0, -18};
    static constexpr Vector3 SurvivalZone{-14, 0, 16};
    // The weapon spots on the camp's tables.
    static constexpr std::array WeaponSpots{Vector3{-7, 0.95f, 7}, Vector3{7, 0.95f, 7}, Vector3{-8, 0.95f, -7},
                                            Vector3{8, 0.95f, -7}};

    /// Logs in, waits until the intro has handed the avatar over and the fade has lifted, and closes the
    /// cross-promotion that a new player is shown a few seconds later.
    GameClient& Arrive(const ClientOptions& options = {})
    {
        GameClient& client = AddClientIn(ESceneType::Base, options);
        EXPECT_TRUE(RunUntil([&] { return HasControl(client); }, 20)) << "The intro did not end.";
        EXPECT_TRUE(RunUntil([&] { return client.Touch().CanPress("CrossPromo/Frame/Close"); }, 8))
            << "A new player is shown the other game.";
        client.Touch().Tap("CrossPromo/Frame/Close");
        EXPECT_EQ(client.Get<IBaseWindowFSM>().CurrentState(), EBaseWindowType::MainMenu);
        return client;
    }

    static bool HasControl(const GameClient& client)
    {
        return client.Get<ICameraControllerSwitcher>().CamerasCount() > 0 &&
               client.Get<IScreenFadeController>().IsUnfaded();
    }

    static IPlayer& PlayerOf(const GameClient& client)
    {
        return *client.Get<ICharactersStorage>().GetPlayers().front();
    }

    static IBaseWindowFSM& WindowsOf(const GameClient& client) { return client.Get<IBaseWindowFSM>(); }

    static Vector3 AvatarPosition(const GameClient& client)
    {
        return PlayerOf(client).AvatarTransformPoints().Object().Position();
    }

    /// Degrees to the right that the avatar would have to turn to face the point.
    static float TurnTo(const GameClient& client, Vector3 point)
    {
        const GameObject& avatar = PlayerOf(client).AvatarTransformPoints().Object();
        const Vector3 facing = avatar.Forward();
        const Vector3 wanted = point - avatar.Position();
        const float degrees =
            (std::atan2(wanted.x, wanted.z) - std::atan2(facing.x, facing.z)) * 180 / std::numbers::pi_v<float>;
        return std::remainder(degrees, 360.f);
    }

    /// Swipes the aim zone until the avatar faces the point.
    void Face(GameClient& client, Vector3 point, float tolerance = 3)
    {
        for (int swipe = 0; swipe < 40 && std::abs(TurnTo(client, point)) > tolerance; ++swipe)
        {
            const float pixels = std::clamp(TurnTo(client, point) * 2, -160.f, 160.f);
            client.Touch().Drag(InAimZone, InAimZone + Vector2(pixels, 0), 4);
        }
        EXPECT_LE(std::abs(TurnTo(client, point)), tolerance) << "The avatar did not turn.";
    }

    /// Faces the point and holds the stick forward until `arrived` holds, for at most that long.
    template <class Condition>
    bool WalkTowards(GameClient& client, Vector3 point, Condition arrived, float seconds = 12)
    {
        Face(client, point);
        const int thumb = client.Touch().Down(OnStick);
        client.Touch().MoveBy(thumb, {0, 80}, 3);
        const bool reached = RunUntil(arrived, seconds);
        if (client.IsRunning() && client.IsIn(ESceneType::Base))
            client.Touch().Up(thumb);
        return reached;
    }

    /// Walks a little at a time, turning towards the point again after each stretch, until `arrived` holds. Unlike one
    /// long walk it gets there from afar.
    template <class Condition> bool WalkTo(GameClient& client, Vector3 point, Condition arrived, float seconds = 30)
    {
        constexpr float Stretch = 1.5f;
        // The avatar coasts on after each stretch, and may arrive while it stands.
        for (float walked = 0; walked < seconds && !arrived(); walked += Stretch)
            if (WalkTowards(client, point, arrived, Stretch))
                return true;
        return arrived();
    }

    static float HorizontalDistance(Vector3 a, Vector3 b) { return Distance(Vector2(a.x, a.z), Vector2(b.x, b.z)); }

    /// Walks up to the table and swipes the crosshair onto the weapon that lies there, until the action button shows.
    void PointAtWeaponOn(GameClient& client, Vector3 spot)
    {
        ASSERT_TRUE(WalkTowards(client, spot, [&] { return HorizontalDistance(AvatarPosition(client), spot) < 2.6f; }));
        const Camera& camera = *Camera::Main(client.GetEngine());
        // The third-person crosshair lies left of the middle, beside the avatar.
        const Vector2 crosshair = Vector2(0.455f, 0.5f) * client.GetEngine().ScreenSize();
        for (int swipe = 0; swipe < 20 && !client.Touch().IsShown("HUD/ActionButton"); ++swipe)
        {
            const Vector3 onScreen = camera.WorldToScreenPoint(spot + Vector3(0, 0.05f, 0));
            const Vector2 off = Vector2(onScreen.x, onScreen.y) - crosshair;
            client.Touch().Drag(InAimZone, InAimZone + off * 0.5f, 3);
        }
        if (!client.Touch().IsShown("HUD/ActionButton"))
            client.SaveScreenshot("pickup-search");
        ASSERT_TRUE(client.Touch().IsShown("HUD/ActionButton"));
    }

    static int Soft(const GameClient& client)
    {
        return client.Get<ICurrencyStorage<ECurrencyType>>().GetCurrency(ECurrencyType::Soft);
    }
    static GameObject& BankLot(GameClient& client, size_t index)
    {
        return *client.Touch().Find("ShopBankBoard/ShopBank/Products/Rows").Children()[index];
    }
    /// The shop's rows in catalogue order: TrainingSoldier, DesertRanger, Pilot...
    static GameObject& SkinRow(GameClient& client, size_t index)
    {
        return *client.Touch().Find("ShopSkinsBoard/ShopSkins/Skins/Rows").Children()[index];
    }
    static GameObject& TaskRow(GameClient& client, size_t index)
    {
        return *client.Touch().Find("DailyTasks/Tasks").Children()[index];
    }
    /// The task in the slot of that rank, from 1; the rows show the slots in rank order.
    static const DailyTaskData& TaskOf(const GameClient& client, int rank)
    {
        const auto* slot = client.Get<IDailyTasksProgressStorage>().GetDailyTaskProgressDataByRank(rank);
        return client.Get<IDailyTasksDataProvider>().GetDailyTaskById(slot->TaskId);
    }
    static GameObject& TaskAction(GameClient& client, size_t index)
    {
        return *TaskRow(client, index).Find("Content/Action");
    }

    /// Waits for the video that was asked for, sits through it and closes it.
    void WatchVideo(GameClient& client)
    {
        ASSERT_TRUE(RunUntil([&] { return client.Touch().IsShown("CloseAd"); }, 2)) << "No video came up.";
        RunSeconds(AdCardView::RewardedSeconds + 0.2f);
        client.Touch().Tap("CloseAd");
        RunSeconds(0.2f);
    }

    static void TakeAward(GameClient& client, std::string_view paidBy)
    {
        ASSERT_TRUE(client.Touch().IsShown("ItemAward/Select")) << paidBy << " showed no award.";
        client.Touch().Tap("ItemAward/Select");
    }

    static bool WearsBodyOf(const GameClient& client, const std::string& skin)
    {
        const Mesh* body = client.Get<ISkinsDataProvider>().GetSkinData(skin).BodyMesh;
        for (const auto* renderer :
             PlayerOf(client).AvatarTransformPoints().Object().GetComponentsInChildren<SkinnedMeshRenderer>())
            if (renderer->GetMesh() == body)
                return true;
        return false;
    }

    static std::vector<SelectRegionRowView*> RegionRows(const GameClient& client)
    {
        return client.GetEngine().FindObject("Regions")->GetComponentsInChildren<SelectRegionRowView>();
    }
    /// The row of another region that can be chosen now.
    static SelectRegionRowView* ChoosableRegionRow(GameClient& client)
    {
        for (SelectRegionRowView* row : RegionRows(client))
            if (client.Touch().CanPress(*row))
                return row;
        return nullptr;
    }
};

} // namespace vexmoor
