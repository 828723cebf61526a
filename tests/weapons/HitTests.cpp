/*
 * Tests what happens after a shot: bullets, grenades and blows that reach somebody, mostly fired
 * by a mirror through the same call that replays a remote player's shot. The local players are the
 * victims, since a mirror takes no damage. A replay carries the time at which it was fired, and
 * the bullet makes up for the delay on its first step, which is why many expected positions are
 * speed times delay.
 */
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IBullet.h"
#include "weapons/ArmoryTest.h"
#include "weapons/bullets/StandartBullet.h"

namespace vexmoor
{

namespace
{

// The mirror is added after the base class has finished its own set-up, so it is the second
// player.
class HitTest : public ArmoryTest
{
protected:
    /// The mirror, who stands far to the side, fires along +z.
    void Replay(IWeapon& weapon, Vector3 from, double delay)
    {
        weapon.NetworkShot(from, Axis::Forward, clock.RawNetworkTime() - delay);
    }

    IPlayer& mirror = AddPlayer({10, 0, 0}, false);
};

TEST_F(HitTest, AReplayedBulletCatchesUpButSkipsNothing)
{
    IWeapon& rifle = Arm(mirror, "AK47");
    const int damage = rifle.WeaponData().Damage;
    Replay(rifle, {10, 1, -0.5f}, 0.1);
    // 0.1 s at 100 m/s is 10 m, so a bullet from z = -0.5 is at 9.5 already, before a frame has
    // run.
    EXPECT_THAT(engine.FindComponent<IBullet>()->Position(), Near(Vector3(10, 1, 9.5f), 0.01f))
        << "through its shooter, at 100 m/s";

    // The first two starts lie within the 10 m that are caught up at once, so the hit has to be
    // found along the way. From 50 m the bullet still has 40 m to fly.
    for (const float distance : {0.05f, 3.0f, 50.0f})
    {
        player.Model().SetHp(100);
        Replay(rifle, {0, 1, -distance}, 0.1);
        RunSeconds(1);
        EXPECT_EQ(player.Model().Hp(), 100 - damage) << distance;
    }

    player.Model().SetHp(100);
    // Catching up covers 5 m, from -8 to -3, so the bullet would be past this wall if only its end
    // point were tested.
    AddWall(-5);
    Replay(rifle, {0, 1, -8}, 0.05);
    RunSeconds(3);
    EXPECT_EQ(player.Model().Hp(), 100);
    EXPECT_EQ(BulletsInFlight(), 0);
}

TEST_F(HitTest, ABulletStrikesOnlyOnceHoweverLongTheFrame)
{
    IPlayer& behind = AddPlayer({0, 0, 1});
    IWeapon& rifle = Arm(mirror, "AK47");
    // The second round is there for bullets that come back from the pool: one that still
    // remembered its strike would do no damage.
    for (int use = 1; use <= 2; ++use)
    {
        Replay(rifle, {0, 1, -1}, 0);
        // One frame of 0.1 s carries the bullet 10 m, from -1 to 9, through both players in a
        // single step. Only the nearer may be hurt.
        engine.RunFrame(0.1f);
        RunFrames(3);
        EXPECT_EQ(player.Model().Hp(), 100 - use * rifle.WeaponData().Damage);
    }
    EXPECT_EQ(behind.Model().Hp(), 100);
    EXPECT_TRUE(engine.FindObject("BloodFX"));
    RunSeconds(1);
    EXPECT_FALSE(engine.FindObject("BloodFX"));
}

TEST_F(HitTest, APeersShotIsDroppedUnlessAllItsNumbersAreFinite)
{
    IWeapon& shotgun = Arm(mirror, "BenelliM4");
    shotgun.NetworkShot({NAN, 0, 0}, Axis::Up, 0);
    shotgun.NetworkShot({}, {0, INFINITY, 0}, 0);
    shotgun.NetworkShot({}, Axis::Up, std::nan(""));
    EXPECT_EQ(BulletsInFlight(), 0);

    // Finite, so accepted, although the squares of such numbers overflow a float. The bullets
    // still have to disappear in time and not stay in flight for good.
    shotgun.NetworkShot({3e38f, 0, 0}, {3e38f, 3e38f, 0}, 1e300);
    EXPECT_EQ(BulletsInFlight(), 3) << "each announced pellet is replayed with a whole load";
    RunSeconds(6);
    EXPECT_EQ(BulletsInFlight(), 0);
}

// Bots lead a target at 10 m by the flight of a bullet at about 50 m/s, and at 100 m by one at 100 m/s.
TEST_F(HitTest, EveryStraightBulletFliesAboutThreeHundredMetresAtASpeedThatBotsLeadFor)
{
    for (const AmmoData* ammo : container.Resolve<IAmmoDataProvider>().GetAllAmmoData())
    {
        IBullet& bullet = container.Resolve<IBulletFactory>().CreateBullet(ammo->Name);
        if (!dynamic_cast<StandartBullet*>(&bullet))
        {
            bullet.Despawn();
            continue;
        }
        SCOPED_TRACE(ammo->Name);
        bullet.InitializationLogic(mirror.Id(), 1, mirror.WeaponsContainer().DefaultWeapon()->WeaponData());
        bullet.InitializationView({0, 500, 0}, Axis::Forward, clock.RawNetworkTime());
        RunSeconds(1);
        EXPECT_THAT(bullet.Position().z, testing::AllOf(testing::Ge(50), testing::Le(101)));
        float reach = 0;
        // The comma notes the position and yields false, so waiting goes on. Once no bullet is in
        // flight the left side is true and the bullet, now back in its pool, is not read again.
        ASSERT_TRUE(RunUntil([&] { return BulletsInFlight() == 0 || (reach = bullet.Position().z, false); }));
        EXPECT_NEAR(reach, 300, 20);
    }
}

TEST_F(HitTest, AGrenadeSplashesOnlyWhereItStrikesScenery)
{
    IPlayer& near = AddPlayer({2.5f, 0, 0});
    IPlayer& far = AddPlayer({-5.2f, 0, 0});
    IWeapon& launcher = Arm(mirror, "MGLMK1S");
    const int damage = launcher.WeaponData().Damage;
    Instantiate(R"({"position": [0, -0.55, 0], "BoxCollider": {"size": [50, 1, 50]}})");

    // A direct hit on a player gives him the full damage and nobody else any, even 2.5 m away.
    Replay(launcher, {0, 1, -2}, 0);
    RunSeconds(1);
    EXPECT_EQ(player.Model().Hp(), 100 - damage);
    EXPECT_EQ(near.Model().Hp(), 100);

    // With the player at the origin dead, the grenade falls past him to the floor, whose top is at
    // -0.05. There it splashes: half the damage at 2.5 m, none at 5.2 m.
    player.Die();
    launcher.NetworkShot({0, 4, 0}, -Axis::Up, 0);
    RunSeconds(1);
    EXPECT_EQ(near.Model().Hp(), 100 - damage / 2);
    EXPECT_EQ(far.Model().Hp(), 100);
}

TEST_F(HitTest, ABlowLandsLateOnWhoeverIsNearestToTheAim)
{
    // Nearest is meant by angle: 0.3 at 1 m is about 17 degrees off the aim, 0.2 at 2.7 m about 4.
    // The one straight ahead at 2.9 m is beyond reach.
    IPlayer& aside = AddPlayer({0.3f, 0, 1});
    IPlayer& ahead = AddPlayer({0.2f, 0, 2.7f});
    IPlayer& outOfReach = AddPlayer({0, 0, 2.9f});
    IWeapon& fists = *player.WeaponsContainer().DefaultWeapon();
    const int damage = fists.WeaponData().Damage;

    fists.ShotToCameraDirection();
    RunSeconds(0.3f);
    fists.ShotToCameraDirection();
    // After 0.3 s the blood is already visible while the health is still whole; the damage follows
    // later.
    EXPECT_EQ(ahead.Model().Hp(), 100);
    EXPECT_TRUE(engine.FindObject("BloodFX"));
    RunSeconds(1);
    EXPECT_EQ(ahead.Model().Hp(), 100 - damage);
    EXPECT_EQ(aside.Model().Hp() + outOfReach.Model().Hp(), 200);
    EXPECT_EQ(channel.Calls["OnWeaponShot"].size(), 1U) << "the second blow fell into the pause";

    IPlayer& victim = AddPlayer({10, 0, 2});
    // The origin sent along is not where this blow starts: it strikes the victim 2 m in front of
    // the mirror at x = 10.
    Replay(*mirror.WeaponsContainer().DefaultWeapon(), {}, 0);
    RunSeconds(1);
    EXPECT_EQ(victim.Model().Hp(), 100 - damage);
}

} // namespace

} // namespace vexmoor
