/*
 * Drives a player's avatar around a small yard and checks walking, jumping, camera limits,
 * spawning, zone damage, skins and pooled objects. Most tests place Anna with Enter at a chosen
 * point and heading, give input through her, run the clock and compare the place or health with a
 * worked value. Those that start with Join have not spawned her yet, which the intro test relies
 * on.
 */
#include "characters/YardTest.h"
#include "characters/avatar/IAvatarSkinController.h"
#include "characters/scenecameras/IWalkingCamera.h"
#include "characters/spawning/IPlayerSpawnerBehavior.h"
#include "contracts/battle/IObjectParentStorage.h"
#include "contracts/economy/ISkins.h"
#include "contracts/world/SpawnPointInfo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ObjectTemplate.h"
#include "frame/fade/IScreenFadeController.h"
#include "frame/pooling/IPoolWrapper.h"

namespace vexmoor
{

namespace
{

using enum ECameraControllerType;
using AvatarTest = YardTest;

float PitchOf(const GameObject& object)
{
    // Euler angles go round at 360, so 350 would look far from level. The signed difference from
    // zero makes it ten degrees and lets limits on both sides be compared.
    return DeltaAngle(object.EulerAngles().x, 0);
}

TEST_F(AvatarTest, WalksWhereItFacesSlowerWhileAimingAndJumpsOnlyFromTheGround)
{
    // A heading of 90 degrees faces along x, so walking forward for 2 s at 5 m/s should end near x
    // = 10.
    const Visitor anna = Enter({0, 0.05f, 0}, 90);
    const auto& animator = ObjectOf(anna.Player).RequireComponent<Animator>();
    anna.Walk({0, 1});
    RunSeconds(2);
    EXPECT_THAT(anna.Player.Position(), Near(Vector3(10, 0, 0), 0.25f));
    EXPECT_NEAR(animator.GetFloat("Speed (VelY)"), 3, 0.05f);

    anna.Arm("SCARb").AimBehavior().StartAim();
    anna.Walk({0, 1});
    RunSeconds(1);
    // Aiming brings the speed down from 5 to 3.5 m/s.
    EXPECT_THAT(anna.Player.Model().Velocity(), Near(Vector3(3.5f, 0, 0), 0.01f));
    EXPECT_NEAR(Camera::Main(anna.Client.GetEngine())->FieldOfView(), 35, 0.1f);

    int jumps = 0;
    int landings = 0;
    anna.Player.AvatarHittingController().OnTouchGround += {this, [&] { ++landings; }};
    anna.Avatar().Jump({this, [&] { ++jumps; }});
    RunSeconds(0.3f);
    EXPECT_GT(anna.Player.Position().y, 0.6f);
    // She is still in the air at 0.3 s, so this second call must not run its callback.
    anna.Avatar().Jump({this, [&] { ++jumps; }});
    RunSeconds(1);
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(landings, 1);
}

TEST_F(AvatarTest, EachCameraKeepsItsPitchLimitsAndTheThirdPersonOneStaysOutOfWalls)
{
    const Visitor anna = Enter({27, 0.05f, 0}, 90);
    auto& switcher = anna.Get<ICameraControllerSwitcher>();
    const GameObject& camera = anna.CameraObject();
    EXPECT_FALSE(IsDrawn(anna.Player));
    anna.Aim({0, 50});
    EXPECT_NEAR(PitchOf(camera), 15, 0.01f);
    // Aim turns by an amount, counted from the limit and not from the 50 asked for: 15 - 5 = 10.
    // The recoil then lifts the view for a moment and lets it sink back to 10.
    anna.Aim({0, -5});
    anna.View().ShotUp();
    RunFrames(1);
    EXPECT_GT(PitchOf(camera), 10.5f);
    RunSeconds(0.5f);
    EXPECT_NEAR(PitchOf(camera), 10, 0.01f);

    switcher.SetCameraController(ThirdPerson);
    anna.Aim({0, 0});
    RunSeconds(1);
    EXPECT_TRUE(IsDrawn(anna.Player));
    // Five metres behind her, as she stands at x = 27 and faces along x.
    EXPECT_THAT(camera.Position(), Near(Vector3(22, 2.25f, -1), 0.02f));
    EXPECT_EQ(camera.RequireComponent<Camera>().NearClip(), 2);
    // Turned round, the camera would stand at 27 + 5 = 32, beyond the wall at x = 30, so it has to
    // stop short. The pitch meets this camera's own limit of -30.
    anna.Aim({180, -90});
    RunFrames(2);
    EXPECT_NEAR(PitchOf(camera), -30, 0.01f);
    EXPECT_LE(camera.Position().x, 30.001f);

    switcher.SetCameraController(FirstPerson);
    // The first-person pitch of 10 has outlasted the turns made in third person.
    EXPECT_NEAR(PitchOf(camera), 10, 0.01f);
    EXPECT_THAT(camera.Position(), Near(Vector3(27, 1.75f, 0), 0.02f));
}

TEST_F(AvatarTest, TheIntroDriftsThenSpawnsBehindAFadeUnlessTheRoundIsOver)
{
    const Visitor anna = Join();
    const auto spawn = [&] {
        anna.Get<IPlayerSpawnerBehavior>().SpawnPlayerWithFade(anna.Player, {{3, 0, 4}}, false, {});
    };
    // The spawn is handed over as the callback for the end of the intro, so at 1.5 s she must not
    // be alive yet.
    anna.Get<IWalkingCamera>().Play({{0, 5, 0}, FromEuler({0, 90, 0})}, {this, spawn});
    RunSeconds(1.5f);
    EXPECT_GT(anna.CameraObject().Position().x, 1.4f);
    EXPECT_FALSE(anna.Player.Model().IsLive());
    ASSERT_TRUE(RunUntil([&] { return anna.Get<IScreenFadeController>().IsUnfaded(); }));
    EXPECT_EQ(anna.Player.Model().Hp(), 100);
    EXPECT_THAT(anna.Player.Position(), Near(Vector3(3, 0, 4), 0.01f));

    // With the round over, the same spawn must leave her hidden and her input locked.
    anna.Get<IGameRoundController>().GameOver();
    spawn();
    RunSeconds(3);
    EXPECT_FALSE(IsDrawn(anna.Player));
    EXPECT_TRUE(dynamic_cast<armory::Input&>(anna.Get<IInputController>()).IsLocked);
}

TEST_F(AvatarTest, LosesHealthOutsideTheZoneOnceItHasBeenInsideButNotWhileInvulnerable)
{
    const Visitor anna = Enter({0, 0.05f, 0});
    Engine& engine = anna.Client.GetEngine();
    resources.Override("Zone.json", R"({"tag": "DeathArea", "SphereCollider": {"trigger": true, "radius": 5}})");
    GameObject& zone = engine.Instantiate(resources.Require<ObjectTemplate>("Zone"));
    anna.Player.AvatarHittingController().SetDeathAreaDamage(5);
    // Damage starts only for an avatar that has been inside, so she spends this second in the zone
    // before it is moved away.
    RunSeconds(1);
    zone.SetPosition({-50, 0, 0});
    anna.Player.StartInvulnerability();
    RunSeconds(3);
    EXPECT_EQ(anna.Player.Model().Hp(), 100);
    RunSeconds(2.2f);
    // Two hits of 5 since the protection ended: 100 - 2 * 5 = 90.
    EXPECT_EQ(anna.Player.Model().Hp(), 90);
    zone.SetPosition({});
    RunSeconds(2);
    // One more hit of 5 would leave 85, so this bound rules it out after the zone's return.
    EXPECT_GE(anna.Player.Model().Hp(), 89);
}

TEST_F(AvatarTest, FindsAFreePlaceAwayFromTheWall)
{
    // One metre from the wall at x = 30, so the free place has to be found sideways, 2 m along z.
    const Visitor anna = Enter({29, 0.05f, 0}, 90);
    EXPECT_THAT(anna.Player.AvatarHittingController().GetFreePlaceAround(), Near(Vector3(29, 0, 2), 0.01f));
}

TEST_F(AvatarTest, ChangesItsSkinInPlace)
{
    const Visitor anna = Join();
    const SkinData& pilot = anna.Get<ISkinsDataProvider>().GetSkinData("Pilot");
    anna.Player.AvatarsContainer().AvatarSkinController().SetSkin(pilot);
    EXPECT_EQ(ObjectOf(anna.Player).Find("Body")->RequireComponent<MeshRenderer>().GetMesh(), pilot.BodyMesh);
    EXPECT_EQ(ObjectOf(anna.Player).Find("Helmet")->RequireComponent<MeshRenderer>().GetMesh(), pilot.HelmetMesh);
}

TEST_F(AvatarTest, SceneParentsGiveTheirChildrenBackToThePools)
{
    const Visitor anna = Join();
    auto& parents = anna.Get<IObjectParentStorage>();
    EXPECT_EQ(&parents.CreateParentObject(BulletsParentName), parents.GetParentObject(BulletsParentName));
    const Handle<GameObject> gun = anna.Get<IPoolWrapper>().Spawn("SCARb");
    parents.AttachObject("_Nowhere", *gun);
    // One message is expected from creating a parent that exists and one from attaching to a
    // parent that does not.
    EXPECT_EQ(log.Take("created. Skip create") + log.Take("_Nowhere - not create"), 2);

    parents.AttachObject(BulletsParentName, *gun);
    parents.DestroyAll();
    RunFrames(1);
    // Getting the same object again shows that the gun went back to its pool instead of being
    // destroyed with its parent.
    EXPECT_EQ(anna.Get<IPoolWrapper>().Spawn("SCARb"), gun.Get());
    EXPECT_EQ(parents.GetParentObject(BulletsParentName), nullptr);
}

} // namespace

} // namespace vexmoor
