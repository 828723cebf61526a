/*
 * Plays a duel between two clients over a delayed link, with Anna's side driven by simulated
 * fingers on the screen. A touch moves, turns or fires on her client, the hit travels to Boris's
 * client, and the health and score come back to her mirror of him. Shoot and HealthOfBoris
 * therefore wait until both sides agree before they compare. The tests cover hits near and far,
 * walls, running by double tap, and protection after a spawn.
 */
#include "characters/YardTest.h"
#include "characters/input/IInputController.h"
#include "characters/routing/IInputBuilder.h"
#include "contracts/hud/IHudController.h"

namespace vexmoor
{

namespace
{

using testing::ElementsAre;

/// Anna plays by touch against Boris, each on a client of their own, 100 ms apart there and back. Boris stands 3 m
/// north of her, facing her.
class DuelTest : public YardTest
{
protected:
    DuelTest() : YardTest(true)
    {
        anna.Get<IInputBuilder>().BuildLocalPlayerInput(anna.Player);
        // As the weapon selector, which the yard has not, does for a gun in hand.
        auto& hud = anna.Get<IHudController>();
        hud.SetWeaponButtonsState(true);
        hud.SetElementState(EHudControllerElement::FistAttackButton, false);
        const IWeapon& gun = anna.Arm("SCARb");
        // Without this wait the first tap could fall while the gun is not ready, and Shoot would
        // report no damage.
        EXPECT_TRUE(RunUntil([&] { return gun.GetShootAvailable(); })) << "loaded";
    }

    /// Boris's health as Boris's client has it, after it agrees with Anna's.
    int HealthOfBoris()
    {
        EXPECT_TRUE(RunUntil([&] { return anna.Mirror(boris).Model().Hp() == boris.Player.Model().Hp(); }, 1));
        return boris.Player.Model().Hp();
    }

    /// What a shot of one tap does to him.
    int Shoot()
    {
        const int before = HealthOfBoris();
        // The pauses before and after the tap keep one shot apart from the next and let the hit
        // reach the other client.
        RunSeconds(0.5f);
        fingers.Tap("ShotButton");
        RunSeconds(0.5f);
        return before - HealthOfBoris();
    }

    /// The aim finger drags across the screen; at the shipped sensitivity a pixel turns the view by 0.3 degrees.
    void Look(Vector2 pixels)
    {
        // Thirty pixels down make 30 * 0.3 = 9 degrees, and 300 to the left make a quarter turn.
        const int finger = fingers.Down(InAimZone);
        fingers.MoveBy(finger, pixels);
        fingers.Up(finger);
    }

    /// Kills, deaths and assists, as the owner's client has them and as the other one does.
    std::array<int, 6> ScoreOf(const Visitor& owner, const Visitor& other) const
    {
        const IStatisticContainer& mine = owner.Player.StatisticContainer();
        const IStatisticContainer& mirrored = other.Mirror(owner).StatisticContainer();
        // The owner's three numbers come first and the mirrored ones after, so one kill known to
        // both clients reads 1, 0, 0, 1, 0, 0.
        return {mine.Kills(), mine.Deaths(), mine.Assists(), mirrored.Kills(), mirrored.Deaths(), mirrored.Assists()};
    }

    static constexpr Vector2 OnStick{220, 200};
    static constexpr Vector2 InAimZone{760, 420};

    // Members are built in the order they are declared: fingers refers to Anna's client and has to
    // stay below her, and the constructor's body needs both players in place.
    const Visitor anna = Enter({0, 0.05f, 0});
    const Visitor boris = Enter({0, 0.05f, 3}, 180);
    Fingers& fingers = anna.Client.Touch();
};

TEST_F(DuelTest, ThreeFingersMoveAimAndFireAtOnceAndKillUpCloseWhereTheHeadCostsMore)
{
    // Enough health to live through both trial shots, so the damage of each can be measured in
    // full.
    boris.Player.Model().SetHp(1000);
    const int toTheHead = Shoot();
    // Nine degrees lower at 3 m is about half a metre, from the head down to the body.
    Look({0, -30});
    const int toTheBody = Shoot();
    EXPECT_GT(toTheBody, 0);
    EXPECT_GT(toTheHead, toTheBody);

    boris.Player.Model().SetHp(100);
    const int stick = fingers.Down(OnStick);
    const int aim = fingers.Down(InAimZone);
    const int trigger = fingers.Down("ShotButton");
    fingers.MoveBy(stick, {0, -60});
    fingers.MoveBy(aim, {0, 20}, 2);
    RunFrames(3);
    // Back to the middle of the stick, so she stops stepping away while the other two fingers go
    // on aiming and firing. The distances checked below depend on this.
    fingers.MoveBy(stick, {0, 60});
    EXPECT_TRUE(RunUntil([&] { return !boris.Player.Model().IsLive(); }, 2));
    for (const int finger : {stick, aim, trigger})
        fingers.Up(finger);
    EXPECT_LT(Distance(anna.Player.Position(), boris.Player.Position()), 4.5f);
    EXPECT_GT(Distance(anna.Player.Position(), boris.Player.Position()), 3.1f) << "she did step back";

    RunSeconds(1);
    EXPECT_FALSE(anna.Mirror(boris).Model().IsLive());
    EXPECT_EQ(anna.Mirror(boris).Model().Hp(), 0);
    EXPECT_EQ(boris.Mirror(anna).Model().Hp(), anna.Player.Model().Hp());
    EXPECT_EQ(boris.Mirror(anna).WeaponsContainer().CurrentWeapon()->Name(), "SCARb");
    EXPECT_THAT(ScoreOf(anna, boris), ElementsAre(1, 0, 0, 1, 0, 0));
    EXPECT_THAT(ScoreOf(boris, anna), ElementsAre(0, 1, 0, 0, 1, 0));
}

TEST_F(DuelTest, KillsFiftyMetresAwayButNotThroughAWallAndTheMirrorFacesAsSheDoes)
{
    // -300 * 0.3 = -90 degrees, which faces her along negative x, where Boris is put next.
    Look({-300, 0});
    RunSeconds(1);
    const auto yawOf = [](const GameObject& avatar) { return avatar.EulerAngles().y; };
    EXPECT_NEAR(DeltaAngle(yawOf(ObjectOf(anna.Player)), -90), 0, 0.5f);
    EXPECT_NEAR(DeltaAngle(yawOf(ObjectOf(boris.Mirror(anna))), -90), 0, 1);

    boris.Spawn({-50, 0.05f, 0}, 90);
    // The limit of 12 ends the loop if the shots miss; the check after it then fails instead of
    // the test running on.
    for (int shots = 0; boris.Player.Model().IsLive() && shots < 12; ++shots)
        Shoot();
    EXPECT_FALSE(boris.Player.Model().IsLive());
    RunSeconds(1);
    EXPECT_THAT(ScoreOf(anna, boris), ElementsAre(1, 0, 0, 1, 0, 0));

    // The wall runs along x = 30.
    anna.Spawn({20, 0.05f, 0}, 90);
    boris.Spawn({35, 0.05f, 0}, -90);
    for (int shots = 0; shots < 3; ++shots)
        EXPECT_EQ(Shoot(), 0);
    boris.Spawn({29, 0.05f, 0}, -90);
    EXPECT_GT(Shoot(), 0) << "the same shot hits on this side of the wall";
}

TEST_F(DuelTest, ADoubleTapRunsAheadUntilATouchOrDeathAndAProtectedSpawnCannotShoot)
{
    // Gives the way covered on the ground during this stretch only, so each check is independent
    // of where she stood before.
    const auto runFor = [&](float seconds) {
        const Vector3 before = anna.Player.Position();
        RunSeconds(seconds);
        return Horizontal(anna.Player.Position() - before);
    };
    const auto doubleTap = [&] {
        fingers.Tap(OnStick);
        fingers.Tap(OnStick);
    };
    // Moves Boris out of her way, as he stood 3 m straight ahead of her.
    boris.Spawn({10, 0.05f, 3});
    doubleTap();
    EXPECT_THAT(runFor(1), Near(Vector3(0, 0, 5), 0.3f));
    fingers.Tap(OnStick);
    // One frame for the touch to take effect, so the last step of the run is not measured.
    RunFrames(1);
    EXPECT_THAT(runFor(1), Near(Vector3(), 0.01f));

    const int stick = fingers.Down(OnStick);
    fingers.MoveBy(stick, {60, 0});
    EXPECT_GT(runFor(0.5f).x, 2);
    // The finger is still down on the stick, so only the lock can bring her to a stand.
    anna.Get<IInputController>().SetInputLockState(true);
    RunFrames(1);
    EXPECT_THAT(runFor(0.5f), Near(Vector3(), 0.05f)) << "a window that opens stops her";
    anna.Get<IInputController>().SetInputLockState(false);
    fingers.Up(stick);

    doubleTap();
    anna.Get<IInputBuilder>().BuildLocalPlayerInput(anna.Player);
    EXPECT_THAT(runFor(1), Near(Vector3(), 0.01f)) << "controls built anew, as on landing, start at a stand";

    // She dies while running, and the run must not carry over into her next life.
    doubleTap();
    anna.Player.Model().TakeDamage(100, EHitType::Normal, EDamageType::DeathArea, EWeaponType::None, 0,
                                   anna.Player.Id());
    anna.Spawn({0, 0.05f, 0}, 0, true);
    EXPECT_THAT(runFor(1), Near(Vector3(), 0.01f));

    int shots = 0;
    anna.Player.WeaponsContainer().OnCurrentWeaponShot += {this, [&] { ++shots; }};
    fingers.Tap("ShotButton");
    // One second after the protected spawn the tap must not fire. Three seconds later the same tap
    // does, and the total of 1 shows that the first was not saved up.
    EXPECT_EQ(shots, 0);
    RunSeconds(3);
    fingers.Tap("ShotButton");
    EXPECT_EQ(shots, 1);
}

} // namespace

} // namespace vexmoor
