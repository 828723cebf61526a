/*
 * Fires fast bodies at figures, boxes and the ground and checks what each was told of the meeting.
 * A bullet is placed and given its velocity, the engine runs for a while, and the test then reads
 * the names, points and normals written down by the witness on each body. Some tests change the
 * scene in between, or from within a contact, because a bullet has to meet things as they are at
 * that moment.
 */
#include "PhysicsFixture.h"

namespace vexmoor
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class BulletTest : public PhysicsFixture
{
protected:
    /// As from a pool: it appears at the origin and is placed afterwards.
    RigidBody& Fire(Vector3 from, Vector3 velocity)
    {
        RigidBody& bullet = Spawn("Physics/Bullet", {});
        bullet.Object().SetPosition(from);
        bullet.SetVelocity(velocity);
        return bullet;
    }

    // A member, so it stands before each test body runs; the runner's list therefore starts with
    // "Ground".
    GameObject& ground = MakeGround();
};

TEST_F(BulletTest, StrikesAThinLimbOfARunningBodyAtFullSpeed)
{
    // The arm points along the line of fire, so the bullet must meet it end-on, where it is 10 cm across.
    for (const float range : {3.0f, 20.3f, 41.1f, 62.9f})
    {
        SCOPED_TRACE(range);
        RigidBody& runner = MakeFigure({});
        runner.Object().Find("Arm")->SetLocalEulerAngles({0, 90, 0});
        runner.Object().Find("Arm")->SetLocalPosition({0.5f, 0.2f, 0});
        Walk(runner, {6, 0, 0});
        RunSeconds(0.5f);
        // The runner is led: the bullet needs range / 200 seconds, and the runner does 6 m in each
        // second, so for 20.3 m the meeting point lies 0.609 m further along x.
        const Vector3 meeting = runner.SimulatedPosition() + Vector3(0.5f + 6 * range / 200, 1.5f, -0.75f);
        RigidBody& bullet = Fire(meeting - Axis::Forward * range, {0, 0, 200});
        // The bullet is told before the figure, whose list still ends at the ground here.
        // Switching the bullet off at this point must not cost the figure its own contact, which
        // is checked after the run.
        Seen(bullet).AtContact = [&] {
            EXPECT_THAT(Seen(runner).Touched, ElementsAre("Ground"));
            EXPECT_THAT(bullet.Object().Position(), Near(meeting, 0.03f));
            bullet.Object().SetActive(false);
        };
        RunSeconds(0.5f);

        EXPECT_THAT(Seen(bullet).Touched, ElementsAre("Figure"));
        EXPECT_THAT(Seen(runner).Touched, ElementsAre("Ground", "Bullet"));
        EXPECT_EQ(Seen(runner).OwnCollider, "Arm");
        EXPECT_THAT(Seen(runner).Point, Near(meeting, 0.03f));
        EXPECT_EQ(runner.Position().z, 0);
        runner.Object().SetActive(false);
    }
}

TEST_F(BulletTest, PassesAllThatIsNotForItAndStopsAtAThinWall)
{
    // Along z the bullet starts at 5 inside the shooter, then comes to the corpse at 8, a resting
    // bullet at 10, the trigger from 13 to 19 with the fence at 14, and the wall at 22. The box at
    // 2 lies behind it.
    RigidBody& shooter = MakeFigure({0, 0, 5});
    RigidBody& corpse = MakeFigure({0, 0, 8});
    corpse.Object().Find("Chest")->RequireComponent<Collider>().SetEnabled(false);
    MakeBox("BehindTheMuzzle", {0, 1, 2}, {4, 4, 1});
    auto& zone = Make("Zone", R"("SphereCollider": {"trigger": true, "radius": 3}, "position": [0, 1, 16])")
                     .AddComponent<Witness>();
    Make("Fence", R"("BoxCollider": {}, "layer": "Invisible Obstacle", "position": [0, 1.3, 14])");
    MakeBox("Wall", {0, 1, 22}, {4, 4, 0.02f});
    Fire({0, 1.3f, 10}, {});
    RigidBody& bullet = Fire({0, 1.3f, 5}, {0, 0, 200});
    // Has to come before the first step: the bullet starts inside this figure and would strike it,
    // as the point-blank test shows.
    bullet.IgnoreObject(shooter.Object());
    RunSeconds(1);

    EXPECT_THAT(Seen(bullet).Touched, ElementsAre("Wall"));
    EXPECT_THAT(Seen(bullet).Point, Near(Vector3(0, 1.3f, 21.99f), 0.001f));
    EXPECT_THAT(Seen(bullet).Normal, Near(-Axis::Forward, 0.001f));
    EXPECT_THAT(zone.Triggers, IsEmpty());
}

TEST_F(BulletTest, StrikesAtPointBlankAndTouchesEachBodyOnce)
{
    MakeFigure({0, 0, 5}).Object().SetName("Near");
    RigidBody& far = MakeFigure({0, 0, 9});
    // The first bullet to reach the far figure takes its chest away, so the second, fired together
    // with it, must find nothing there. Contact with the ground leaves the chest on.
    Seen(far).AtContact = [&] { far.Object().Find("Chest")->SetActive(Seen(far).Touched.back() != "Bullet"); };
    RigidBody& first = Fire({0, 1.3f, 5}, {0, 0, 50});
    RigidBody& second = Fire({0, 1.3f, 5}, {0, 0, 50});
    RunSeconds(1);
    EXPECT_THAT(Seen(first).Touched, ElementsAre("Near", "Figure"));
    EXPECT_THAT(Seen(second).Touched, ElementsAre("Near"));
}

// Bullets look only at the figures in their stretch of the map: each of a row, made out of order, is struck by its own.
TEST_F(BulletTest, EachOfARowIsStruckByTheBulletFiredAtIt)
{
    std::vector<RigidBody*> row;
    for (const float x : {12.0f, 0.0f, 30.0f, 6.0f, 24.0f, 18.0f, 3.0f})
    {
        row.push_back(&MakeFigure({x, 0, 10}));
        row.back()->Object().SetName(fmt::format("At{}", x));
    }
    std::vector<RigidBody*> bullets;
    for (const RigidBody* figure : row)
        bullets.push_back(&Fire(figure->Position() + Vector3(0.15f, 1.3f, -10), {0, 0, 200}));
    RunSeconds(0.5f);
    for (std::size_t i = 0; i < row.size(); ++i)
        EXPECT_THAT(Seen(*bullets[i]).Touched, ElementsAre(row[i]->Object().Name()));
}

TEST_F(BulletTest, StopsAtTheFirstWallInItsWayAsItIsWhenTheBulletGetsThere)
{
    // Walls come, go and move while the bullet is in the air, far along its line and near it.
    struct Case
    {
        const char* name;
        float wallAt;
        std::function<void(GameObject& wall)> meanwhile;
        const char* struck;
    };
    // At 100 m/s the bullet is about 10 m out when the scene changes, so each change lies ahead of
    // it. The back wall at 190 m is reached after 1.9 of the 2.1 s.
    const std::vector<Case> cases{
        {"far off", 150, [](GameObject&) {}, "Wall"},
        {"set up ahead", 40, [&](GameObject&) { MakeBox("New", {0, 1, 30}, {4, 4, 0.1f}); }, "New"},
        {"moved into the way", 40, [](GameObject& wall) { wall.SetPosition({0, 1, 25}); }, "Wall"},
        {"moved out of it", 40, [](GameObject& wall) { wall.SetPosition({10, 1, 40}); }, "Back"},
        {"taken down", 40, [](GameObject& wall) { wall.SetActive(false); }, "Back"},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        GameObject& wall = MakeBox("Wall", {0, 1, row.wallAt}, {4, 4, 0.1f});
        GameObject& back = MakeBox("Back", {0, 1, 190}, {4, 4, 0.1f});
        RigidBody& bullet = Fire({0, 1.3f, 0}, {0, 0, 100});
        RunSeconds(0.1f);
        row.meanwhile(wall);
        RunSeconds(2);
        EXPECT_THAT(Seen(bullet).Touched, ElementsAre(row.struck));
        for (GameObject* object : {&wall, &back, &bullet.Object()})
            object->SetActive(false);
        if (GameObject* added = engine.FindObject("New"))
            added->SetActive(false);
    }
}

TEST_F(BulletTest, ThrownOneArcsDownToTheGround)
{
    // It climbs at 9.81 m/s for one second and falls for another, which at 20 m/s takes it 40 m,
    // from z -30 to 10. The third second shows that it stays there.
    RigidBody& grenade = Fire({0, 0.05f, -30}, {0, 9.81f, 20});
    grenade.SetUseGravity(true);
    RunSeconds(3);
    EXPECT_THAT(Seen(grenade).Touched, ElementsAre("Ground"));
    EXPECT_THAT(grenade.Object().Position(), Near(Vector3(0, 0, 10), 0.5f));
}

} // namespace
} // namespace vexmoor
