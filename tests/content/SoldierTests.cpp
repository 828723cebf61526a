/*
 * Checks that the shipped soldier, weapon and backpack assets fit together once the engine
 * animates them. The tests instantiate templates, drive the animators by parameters and triggers,
 * run frames and then measure joints, hands, muzzles and mesh edges in the resulting pose. Arm
 * links a weapon to a figure through the animator's IK pass, so hand positions mean something only
 * after frames have run. Most loops take their assets from resource listings, so a newly added
 * skin or weapon is tested without a change here.
 */
#include "engine/animation/Animator.h"
#include "engine/geometry/Mesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ObjectTemplate.h"
#include "support/EngineTest.h"

namespace vexmoor
{
namespace
{

class SoldierTest : public EngineTest
{
protected:
    GameObject& Make(const std::string& path, GameObject* parent = nullptr)
    {
        return engine.Instantiate(resources.Require<ObjectTemplate>(path), parent);
    }

    /// Puts the weapon in the figure's hands, as the game's animation view does.
    GameObject& Arm(GameObject& figure, const std::string& path)
    {
        GameObject& weapon = Make(path, figure.Find("ThirdPersonWeaponPivot"));
        figure.RequireComponent<Animator>().OnIkPass +=
            {&weapon, [&weapon](IkGoals& goals) {
                 // The goals are computed anew on each pass, so they follow the weapon as it
                 // moves. The look target lies 100 units ahead of the pivot, which turns the head
                 // the way the gun points.
                 goals.Look = {1, 0.3f, 1, weapon.Parent()->TransformPoint({0, 0, 100})};
                 goals.LeftHand = {1, weapon.Find("LeftHandPoint")->Position()};
                 goals.RightHand = {1, weapon.Find("RightHandPoint")->Position()};
             }};
        return weapon;
    }

    std::vector<std::string> Firearms()
    {
        std::vector<std::string> paths = resources.List("Weapons", ".json");
        // The fist attack is listed with the weapons but is no firearm, so the grip, recoil and
        // reload checks leave it out.
        std::erase(paths, "Weapons/Fistattack");
        return paths;
    }
};

TEST_F(SoldierTest, EverySkinFitsTheSkeletonAndHasAllItsTemplates)
{
    // Built on the shipped roots alone, so only the skins found there are listed.
    const std::vector<std::string> players = Resources(Resources::ShippedRoots()).List("Characters/Players", ".json");
    ASSERT_GE(players.size(), 8U);
    for (const std::string& path : players)
    {
        const GameObject& player = Make(path);
        // The object's name is the key to everything else: the bot, the skin view, the body and
        // the helmet must all exist under it.
        const std::string& skin = player.Name();
        Make("Characters/Bots/" + skin);
        EXPECT_TRUE(resources.Load<ObjectTemplate>("Characters/SkinViews/" + skin)) << skin;
        // No frame has run since the player was made, so the joints are compared with the mesh's
        // pivots in the template's own pose. A joint that is off by more than 0.0001 would distort
        // the skin.
        for (const char* folder : {"Meshes/Soldier/Bodies/", "Meshes/Soldier/Helmets/"})
            for (const MeshJoint& joint : resources.Require<Mesh>(folder + skin).Joints)
            {
                const GameObject* object = player.Find(joint.Name);
                ASSERT_TRUE(object) << skin << ' ' << joint.Name;
                EXPECT_THAT(object->Position(), Near(joint.Pivot, 1e-4f)) << skin << ' ' << joint.Name;
            }
    }
}

TEST_F(SoldierTest, BothHandsStayOnEveryFirearmAtEveryAimAndPace)
{
    ASSERT_GE(Firearms().size(), 12U);
    for (const std::string& path : Firearms())
    {
        GameObject& figure = Make("Characters/Figure");
        // With the figure turned away from the axes, a mix-up of local and world space shows as a
        // distance between hand and weapon.
        figure.SetEulerAngles({0, 140, 0});
        auto& animator = figure.RequireComponent<Animator>();
        const GameObject& weapon = Arm(figure, path);
        // Lets the pose and the IK settle before anything is measured.
        RunSeconds(0.6f);
        float worst = 0;
        for (const Vector2 pace : {Vector2(0, 0), {0, 3}, {0, -3}, {2, 6}, {-1, -3}})
            for (const float pitch : {-15.0f, 0.0f, 30.0f})
            {
                animator.SetFloat("Direction (VelX)", pace.x);
                animator.SetFloat("Speed (VelY)", pace.y);
                figure.Find("ThirdPersonWeaponRotatePoint")->SetLocalEulerAngles({pitch, 0, 0});
                // The hands are measured on every frame, so the blends from one pace or pitch to
                // the next count too; the head is checked only after the twentieth.
                for (int frame = 0; frame < 20; ++frame)
                {
                    RunFrames(1);
                    for (const std::string hand : {"LeftHand", "RightHand"})
                        worst = std::max(
                            worst, Distance(figure.Find(hand)->Position(), weapon.Find(hand + "Point")->Position()));
                }
                EXPECT_LT(Angle(figure.Find("Head")->Forward(), weapon.Forward()), 2.0f) << path;
            }
        EXPECT_LT(worst, 0.04f) << path;
        figure.Destroy();
    }
}

TEST_F(SoldierTest, WhereBotsAimIsABodyPartBelowTheHead)
{
    GameObject& soldier = Make("Characters/Players/Pilot");
    // The rays pass at a fixed height of 1.6, so the body must not drop while they are cast.
    soldier.RequireComponent<RigidBody>().SetUseGravity(false);
    for (const float speed : {0.0f, 3.0f, -3.0f})
    {
        soldier.RequireComponent<Animator>().SetFloat("Speed (VelY)", speed);
        for (int frame = 0; frame < 40; ++frame)
        {
            RunFrames(1);
            // Turning 67 degrees a frame spreads the 40 rays around the body without repeating a
            // direction: 0, 67, 134, 201, 268, 335, then 42.
            const Vector3 way = AngleAxis(67.0f * static_cast<float>(frame), Axis::Up) * Axis::Forward;
            // Starts 5 m away and runs 10 m through the soldier's axis, so the first thing struck
            // is the side that faces the shooter.
            const auto hit =
                engine.Get<Physics>().Raycast({Vector3(0, 1.6f, 0) - way * 5.0f, way}, 10, ContactFilter{});
            ASSERT_TRUE(hit) << speed;
            EXPECT_NE(hit->Struck->Object().Name(), "HitHead") << speed;
        }
    }
}

/// Whether the near plane cuts an edge of the weapon within sight of a 21:9 camera that looks along +z.
bool IsCutOpen(const GameObject& weapon, Vector3 eye, float fieldOfView)
{
    constexpr float NearPlane = 0.15f;
    // Half the height of the near plane's window: for 60 degrees 0.15 * tan(30) is about 0.087,
    // and 21:9 makes the half width about 0.2.
    const float halfHeight = NearPlane * std::tan(glm::radians(fieldOfView / 2));
    for (SkinnedMeshRenderer* renderer : weapon.GetComponentsInChildren<SkinnedMeshRenderer>())
    {
        const std::vector<MeshVertex>& vertices = renderer->GetMesh()->Vertices;
        const std::span<const Matrix4> joints = renderer->JointMatrices();
        // Puts a vertex where its one joint carries it, relative to the eye. As the camera looks
        // along +z, z is then the depth.
        const auto seen = [&](size_t i) {
            return Vector3(joints[vertices[i].Joint] * Vector4(vertices[i].Position, 1)) - eye;
        };
        for (size_t i = 0; i < vertices.size(); ++i)
        {
            const Vector3 from = seen(i);
            // Every three vertices form a triangle, and the last leads back to the first: 4 goes
            // to 5, and 5 to 3.
            const Vector3 to = seen(i / 3 * 3 + (i + 1) % 3);
            const Vector3 cut = Lerp(from, to, InverseLerp(from.z, to.z, NearPlane));
            // Only edges that run from behind the plane to beyond it are tested. In a closed mesh
            // the neighbouring triangle runs along the same edge the other way, so none is missed.
            if (from.z < NearPlane && to.z >= NearPlane && std::abs(cut.y) < halfHeight &&
                std::abs(cut.x) < halfHeight * 21 / 9)
                return true;
        }
    }
    return false;
}

TEST_F(SoldierTest, TheNearPlaneNeverCutsAWeaponOpenInFirstPerson)
{
    const GameObject& figure = Make("Characters/Figure");
    for (const std::string& path : resources.List("Weapons", ".json"))
        for (const bool aiming : {false, true})
        {
            GameObject& weapon = Make(path, figure.Find("FirstPersonWeaponPivot"));
            auto& animator = weapon.RequireComponent<Animator>();
            animator.SetBool("isAiming", aiming);
            // Aiming lowers the eye by 5 cm and narrows the view from 60 to 35 degrees.
            const Vector3 eye = figure.Find("CameraParent")->Position() - Vector3(0, aiming ? 0.05f : 0, 0);
            const auto isCut = [&] { return IsCutOpen(weapon, eye, aiming ? 35 : 60); };
            RunSeconds(0.5f);
            for (const auto& [trigger, seconds] : {std::pair("Shoot", 0.8f), {"Jump", 0.8f}, {"Reload", 4.5f}})
            {
                animator.SetTrigger(trigger);
                // RunUntil checks the condition as the animation plays, so a cut that lasts only a
                // moment fails as well.
                EXPECT_FALSE(RunUntil(isCut, seconds)) << path << ' ' << trigger << (aiming ? " aiming" : "");
            }
            weapon.Destroy();
        }
}

TEST_F(SoldierTest, ASoldierStandingWhereABackpackFloatsSeesNoneOfItsInside)
{
    constexpr float FloatHeight = 1.15f;
    constexpr float NearPlane = 0.15f;
    const float eye = Make("Characters/Figure").Find("CameraParent")->Position().y;
    // The lowest point of the near plane for a level look with a 60 degree view, about 0.087 below
    // the eye. A backpack that ends below it can't be cut open by the plane.
    const float lowestSeen = eye - NearPlane * std::tan(glm::radians(30.0f));
    for (const char* backpack : {"World/BackpackDropItemGold", "World/BackpackDropItemSilver"})
    {
        const GameObject& item = Make(backpack);
        EXPECT_LT(FloatHeight + item.RequireComponent<MeshRenderer>().GetMesh()->BoundsMax.y, lowestSeen) << backpack;
    }
}

TEST_F(SoldierTest, TheDeadLieDownWithTheirGunAndRiseAtOnce)
{
    GameObject& figure = Make("Characters/Figure");
    auto& animator = figure.RequireComponent<Animator>();
    const GameObject& weapon = Arm(figure, "Weapons/AK47");

    animator.SetBool("Die", true);
    RunSeconds(3);
    // Every listed joint must end between 0.03 and 0.31 above the ground, which rules out a body
    // left kneeling or sunk into it.
    for (const char* joint : {"Head", "Hips", "LeftFoot", "RightFoot", "LeftHand", "RightHand"})
        EXPECT_NEAR(figure.Find(joint)->Position().y, 0.17f, 0.14f) << joint;
    EXPECT_NEAR(weapon.Position().y, 0.08f, 0.06f);

    animator.SetBool("Die", false);
    // A single frame has to bring the head back above 1.5, so there is no room for a slow blend
    // out of the death pose.
    RunFrames(1);
    EXPECT_GT(figure.Find("Head")->Position().y, 1.5f);
}

TEST_F(SoldierTest, FirearmsRecoilWithoutTurningTheMuzzleAndReloadInTheTablesTime)
{
    const Json table = Json::Parse(resources.Require<TextAsset>("Jsons/Weapons").Text);
    for (const std::string& path : Firearms())
    {
        GameObject& weapon = Make(path);
        auto& animator = weapon.RequireComponent<Animator>();
        animator.SetTrigger("Shoot");
        RunFrames(2);
        // Two frames into the shot the gun must have tilted, while the muzzle keeps its direction
        // exactly; the comparison below has no tolerance.
        EXPECT_GT(Angle(weapon.Find("Gun")->Forward(), Axis::Forward), 0.2f) << path;
        EXPECT_EQ(weapon.Find("Muzzle")->Forward(), Axis::Forward) << path;

        animator.SetTrigger("Reload");
        const float start = engine.Time();
        // Counts from the trigger to the return to Idle, so blends in and out are part of the time
        // compared with the table's ReloadTime.
        ASSERT_TRUE(RunUntil([&] { return animator.CurrentState() == "Idle"; })) << path;
        EXPECT_NEAR(engine.Time() - start, table.Find(weapon.Name())->Find("ReloadTime")->AsNumber(), 0.15) << path;
    }
}

} // namespace
} // namespace vexmoor
