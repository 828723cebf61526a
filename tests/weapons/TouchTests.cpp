/*
 * Plays a touch client's weapons through on-screen buttons and checks the result both on her own
 * screen and on the other player's client. The fixture lets two visitors into a yard, builds touch
 * input for one and offers helpers that arm her, set her buttons and put up a wall on both sides.
 * A test sets the scene, taps elements by name, runs some time and then reads hit points, HUD
 * elements or scene objects. Before a weapon button is tapped, ShowButtonsFor has to match the
 * buttons to what is in hand, directly or through Ready.
 */
#include "characters/YardTest.h"
#include "characters/input/IInputController.h"
#include "characters/routing/IInputBuilder.h"
#include "contracts/hud/IHudController.h"
#include "contracts/weapons/IWeaponSelector.h"
#include "engine/scene/ObjectTemplate.h"

namespace vexmoor
{

namespace
{

using enum EHudControllerElement;

/// Anna plays by touch, with a battle's HUD and controls; Boris, on a client of his own, stands 2 m ahead of her.
class TouchTest : public YardTest
{
protected:
    TouchTest() : YardTest(true)
    {
        anna.Get<IInputBuilder>().BuildLocalPlayerInput(anna.Player);
        anna.Get<IWeaponDefaultSelector>().Initialize(anna.Player);
    }

    /// As the weapon selector, which the yard has not, does for what is in hand.
    void ShowButtonsFor(bool isGunInHand) const
    {
        auto& hud = anna.Get<IHudController>();
        hud.SetWeaponButtonsState(isGunInHand);
        hud.SetElementState(FistAttackButton, !isGunInHand);
    }

    // Arms her, brings up the gun buttons and runs until the gun can shoot, so that a tap right
    // after the call fires. A gun that is never loaded fails the test but does not stop it.
    IWeapon& Ready(std::string_view weaponKey)
    {
        IWeapon& gun = anna.Arm(weaponKey);
        ShowButtonsFor(true);
        EXPECT_TRUE(RunUntil([&] { return gun.GetShootAvailable(); })) << "loaded";
        return gun;
    }

    /// On both clients.
    void AddWall(float z)
    {
        // The doubled braces become single ones in the JSON. The override comes before Require,
        // which looks the template up by name, and both clients build their wall from it.
        resources.Override("Wall.json",
                           fmt::format(R"({{"position": [0, 0, {}], "BoxCollider": {{"size": [20, 20, 0.2]}}}})", z));
        for (const Visitor* visitor : {&anna, &boris})
            visitor->Client.GetEngine().Instantiate(resources.Require<ObjectTemplate>("Wall"));
    }

    const Visitor anna = Enter({0, 0.05f, 0});
    const Visitor boris = Enter({0, 0.05f, 2}, 180);
    Fingers& fingers = anna.Client.Touch();
};

TEST_F(TouchTest, TheFistsStrikeWhoeverStandsWithinReachOrRaiseDustFromAWallJustAhead)
{
    anna.Get<IWeaponDefaultSelector>().Select();
    ShowButtonsFor(false);
    const int damage = anna.Player.WeaponsContainer().DefaultWeapon()->WeaponData().Damage;
    fingers.Tap("FistAttackButton");
    RunSeconds(0.15f);
    anna.Client.SaveScreenshot("Touch/Blow");
    RunSeconds(1);
    EXPECT_EQ(boris.Player.Model().Hp(), 100 - damage) << "his own client deals it";

    // With Boris about 14 m away, the wall 1 m ahead is what the second blow can meet.
    boris.Spawn({10, 0.05f, 10});
    AddWall(1);
    RunSeconds(1);
    fingers.Tap("FistAttackButton");
    EXPECT_TRUE(anna.Client.GetEngine().FindObject("GroundFX"));
}

TEST_F(TouchTest, TheScopeComesUpAndDownByTheAimButtonAndItsRifleHits)
{
    boris.Spawn({0, 0.05f, 30}, 180);
    IWeapon& rifle = Ready("M82A1");
    auto& cameras = anna.Get<ICameraControllerSwitcher>();
    // Third person is set first so that both the scope's switch to first person and the way back
    // show.
    cameras.SetCameraController(ECameraControllerType::ThirdPerson);
    const float sensitivity = anna.Get<IInputController>().Sensetive();

    fingers.Tap("AimButton");
    RunSeconds(0.5f);
    anna.Client.SaveScreenshot("Touch/Scope");
    EXPECT_TRUE(rifle.AimBehavior().AimState());
    EXPECT_TRUE(fingers.IsShown("SniperScope"));
    EXPECT_FALSE(fingers.IsShown("Crosshire"));
    EXPECT_FALSE(fingers.IsShown("SwitchCameraButton"));
    EXPECT_EQ(cameras.CurrentType(), ECameraControllerType::FirstPerson);
    // A base sensitivity of 5 would drop to 0.8 while scoped.
    EXPECT_FLOAT_EQ(anna.Get<IInputController>().Sensetive(), sensitivity * 0.16f);

    fingers.Tap("ShotButtonForSniper");
    RunSeconds(1);
    EXPECT_LT(boris.Player.Model().Hp(), 100);

    fingers.Tap("AimButton");
    EXPECT_FALSE(rifle.AimBehavior().AimState());
    EXPECT_FALSE(fingers.IsShown("SniperScope"));
    EXPECT_TRUE(fingers.IsShown("SwitchCameraButton"));
    EXPECT_EQ(cameras.CurrentType(), ECameraControllerType::ThirdPerson);
    EXPECT_FLOAT_EQ(anna.Get<IInputController>().Sensetive(), sensitivity);
}

// Boris's copy of the grenade strikes his copy of the wall, beside him and far from Anna.
TEST_F(TouchTest, AGrenadeHurtsThoseNearTheWallItStrikesButNotItsThrower)
{
    boris.Spawn({1.5f, 0.05f, 5}, 180);
    AddWall(6);
    const int damage = Ready("MGLMK1S").WeaponData().Damage;
    fingers.Tap("ShotButton");
    RunSeconds(0.5f);
    anna.Client.SaveScreenshot("Touch/Grenade");
    RunSeconds(1.5f);
    EXPECT_LT(boris.Player.Model().Hp(), 100);
    // With the lower bound, this asks for a blast weakened by distance: Boris stands some 1.8 m
    // from where the grenade lands, and full damage would fail.
    EXPECT_GT(boris.Player.Model().Hp(), 100 - damage);
    EXPECT_EQ(anna.Player.Model().Hp(), 100);
}

} // namespace

} // namespace vexmoor
