#include "characters/avatar/AvatarTransformPoints.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "frame/access/IEngineEventMediator.h"
#include "weapons/ArmoryTest.h"
#include "weapons/magazine/MagazineText.h"
#include "weapons/model/WeaponPoints.h"
#include "weapons/spread/DispersionBehaviors.h"

namespace vexmoor
{

namespace
{

using FirearmTest = ArmoryTest;
using enum EHudControllerElement;

// With only ten 2D sources, a reload sound that is not handed back shows in the log.
TEST_F(FirearmTest, EveryFirearmIsFiredDryReloadedAndThrownOut)
{
    AddWall(15);
    for (const WeaponData* data : container.Resolve<IWeaponDataProvider>().GetAllWeaponDatas())
    {
        if (data->WeaponType == EWeaponType::Default)
            continue;
        SCOPED_TRACE(data->WeaponName);
        channel.Calls.clear();
        // Two rounds more than one magazine, so the gun has to reload exactly once. With 20 to a
        // magazine and one pellet, that is 22 shots, 22 announced shots and one announced reload.
        const int rounds = data->BulletCount + 2;
        IWeapon& weapon = Arm(player, data->WeaponName, rounds);
        weapon.SetHandsMaterial(&resources.Require<Material>("Materials/Hands/Pilot"));
        for (int shot = 0; shot < rounds; ++shot)
            Fire(weapon);
        // Gives the last bullets time to land and would let a reload begin, if the gun wrongly
        // found any rounds.
        RunSeconds(5);

        EXPECT_FALSE(weapon.GetShootAvailable());
        EXPECT_EQ(player.Inventory().Ammos().ItemsCount(), 0);
        EXPECT_EQ(std::ssize(channel.Calls["OnWeaponShot"]), rounds * data->PelletsCount);
        EXPECT_EQ(channel.Calls["OnPlayerReload"].size(), 1U);
        EXPECT_EQ(BulletsInFlight(), 0);
        player.Inventory().Weapons().RemoveAll();
        EXPECT_FALSE(engine.FindObject(data->WeaponName));
    }
}

// A magazine does not take rounds out of the stacks when it is loaded; they leave only when fired.
// Its text is the loaded count, then all rounds of that calibre, loaded ones included. Two
// magazines can therefore count the same rounds, and a shot from one can lower the other.
TEST_F(FirearmTest, MagazinesShareTheStacksOfTheirCalibre)
{
    IWeapon& glock = Arm(player, "Glock17", 2);
    IWeaponMagazine& magazine = *glock.WeaponMagazine();
    IWeaponMagazine& other = *Give(player, "MP5").WeaponMagazine();
    magazine.Reload();
    EXPECT_FALSE(magazine.IsReloading()) << "it holds all there is";

    IAmmo& second = GiveAmmo(player, "9mm", 18);
    // 2 loaded, and 2 + 18 = 20 in both stacks together.
    EXPECT_EQ(MagazineText(&magazine), "2/20");
    other.Reload();
    EXPECT_EQ(MagazineText(&other), "20/20") << "rounds are loaded at the start of a reload";
    Fire(glock);
    EXPECT_FALSE(glock.GetShootAvailable());
    Fire(glock);
    // The two shots used up the first stack of 2, which then left the inventory. The MP5 had
    // counted 20 loaded, but only 18 rounds exist now, so its count is cut to 18.
    EXPECT_THAT(player.Inventory().Ammos().GetContainsItems(), testing::ElementsAre(&second));
    EXPECT_EQ(MagazineText(&magazine), "0/18");
    EXPECT_EQ(MagazineText(&other), "18/18");

    // An empty magazine does not reload at once; it first waits for the cooldown of the last shot.
    EXPECT_FALSE(magazine.IsReloading());
    RunSeconds(glock.WeaponData().Cooldown + 0.1f);
    EXPECT_TRUE(magazine.IsReloading());
    EXPECT_FALSE(glock.GetShootAvailable());
    Fire(glock);
    // Fire waited for the reload to end. It had loaded 17 of the 18 rounds, and one is now gone:
    // 16 loaded of 17.
    EXPECT_EQ(MagazineText(&magazine), "16/17");

    player.Die();
    EXPECT_FALSE(magazine.IsReloading());
    // The magazine goes from 16 to 17 with no reload running. The total is then 17 + 9983 = 10000,
    // which is written as ∞.
    GiveAmmo(player, "9mm", 9983);
    EXPECT_EQ(MagazineText(&magazine), "17/∞");
}

TEST_F(FirearmTest, SpreadGrowsUnderContinuedFireAndRecoversInAPause)
{
    const WeaponData data{.Cooldown = 0.1f, .Dispersion = 0.04f};
    auto& spread = container.Create<TimeSmoothDipersion>();
    spread.SetWeaponData(data);
    // The limit itself cannot be read, so the widest of 300 draws stands in for it, as a share of
    // the full dispersion. A sample can fall a little short, hence the tolerances below.
    const auto share = [&] {
        float widest = 0;
        for (int draw = 0; draw < 300; ++draw)
            widest = std::max(widest, std::abs(spread.CalculateDispersion().x));
        return widest / data.Dispersion;
    };

    RunSeconds(1);
    // The first shot after a pause is exact and each further one adds a fifth. At 0.04 the second
    // may stray by 0.008 and the sixth by 0.04, and the seventh shows that it grows no further.
    for (const float expected : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f})
    {
        spread.Shoot();
        EXPECT_NEAR(share(), expected, 0.03f);
        RunFrames(3);
    }
    RunSeconds(0.55f);
    EXPECT_NEAR(share(), 0.5f, 0.07f);
}

TEST_F(FirearmTest, AShotFlashesAndGoesToWhatIsUnderTheCrosshairUnlessThatIsOffTheBarrel)
{
    IWeapon& rifle = Arm(player, "M4A1");
    // Takes origin, direction and time from the last announced shot and follows the ray to the
    // plane at z. No hit is involved, so it also works when a nearer wall stops the bullet.
    const auto shotPointAt = [&](float z) {
        RunSeconds(1);
        Fire(rifle);
        const NetworkValues& call = channel.Calls["OnWeaponShot"].back();
        EXPECT_EQ(call[2].As<double>(), clock.RawNetworkTime());
        const Ray ray{call[0].As<Vector3>(), call[1].As<Vector3>()};
        return ray.PointAt((z - ray.Origin.z) / ray.Direction.z);
    };

    // This wall must not count as the thing under the crosshair. The muzzle is off the camera's
    // axis, so a shot aimed at its face would be beside (0, 1.5) by the time it reached z = 20.
    AddWall(5).SetLayer(ELayer::InvisibleObstacle);
    AddWall(20.05f);
    EXPECT_THAT(shotPointAt(20), Near(Vector3(0, 1.5f, 20), 0.01f));
    const GameObject& flash = *engine.FindObject("M4A1/Sights/Model/Flash");
    EXPECT_TRUE(flash.IsActiveSelf());
    EXPECT_NEAR(flash.LocalEulerAngles().z, 45, 10);
    RunSeconds(0.15f);
    EXPECT_FALSE(flash.IsActiveSelf());

    // Now the crosshair rests on a face at z = 1.05, too near for the barrel to turn to, and the
    // shot leaves straight along the muzzle instead.
    AddWall(1.1f);
    const GameObject& muzzle = engine.FindObject("M4A1")->RequireComponent<WeaponPoints>().GetSpawnBulletTransform();
    const Vector3 point = shotPointAt(20);
    EXPECT_THAT(Normalized(point - muzzle.Position()), Near(muzzle.Forward(), 0.001f));
}

TEST_F(FirearmTest, ARestingAnimatorDropsItsCuesAndAReloadCancelsAShot)
{
    IWeaponAnimatorController& cues = Arm(player, "AK47").WeaponAnimatorController();
    const Animator& animator = engine.FindObject("AK47")->RequireComponent<Animator>();
    RunSeconds(1);
    ASSERT_EQ(animator.CurrentState(), "Idle");

    // Cues given while the animator is inactive have to be lost, not kept until it wakes. The 0.6
    // seconds afterwards would reveal a late shot or reload.
    cues.SetActive(false);
    cues.Shot();
    cues.Reload();
    cues.SetActive(true);
    RunSeconds(0.6f);
    EXPECT_EQ(animator.CurrentState(), "Idle");

    // Both cues fall into the same frame. The reload wins, and the state after it must be Idle: a
    // shot cue left pending would play then.
    cues.Shot();
    cues.Reload();
    RunFrames(1);
    EXPECT_EQ(animator.CurrentState(), "Reload");
    ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() != "Reload"; }));
    RunFrames(2);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(FirearmTest, ABotsAimHitsAndDoesNotStayOnThePooledModel)
{
    IPlayer& victim = AddPlayer({20, 0, 5});
    IWeapon& first = Arm(player, "AK47");
    GameObject& model = *engine.FindObject("AK47");
    // Turns the model itself towards the victim, and the shot follows the barrel instead of the
    // camera.
    first.SetRotationToPosition({20, 1.6f, 5});
    first.ShotToWeaponDirection();
    RunSeconds(0.5f);
    EXPECT_EQ(victim.Model().Hp(), 100 - first.WeaponData().Damage);
    // Nothing was sent over the channel, neither for the shot nor for anything before it.
    EXPECT_THAT(channel.Calls, testing::IsEmpty());

    player.Inventory().Weapons().Remove(&first);
    Arm(AddPlayer({-5, 0, 0}, false), "AK47");
    // The same object came back from the pool, which the checks below depend on: the turn made for
    // the first owner must be undone, and the old weapon must have let go of it.
    ASSERT_EQ(engine.FindObject("AK47"), &model);
    EXPECT_THAT(model.RequireComponent<WeaponPoints>().GetSpawnBulletTransform().Forward(), Near(Axis::Forward, 1e-4f));
    first.SetVisible(false);
    EXPECT_TRUE(model.IsActiveSelf()) << "a thrown weapon has no say over its old model";
}

TEST_F(FirearmTest, WeaponsFallSilentWhenTheirOwnerOrAvatarIsGone)
{
    IPlayer& leaver = AddPlayer({5, 0, 0});
    IWeapon& spare = Arm(leaver, "MP5");
    Arm(leaver, "SVD");
    Fire(spare);
    spare.WeaponMagazine()->Reload();
    // The avatar goes before its player. The weapons have to bear calls such as StopAim in
    // between, when their model's place no longer exists.
    leaver.AvatarTransformPoints().Object().Destroy();
    RunFrames(1);
    spare.AimBehavior().StopAim();
    leaver.Dispose();
    RunSeconds(3);
    // Three seconds would have finished the reload, so a reload that is still running proves that
    // no update arrived.
    EXPECT_TRUE(spare.WeaponMagazine()->IsReloading()) << "it is no longer updated";
}

TEST_F(FirearmTest, TheScopeStepsAsideForAReloadAndRestoresEverything)
{
    IWeapon& rifle = Arm(player, "M82A1");
    IWeaponAimBehavior& aim = rifle.AimBehavior();
    const auto expectScope = [&](bool isUp) {
        EXPECT_EQ(aim.AimState(), isUp);
        EXPECT_EQ(rifle.Visible(), !isUp);
        EXPECT_EQ(hud.Shown[SniperScope], isUp);
        EXPECT_EQ(hud.Shown[WeaponSelector], !isUp);
        EXPECT_FLOAT_EQ(input.Sensitivity, isUp ? 0.048f : 0.3f);
        EXPECT_EQ(camera.Fov, isUp ? ECameraFovState::Sniper : ECameraFovState::Normal);
        EXPECT_EQ(switcher.Type, isUp ? ECameraControllerType::FirstPerson : ECameraControllerType::ThirdPerson);
    };
    const auto fireAndReload = [&] {
        Fire(rifle);
        rifle.WeaponMagazine()->Reload();
    };

    aim.StartAim();
    expectScope(true);
    fireAndReload();
    EXPECT_EQ(camera.Kicks, 1);
    // A request to aim in the middle of the reload must not bring the scope up early.
    aim.StartAim();
    expectScope(false);
    RunSeconds(4);
    expectScope(true);

    fireAndReload();
    // Death interrupts this reload, so the scope must not return after the respawn, although the
    // same 4 seconds brought it back above.
    player.Die();
    player.Spawn();
    RunSeconds(4);
    expectScope(false);
}

TEST_F(FirearmTest, ASniperRifleMadeUnderAnotherScopeKeepsTheNormalSensitivity)
{
    Arm(player, "M82A1").AimBehavior().StartAim();
    // The SVD is created while the sensitivity is lowered to 0.048. If it took that value for the
    // normal one, dropping the first scope would not lead back to 0.3.
    player.WeaponsContainer().SetCurrentWeapon(&Give(player, "SVD"));
    EXPECT_FLOAT_EQ(input.Sensitivity, 0.3f);
}

TEST_F(FirearmTest, AMirrorsAimNeedsNoCameraAndLeavesTheScreenAlone)
{
    IPlayer& mirror = AddPlayer({5, 0, 0}, false);
    // One rifle with a scope and one without, as both kinds have to leave the local screen, camera
    // and switcher untouched.
    for (const char* key : {"SVD", "AK47"})
    {
        IWeaponAimBehavior& aim = Arm(mirror, key).AimBehavior();
        aim.StartAim();
        EXPECT_TRUE(aim.AimState());
    }
    EXPECT_THAT(hud.Shown, testing::IsEmpty());
    EXPECT_EQ(switcher.Type, ECameraControllerType::ThirdPerson);
}

} // namespace

} // namespace vexmoor
