#pragma once

#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/hub/IBaseWindowFSM.h"
#include "engine/scene/GameObject.h"
#include "frame/fade/IScreenFadeController.h"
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
};

} // namespace vexmoor
