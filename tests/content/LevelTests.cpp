// The shipped levels, held to what the game's rules take for granted. Break one of these and a battle hangs.

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ObjectTemplate.h"
#include "support/EngineTest.h"

namespace vexmoor
{
namespace
{

float FlatDistance(Vector3 a, Vector3 b)
{
    // Only the Horizontal part of the difference counts, so an airplane high above a point can
    // still be near it.
    return glm::length(Horizontal(a - b));
}

class LevelTest : public EngineTest
{
protected:
    // The engine and resources of the base class already exist here, and level is declared before
    // physics, so it is the first of the two to be set up.
    explicit LevelTest(std::string_view path) : level(engine.Instantiate(resources.Require<ObjectTemplate>(path))) {}

    std::vector<Vector3> Points(std::string_view parent) const
    {
        std::vector<Vector3> points;
        for (const GameObject* marker : level.Find(parent)->Children())
        {
            // Only direct children are read, so a marker nested under another would be skipped
            // unnoticed; this check makes it fail instead.
            EXPECT_TRUE(marker->Children().empty()) << marker->Path();
            points.push_back(marker->Position());
        }
        return points;
    }

    /// There are enough points, each that high over ground from which one can walk to `hub`.
    void ExpectReachable(std::string_view parent, size_t count, float height, Vector3 hub)
    {
        const NavMesh& mesh = *engine.Get<Navigation>().GetMesh();
        EXPECT_GE(Points(parent).size(), count) << parent;
        for (const Vector3 point : Points(parent))
        {
            SCOPED_TRACE(fmt::format("{} at {}, {}, {}", parent, point.x, point.y, point.z));
            // The ray starts half a metre above the point, since a point with height 0 lies on the
            // ground itself and a ray from there could miss it.
            const auto ground = physics.Raycast({point + Axis::Up * 0.5f, -Axis::Up});
            // The hit is dereferenced below. A miss ends this helper at once, leaving the parent's
            // later points unchecked, while the calling test goes on.
            ASSERT_TRUE(ground);
            // The tolerance leaves room for uneven ground: with a height of 1.15, anything from
            // 0.95 to 1.35 passes.
            EXPECT_NEAR(point.y - ground->Point.y, height, 0.2f);
            EXPECT_GT(ground->Point.y, 7);
            EXPECT_TRUE(mesh.IsOnMesh(ground->Point + Axis::Up * 0.05f));
            EXPECT_TRUE(mesh.AreConnected(ground->Point, hub));
        }
    }

    void ExpectClearAhead(std::string_view parent)
    {
        // Without a marker the loop below would check nothing and pass.
        EXPECT_FALSE(Points(parent).empty());
        for (const GameObject* marker : level.Find(parent)->Children())
            EXPECT_FALSE(physics.Raycast({marker->Position(), marker->Forward()}, 27)) << marker->Path();
    }

    GameObject& level;
    Physics& physics = engine.Get<Physics>();
};

class IslandTest : public LevelTest
{
protected:
    static constexpr Vector3 Square{4, 11, 0};

    IslandTest() : LevelTest("Levels/Island/Island") {}

    // Read from the level's own collider, so the distances required of routes and walls follow
    // when the area is resized.
    float JumpRadius() const { return level.Find("JumpArea")->RequireComponent<Collider>().WorldShape().Radius; }
};

TEST_F(IslandTest, EveryPointCanBeWalkedTo)
{
    ExpectReachable("PlayerPoints", 100, 0.05f, Square);
    ExpectReachable("BarrelPoints", 60, 0, Square);
    ExpectReachable("LootPoints", 60, 1.15f, Square);
    // The landing points are held to the first of their own, not to Square, because the airfield
    // must have no walkable link to the rest of the island.
    ExpectReachable("LandingPoints", 16, 0.05f, Points("LandingPoints").front());
    ExpectClearAhead("IntroPoints");

    const std::vector<Vector3> players = Points("PlayerPoints");
    // Each point counts itself at distance 0, so exactly 1 means that no other lies within 10 m;
    // two markers on the same spot would count 2.
    for (const Vector3 point : players)
        EXPECT_EQ(std::ranges::count_if(players, [&](Vector3 other) { return Distance(point, other) <= 10; }), 1);
    // Coordinates must be multiples of 0.25 on all three axes: 3.25 * 4 = 13 passes, 3.3 * 4 =
    // 13.2 does not.
    for (const char* parent : {"BarrelPoints", "LootPoints"})
        for (const Vector3 point : Points(parent))
            EXPECT_EQ(point * 4.0f, glm::round(point * 4.0f)) << parent;
}

TEST_F(IslandTest, EveryFlightCrossesTheJumpAreaAndSeesALandingSpotForEachBot)
{
    // Together these ask for 15 * 11.25 = 168.75 m of flight inside the jump area on every route.
    constexpr size_t Bots = 15;
    constexpr float MetresPerBot = 11.25f;
    const std::vector<Vector3> ring = Points("RoutePoints");
    std::set<std::string> names;
    for (const GameObject* marker : level.Find("RoutePoints")->Children())
        EXPECT_TRUE(names.insert(marker->Name()).second);

    for (const Vector3 start : ring)
    {
        EXPECT_GE(FlatDistance(start, {}), JumpRadius() + 30);
        // The route runs from each ring point to the one farthest from it, so every marker serves
        // as a start.
        const Vector3 finish = std::ranges::max(ring, {}, [&](Vector3 end) { return Distance(start, end); });
        const Vector3 forward = glm::normalize(finish - start);
        const Shape& area = level.Find("JumpArea")->RequireComponent<Collider>().WorldShape();
        // Moves in steps of 1 m until the airplane is no longer outside the area. The 100 m limit
        // ends the loop for a route that misses it, and the assertion below then reports that.
        Vector3 airplane = start;
        while (area.DistanceTo(airplane) > 0 && Distance(airplane, start) < 100)
            airplane += forward;

        std::vector<Vector3> spots = Points("PlayerPoints");
        for (size_t bot = 0; bot < Bots; ++bot)
        {
            airplane += forward * MetresPerBot;
            ASSERT_LT(area.DistanceTo(airplane), 0);
            // A spot serves when it is within 40 m over the ground and nothing blocks the straight
            // line to it from the airplane.
            const auto spot = std::ranges::find_if(spots, [&](Vector3 point) {
                return FlatDistance(point, airplane) <= 40 && !physics.Linecast(airplane, point);
            });
            ASSERT_NE(spot, spots.end());
            // A taken spot is removed, so two bots can't count the same one. The assertion above
            // keeps the end iterator from being erased.
            spots.erase(spot);
        }
    }
}

TEST_F(IslandTest, NobodyLeavesTheMapOrReachesTheAirfield)
{
    constexpr float Glide = 60;
    const NavMesh& mesh = *engine.Get<Navigation>().GetMesh();
    const Vector3 airfield = Points("LandingPoints").front();
    EXPECT_FALSE(mesh.AreConnected(airfield, Square));
    for (float yaw = 0; yaw < 360; yaw += 3)
    {
        const Vector3 outwards = FromEuler({0, yaw, 0}) * Axis::Forward;
        // One of 120 directions, cast from above the origin at height 110; the nearest thing hit
        // within 230 m must be the tagged wall.
        const auto wall = physics.Raycast({{0, 110, 0}, outwards}, 230);
        ASSERT_TRUE(wall) << yaw;
        EXPECT_TRUE(wall->Object().HasTag("NotAGround"));
        // Someone who jumps at the very edge of the area and glides 60 m farther outwards still
        // stays inside the wall.
        EXPECT_GE(wall->Distance, JumpRadius() + Glide) << yaw;
        EXPECT_TRUE(physics.Raycast({airfield + Axis::Up * 20.0f, outwards}, 60)) << yaw;
        // Samples the ground every 5 m from the centre to the wall, so a hole or a spot at height
        // 7 or lower on the way fails the test.
        for (float metres = 0; metres < wall->Distance; metres += 5)
        {
            const auto ground = physics.Raycast({outwards * metres + Axis::Up * 100.0f, -Axis::Up});
            ASSERT_TRUE(ground && ground->Point.y > 7) << yaw << " degrees, " << metres << " m";
        }
    }
}

TEST_F(IslandTest, ThereIsCoverNearEveryPlayerPoint)
{
    for (const Vector3 point : Points("PlayerPoints"))
    {
        // Cover is world geometry whose bounds are over 1 m high and between 1.5 and 50 m along x;
        // the upper limit leaves out very large pieces such as broad terrain.
        const auto isCover = [](const Collider* near) {
            const Aabb box = near->WorldShape().Bounds();
            const Vector3 size = box.Max - box.Min;
            return near->Group() == EContactGroup::World && size.y > 1 && size.x > 1.5f && size.x < 50;
        };
        EXPECT_TRUE(std::ranges::any_of(physics.OverlapSphere(point, 20), isCover)) << point.x << ", " << point.z;
    }
}

class RangeTest : public LevelTest
{
protected:
    RangeTest() : LevelTest("Levels/Range/Range") {}
};

TEST_F(RangeTest, EveryPointCanBeWalkedToAndTheArmedBotHasNobodyInReach)
{
    const Vector3 player = level.Find("PlayerPoint")->Position();
    ExpectReachable("BarrelPoints", 60, 0, player);
    ExpectReachable("LootPoints", 9, 1.15f, player);
    ExpectClearAhead("IntroPoints");
    for (const char* parent : {"StandPoints", "AreaPoints", "Ways"})
        ExpectReachable(parent, 2, 0.05f, player);

    // Whoever stands at an area point must be more than 33 m from every stand, way and loot point,
    // measured in a straight line.
    for (const Vector3 armed : Points("AreaPoints"))
        for (const char* parent : {"StandPoints", "Ways", "LootPoints"})
            for (const Vector3 other : Points(parent))
                EXPECT_GT(Distance(armed, other), 33) << parent;
}

} // namespace
} // namespace vexmoor
