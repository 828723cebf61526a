/*
 * Walks agents through a small built scene and checks where they get to, how they move and what
 * they touch. The fixture sets up the ground, the obstacles and a surface that supplies the
 * navigation mesh. Most tests give an agent a destination and run the game until it arrives or the
 * time is up. The last two question the mesh itself: which places are walkable and connected, and
 * whether a baked file matches its source and is undamaged.
 */
#include "engine/navigation/Navigation.h"
#include "../physics/PhysicsFixture.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBake.h"

namespace vexmoor
{
namespace
{

/// A yard of 32 m with a hut in the middle, whose door faces north, and a long wall south of that.
class NavigationTest : public PhysicsFixture
{
protected:
    NavigationTest()
    {
        MakeGround().SetLocalScale({0.4f, 1, 0.4f});
        Make("Hut", R"("MeshCollider": {"mesh": "Physics/Hut"})");
        MakeBox("Wall", {0, 1, -7}, {16, 2, 0.3f});
        MakeBox("Container", {10, 1.5f, 10}, {4, 3, 4});
    }

    NavMeshAgent& MakeBot(Vector3 position) { return MakeFigure(position).Object().AddComponent<NavMeshAgent>(); }

    // Returns as soon as the agent is within the tolerance, and false if the time runs out first.
    // Tests therefore use it both for arriving and for not arriving.
    bool Reaches(NavMeshAgent& agent, Vector3 point, float seconds = 15, float tolerance = 0.05f)
    {
        return RunUntil([&] { return Distance(agent.Object().Position(), point) < tolerance; }, seconds);
    }

    // This initializer runs before the constructor's body, so the surface exists before the ground
    // and the obstacles. What a test adds before it first asks for the mesh still becomes part of
    // it.
    NavMeshSurface& surface = Make("Surface", R"("NavMeshSurface": {})").RequireComponent<NavMeshSurface>();
};

TEST_F(NavigationTest, AgentWalksAroundAWallAndThroughADoorWithoutTurning)
{
    NavMeshAgent& agent = MakeBot({0, 0.05f, -12});
    GameObject& bot = agent.Object();
    bot.SetEulerAngles({0, 70, 0});
    agent.SetDestination({-1, 0, -1});
    RunSeconds(1);
    EXPECT_NEAR(Length(agent.Velocity()), 4, 0.01f);

    Vector3 before = bot.Position();
    EXPECT_TRUE(RunUntil([&] {
        // Checked at a height of 1 m from the last position to the present one, so a frame that
        // jumps through a wall is caught. It must come before the exchange below, which moves
        // before on to the present position.
        EXPECT_FALSE(physics.Linecast(before + Axis::Up, bot.Position() + Axis::Up, {ELayer::Default}));
        EXPECT_LT(Distance(std::exchange(before, bot.Position()), bot.Position()), 4.01f * FrameTime);
        EXPECT_NEAR(before.y, 0, 0.001f);
        // Giving the same destination again on each frame must neither slow nor restart the walk.
        agent.SetDestination({-1, 0, -1});
        return Distance(before, {-1, 0, -1}) < 0.05f;
    }));
    RunFrames(2);
    EXPECT_EQ(agent.Velocity(), Vector3());
    // The agent moves its object without turning it, so the yaw set at the start is still there.
    EXPECT_NEAR(bot.EulerAngles().y, 70, 0.01f);
    EXPECT_THAT(Seen(agent).Touched, testing::ElementsAre("Ground"));
}

TEST_F(NavigationTest, StoppingAndEnablingKeepThePathButDisablingClearsIt)
{
    NavMeshAgent& agent = MakeBot({-10, 0, 0});
    agent.SetDestination({-10, 0, 8});
    RunSeconds(0.5f);
    agent.SetStopped(true);
    // The agent is already enabled, so this must not lift the stop.
    agent.SetEnabled(true);
    EXPECT_FALSE(Reaches(agent, {-10, 0, 8}, 4));
    agent.SetStopped(false);
    EXPECT_TRUE(Reaches(agent, {-10, 0, 8}, 3));

    agent.SetDestination({-10, 0, 0});
    agent.SetStopped(true);
    agent.SetEnabled(false);
    // A destination given while the agent is disabled is dropped. Enabling then clears the stop
    // too, but with no path left the agent stays at z = 8.
    agent.SetDestination({-10, 0, 1});
    agent.SetEnabled(true);
    EXPECT_FALSE(agent.IsStopped());
    RunSeconds(1);
    EXPECT_THAT(agent.Object().Position(), Near(Vector3(-10, 0, 8), 0.05f));
}

TEST_F(NavigationTest, DestinationOffTheMeshGivesTheNearestReachablePoint)
{
    NavMeshAgent& agent = MakeBot({0, 0, 10});
    // The point lies inside the container, whose near face is at x = 8; the agent ends about 0.4 m
    // in front of it. The second destination is far outside the yard and leads to its edge in the
    // same way.
    agent.SetDestination({9, 0, 10});
    EXPECT_TRUE(Reaches(agent, {7.6f, 0, 10}, 15, 0.3f));
    agent.SetDestination({-900, 0, 5});
    EXPECT_TRUE(Reaches(agent, {-15.5f, 0, 5}, 15, 0.3f));
}

TEST_F(NavigationTest, InTheAirItIsLeftToThePhysicsAndWalksOnFromWhereverItLands)
{
    NavMeshAgent& agent = MakeBot({-10, 0, 10});
    auto& body = agent.Object().RequireComponent<RigidBody>();
    const Vector3 goal(-10, 0, 10);
    agent.SetDestination(goal);
    RunFrames(3);
    // Open ground, the strip beside a wall, a roof.
    for (const Vector3 landing : {Vector3(-10, 0, 0), Vector3(0, 0, -7.52f), Vector3(0, 3.2f, 0)})
    {
        Seen(agent).Touched.clear();
        body.SetPosition(landing + Axis::Up * 19.0f);
        for (int frame = 0; frame < 50; ++frame)
        {
            // Set anew on each frame, the speed stays steady despite gravity. At 30 frames a
            // second, 50 frames take about 15.8 m off the 19 m, so the body is still in the air at
            // the check below.
            body.SetVelocity({0, -9.5f, 0});
            RunFrames(1);
        }
        EXPECT_FALSE(agent.IsOnMesh());
        EXPECT_THAT(body.Position(), Near(landing + Axis::Up * 3.5f, 0.5f));
        // The destination was set once, before the first fall, and has to survive all three.
        EXPECT_TRUE(Reaches(agent, goal, 9));
        EXPECT_FALSE(Seen(agent).Touched.empty());
    }
}

TEST_F(NavigationTest, AgentsMeetingInADoorwayBothGetThrough)
{
    NavMeshAgent& entering = MakeBot({0, 0, 7});
    NavMeshAgent& leaving = MakeBot({0, 0, -1});
    entering.SetDestination({0, 0, -1});
    leaving.SetDestination({0, 0, 7});
    EXPECT_TRUE(Reaches(entering, {0, 0, -1}, 4));
    EXPECT_TRUE(Reaches(leaving, {0, 0, 7}, 1));

    // Both agents now want the same spot, and they must settle side by side instead of inside one
    // another.
    leaving.SetDestination({0, 0, -1});
    RunSeconds(5);
    EXPECT_GT(Distance(entering.Object().Position(), leaving.Object().Position()), 0.7f);
}

TEST_F(NavigationTest, CrowdCrossesAWoodWithoutStallingAndTheSameWayEveryTime)
{
    MakeGround();
    Random scatter(7);
    for (int i = 0; i < 250; ++i)
        MakeBox("Tree", {scatter.Range(-38.0f, 38.0f), 0, scatter.Range(-38.0f, 38.0f)}, {0.5f, 6, 0.5f});
    const NavMesh& mesh = surface.GetMesh();

    const auto cross = [&] {
        // Created anew in each crossing, so both runs draw the same starts and destinations.
        Random random(3);
        const auto anywhere = [&] { return *mesh.NearestPoint(Horizontal(random.InsideUnitSphere()) * 38.0f, 9); };
        std::vector<NavMeshAgent*> agents;
        // The start is drawn before the destination, because the object expression of a call is
        // evaluated before its arguments.
        for (int i = 0; i < 40; ++i)
            agents.emplace_back(&MakeBot(anywhere()))->SetDestination(anywhere());
        for (int step = 0; step < 1500; ++step)
            engine.RunFrame(Engine::FixedStep);

        std::vector<Vector3> ends;
        for (NavMeshAgent* agent : agents)
        {
            EXPECT_THAT(ends.emplace_back(agent->Object().Position()), Near(*agent->Destination(), 1.6f));
            // Takes the first crowd out of the way, so that the second crossing meets the same
            // scene.
            agent->Object().SetActive(false);
        }
        return ends;
    };
    const std::vector<Vector3> first = cross();
    // The positions are compared exactly, so any dependence on addresses or leftover state would
    // show up here.
    EXPECT_EQ(cross(), first);
}

TEST_F(NavigationTest, MeshTellsWalkableGroundFromRoofsAndFencedYards)
{
    // The added yard touches the main one at x = -16 with its top level with the ground, so the
    // fence alone keeps them apart. Both are walkable, but a path to the far side ends at the near
    // edge.
    Make("Fence", R"("BoxCollider": {"size": [0.2, 9, 40]}, "layer": "Invisible Obstacle", "position": [-16, 0, 0])");
    MakeBox("Yard", {-28, -0.5f, 0}, {24, 1, 24});
    const NavMesh& mesh = *engine.Get<Navigation>().GetMesh();

    EXPECT_TRUE(mesh.IsOnMesh({1, 0.05f, 1}));
    EXPECT_TRUE(mesh.IsOnMesh({-28, 0.05f, 0}));
    EXPECT_FALSE(mesh.IsOnMesh({1, 3.2f, 1}));
    EXPECT_FALSE(mesh.IsOnMesh({10, 0, 10}));
    EXPECT_TRUE(mesh.AreConnected({1, 0, 1}, {0, 0, -12}));
    EXPECT_FALSE(mesh.AreConnected({1, 0, 1}, {-28, 0, 0}));
    EXPECT_THAT(mesh.FindPath({1, 0, 1}, {-28, 0, 0}).back(), Near(Vector3(-15.5f, 0, 0), 0.3f));
}

TEST_F(NavigationTest, BakedFileIsRepeatableKnowsItsSourceAndIsCheckedForDamage)
{
    std::vector<Vector3> scenery = surface.CollectScenery();
    std::string baked = BakeNavMesh(scenery, 100);
    EXPECT_TRUE(baked == BakeNavMesh(scenery, 100));
    EXPECT_TRUE(IsBakedFrom(baked, scenery, 100));
    // Moving a single vertex is enough for the baked file to count as made from other scenery.
    scenery.back().y += 1;
    EXPECT_FALSE(IsBakedFrom(baked, scenery, 100));

    resources.Override("Whole.navmesh", baked);
    EXPECT_TRUE(resources.Require<NavMesh>("Whole").IsOnMesh({}));
    // One flipped bit in the middle must be noticed on loading, and the error must name the file.
    baked[baked.size() / 2] ^= 1;
    resources.Override("Damaged.navmesh", baked);
    EXPECT_THAT([&] { resources.Load<NavMesh>("Damaged"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("Damaged.navmesh")));
}

} // namespace
} // namespace vexmoor
