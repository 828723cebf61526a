/*
 * Walks, drops and throws figures about and checks where they end up and what they were told they
 * touched. A stick component moves its body by a constant velocity on each fixed step, while
 * gravity, obstacles and other figures decide the rest. The stick stays on the figure, so one call
 * to Walk lasts until the next.
 */
#include "PhysicsFixture.h"

namespace vexmoor
{
namespace
{

using testing::ElementsAre;
using CharacterTest = PhysicsFixture;

TEST_F(CharacterTest, LandsFromAnyHeightAtAnySpeedAndIsToldOncePerLanding)
{
    MakeGround();
    RigidBody& body = MakeFigure({1, 150, 1});
    size_t landings = 0;
    // At 1e9 m/s a single step leads far below the ground, so the landing must be found along the
    // way and not at the step's end. A fall from rest over 150 m takes about 5.5 s of the 20
    // allowed.
    for (const float speed : {0.0f, 55.0f, 900.0f, 1e9f})
    {
        body.Object().SetPosition({1, 150, 1});
        body.SetVelocity({0, -speed, 0});
        ASSERT_TRUE(RunUntil([&] { return body.IsGrounded(); }, 20));
        RunSeconds(1);
        EXPECT_THAT(body.Object().Position(), Near(Vector3(1, 0, 1), 0.001f));
        EXPECT_EQ(Seen(body).Touched.size(), ++landings);
    }
    EXPECT_THAT(Seen(body).Normal, Near(Axis::Up, 0.001f));
}

TEST_F(CharacterTest, ClimbsKerbsAndSlopesButNotCratesOrCliffs)
{
    struct Case
    {
        Vector3 Center, Size, Angles;
        bool IsClimbed;
    };
    // The boxes are centred at height 0, so only half of each shows: the first step is 0.35 m high
    // and the second 0.6 m. The slopes rise at 35 and 58 degrees.
    const Case cases[] = {{{0, 0, 12}, {4, 0.7f, 20}, {}, true},
                          {{0, 0, 12}, {4, 1.2f, 20}, {}, false},
                          {{0, 0, 3}, {4, 0.1f, 40}, {-35, 0, 0}, true},
                          {{0, 0, 3}, {4, 0.1f, 40}, {-58, 0, 0}, false}};
    MakeGround();
    RigidBody& body = MakeFigure({});
    Walk(body, {0, 0, 5});
    for (const Case& each : cases)
    {
        GameObject& obstacle = MakeBox("Obstacle", each.Center, each.Size, each.Angles);
        body.SetPosition({});
        RunSeconds(2);
        // Two seconds at 5 m/s lead to z 10 unless something stops the body, and the climbed step
        // lifts it to 0.35.
        EXPECT_EQ(body.Position().z > 9, each.IsClimbed) << body.Position().z;
        EXPECT_EQ(body.Position().y > 0.3f, each.IsClimbed) << body.Position().y;
        obstacle.SetActive(false);
    }
}

TEST_F(CharacterTest, KeepsItsFeetOnASlopeAndJumpsFromIt)
{
    MakeBox("Hill", {0, -0.5f, 0}, {40, 1, 60}, {30, 0, 0});
    RigidBody& body = MakeFigure({0, 0.2f, 0});
    // Looks from 0.5 m above the feet to 0.05 m below them.
    const auto canJump = [&] {
        return physics.Raycast({body.Position() + Axis::Up * 0.5f, -Axis::Up}, 0.55f).has_value();
    };
    RunSeconds(1);
    const Vector3 rest = body.Position();
    RunSeconds(2);
    EXPECT_THAT(body.Position(), Near(rest, 0.001f));

    Walk(body, {0, 0, 5});
    // The hill falls away towards +z, so a body that was only moved level would lose the ground
    // under its feet.
    EXPECT_FALSE(RunUntil([&] { return !canJump(); }, 2));
    EXPECT_THAT(Seen(body).Touched, ElementsAre("Hill"));

    Walk(body, {});
    body.AddImpulse({0, 4.5f, 0});
    RunSeconds(0.4f);
    EXPECT_FALSE(canJump());
    RunSeconds(1);
    EXPECT_THAT(Seen(body).Touched, ElementsAre("Hill", "Hill"));
}

TEST_F(CharacterTest, SlidesAlongWallsAndIsBlockedByOthers)
{
    MakeGround();
    Make("Fence", R"("BoxCollider": {"size": [40, 9, 0.02]}, "layer": "Invisible Obstacle", "position": [0, 0, 1])");
    RigidBody& other = MakeFigure({8, 0, 0.64f});
    RigidBody& body = MakeFigure({});
    Walk(body, {3, 0, 4});
    RunSeconds(2);
    // The fence's near face is at 0.99 and the figure's radius is 0.35, which holds it at z 0.64
    // while its x goes on at nearly 3 m/s. The other figure, standing in that track at x 8, stops
    // it two radii short, at 7.3.
    EXPECT_THAT(body.Position(), Near(Vector3(5.95f, 0, 0.64f), 0.1f));
    RunSeconds(2);
    EXPECT_THAT(body.Position(), Near(Vector3(7.3f, 0, 0.64f), 0.02f));
    EXPECT_THAT(other.Position(), Near(Vector3(8, 0, 0.64f), 0.02f));
    EXPECT_THAT(Seen(body).Touched, ElementsAre("Ground", "Fence", "Figure"));
}

TEST_F(CharacterTest, WildRunningNeverLeavesAClosedRoom)
{
    MakeGround();
    Make("Hut", R"("MeshCollider": {"mesh": "Physics/Hut"})");
    MakeBox("Door", {0, 1, 3}, {2, 3, 0.05f});
    MakeBox("Plank", {1, 0.8f, 0}, {0.4f, 0.1f, 7}, {25, 30, 10});
    MakeBox("Lean-to", {-2, 1, -1}, {3, 0.1f, 3}, {0, 20, 55});
    Make("Barrel", R"("CylinderCollider": {"height": 1.2}, "position": [2, 0.6, -2.2])");
    // Two of them start in the same place and have to get apart without being pushed through a
    // wall.
    const std::array bodies{&MakeFigure({0, 0, 2}), &MakeFigure({0, 0, 2}), &MakeFigure({0, 0, -2})};
    Random& random = engine.GetRandom();
    for (int turn = 0; turn < 400; ++turn)
    {
        for (RigidBody* body : bodies)
        {
            Walk(*body, random.OnUnitSphere() * random.Range(0.0f, 40.0f));
            body->AddImpulse(random.OnUnitSphere() * 8.0f);
        }
        RunFrames(4);
        for (const RigidBody* body : bodies)
        {
            const Vector3 at = body->Position();
            ASSERT_TRUE(std::abs(at.x) < 2.9f && std::abs(at.z) < 2.9f && at.y > -0.05f && at.y < 1.6f)
                << turn << ": " << testing::PrintToString(at);
        }
    }
}

TEST_F(CharacterTest, ObjectMovesEvenlyBetweenStepsHoweverItIsTurned)
{
    MakeGround();
    RigidBody& body = MakeFigure({});
    Walk(body, {5, 0, 0});
    RunFrames(2);
    for (int frame = 0; frame < 40; ++frame)
    {
        const Vector3 before = body.Position();
        // Turning the object must neither break the smooth motion between steps nor throw the body
        // off its course.
        body.Object().SetEulerAngles({0, static_cast<float>(frame) * 31, 0});
        engine.RunFrame(1.0f / 144);
        EXPECT_THAT(body.Object().Position() - before, Near(Vector3(5.0f / 144, 0, 0), 0.0005f));
        EXPECT_EQ(body.Position(), body.Object().Position());
    }
}

TEST_F(CharacterTest, MirrorsLandTooHoweverTheyAreMoved)
{
    MakeGround();
    MakeBox("Wall", {2, 5, 0}, {1, 10, 4});
    RigidBody& follower = MakeFigure({0, 9, 0});
    RigidBody& glider = MakeFigure({0, 9, 9});
    RigidBody& faller = MakeFigure({0, 9, 20});
    for (int frame = 0; frame < 120; ++frame)
    {
        // This one has to get through the wall between x 1.5 and 2.5. Each frame closes a fifth of
        // the gap, which leaves next to nothing after 120.
        follower.FollowPosition(Lerp(follower.Position(), {5, 0, 0}, 0.2f));
        // Moved by hand in each frame, it must still fall just as the untouched one does.
        glider.Object().SetPosition(glider.Position() + Vector3(0.05f, 0, 0));
        engine.RunFrame(Engine::FixedStep);
        EXPECT_NEAR(glider.Position().y, faller.Position().y, 0.001f);
    }
    EXPECT_THAT(follower.Position(), Near(Vector3(5, 0, 0), 0.01f));
    EXPECT_THAT(glider.Position(), Near(Vector3(6, 0, 9), 0.01f));
    EXPECT_EQ(Seen(follower).Touched.back(), "Ground");
    EXPECT_THAT(Seen(glider).Touched, ElementsAre("Ground"));
}

} // namespace
} // namespace vexmoor
