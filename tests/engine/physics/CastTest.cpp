/*
 * Puts questions to the physics: rays, lines and overlaps against shapes, layers and moved
 * objects. Most tests build a small scene, query it, change it and query again without running the
 * engine, so an answer must come from the present pose of a thing and not from the last step. The
 * last test checks the search itself against a plain loop over the colliders.
 */
#include "PhysicsFixture.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"

namespace vexmoor
{
namespace
{

using CastTest = PhysicsFixture;

TEST_F(CastTest, RayMeetsEachShapeAtItsSurfaceButNotFromInside)
{
    // Each number is how far the shape reaches from the origin towards -z, after scale and then
    // rotation. The first box is 1 m wide, scaled to 3 and turned onto z, so it reaches 1.5; the
    // sphere's centre moves to -0.2 and its radius becomes 1, which gives 1.2.
    const std::pair<const char*, float> shapes[] = {
        {R"("BoxCollider": {"size": [1, 1, 4]}, "rotation": [0, 90, 0], "scale": [3, 1, 1])", 1.5f},
        {R"("SphereCollider": {"center": [0, 0, -0.1]}, "scale": 2)", 1.2f},
        {R"("CapsuleCollider": {"axis": "Z", "radius": 0.2, "height": 3})", 1.5f},
        {R"("CylinderCollider": {}, "scale": [4, 1, 4])", 2},
        {R"("CylinderCollider": {"height": 3}, "rotation": [90, 0, 0])", 1.5f},
        {R"("MeshCollider": {"mesh": "Physics/Ground"}, "rotation": [-90, 0, 0], "scale": [-1, 2, 1], "position": [0, 0, -1])",
         1}};
    for (const auto& [fields, reach] : shapes)
    {
        SCOPED_TRACE(fields);
        GameObject& object = Make("Target", fields);
        // The direction is not of unit length, yet the distance comes back in metres: 298.5 for
        // the first box.
        const auto hit = physics.Raycast({{0, 0, -300}, {0, 0, 7}});
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->Object(), &object);
        EXPECT_NEAR(hit->Distance, 300 - reach, 0.001f);
        EXPECT_THAT(hit->Point, Near(Vector3(0, 0, -reach), 0.001f));
        EXPECT_THAT(hit->Normal, Near(Vector3(0, 0, -1), 0.001f));
        EXPECT_FALSE(physics.Linecast({0, 0, -300}, {0, 0, -reach - 0.01f}));
        // Starting inside, the ray meets nothing on its way out; the mesh is likewise not met from
        // behind.
        EXPECT_FALSE(physics.Raycast({{0, 0, 0.1f}, {0, 0, -1}}));
        EXPECT_FALSE(physics.Raycast({{0, 0, -5}, {}}));
        EXPECT_EQ(physics.OverlapSphere({0, 0, -reach - 1}, 1.01f).size(), 1u);
        EXPECT_EQ(physics.OverlapSphere({0, 0, -reach - 1}, 0.99f).size(), 0u);
        object.SetActive(false);
    }
}

TEST_F(CastTest, CollidersTakeTheirShapeFromWhatIsDrawn)
{
    Make("Exact", R"("MeshCollider": {}, "MeshRenderer": {"mesh": "Physics/Hut"})");
    Make("Boxed", R"("BoxCollider": {}, "MeshRenderer": {"mesh": "Physics/Hut"}, "position": [20, 0, 0])");
    // The exact collider lets the ray in through the open front to the far wall, while the boxed
    // one stops it at the front of the drawn mesh's bounds.
    EXPECT_NEAR(physics.Raycast({{0, 0.5f, 9}, -Axis::Forward}).value().Point.z, -2.875f, 0.001f);
    EXPECT_NEAR(physics.Raycast({{20, 2, 9}, -Axis::Forward}).value().Point.z, 3.2f, 0.001f);

    Make("Unseen", R"("MeshCollider": {})");
    EXPECT_EQ(log.Take("MeshCollider has no mesh"), 1);
}

TEST_F(CastTest, LayersAndGroupsSelectDifferentThings)
{
    Make("Zone", R"("SphereCollider": {"trigger": true}, "position": [0, 1.3, 1])");
    Make("Fence", R"("BoxCollider": {}, "layer": "Invisible Obstacle", "position": [0, 1.3, 3])");
    RigidBody& figure = MakeFigure({0, 0, 6});
    MakeBox("Wall", {0, 1, 9}, {4, 4, 1});
    const Ray ray{{0, 1.3f, 0}, Axis::Forward};
    // Generic, since both layer masks and contact filters are passed. A miss makes value() throw
    // and so fails the test.
    const auto struck = [&](auto filter) { return physics.Raycast(ray, 20, filter).value().Object().Name(); };

    EXPECT_EQ(struck(LayerMask::DefaultCast()), "Fence");
    EXPECT_EQ(struck(~LayerMask{ELayer::InvisibleObstacle}), "Figure");
    EXPECT_EQ(struck(~LayerMask{ELayer::InvisibleObstacle, ELayer::Player}), "Chest");
    EXPECT_EQ(struck(LayerMask{ELayer::Default}), "Wall");
    // A contact filter passes the fence and the figure's outer collider and stops at the chest, as
    // a bullet does. Ignoring the figure covers its children too.
    EXPECT_EQ(struck(ContactFilter{}), "Chest");
    EXPECT_EQ(struck(ContactFilter{.Ignored = &figure.Object()}), "Wall");
}

TEST_F(CastTest, SeesObjectsWhereTheyAreNowWithoutAStep)
{
    GameObject& shelf = engine.CreateObject("Shelf");
    GameObject& crate = MakeBox("Crate", {}, Vector3(1));
    RigidBody& figure = MakeFigure({50, 0, 0});
    const auto isAt = [&](float x) {
        return physics.Raycast({{x, 9, 0}, -Axis::Up}, 9, {ELayer::Default}).has_value();
    };
    // Asked once before the moves, so that a pose remembered from this query would show up below.
    ASSERT_TRUE(isAt(0));

    crate.SetParent(&shelf);
    shelf.SetPosition({20, 0, 0});
    EXPECT_FALSE(isAt(0));
    EXPECT_TRUE(isAt(20));

    // Taking a new parent keeps the crate where it stands: at 20 under a figure at 50 it is 30
    // behind, so it goes to 30 when the figure goes to 60.
    crate.SetParent(&figure.Object());
    figure.SetPosition({60, 0, 0});
    EXPECT_TRUE(isAt(30));

    crate.SetParent(nullptr);
    figure.Object().Destroy();
    RunFrames(1);
    EXPECT_TRUE(isAt(30));
}

// Between two steps a line is checked again and again, while only a few figures move.
TEST_F(CastTest, LinesMeetFiguresWhereTheyAreNowWithoutAStep)
{
    GameObject& stand = engine.CreateObject("Stand");
    RigidBody& figure = MakeFigure({});
    MakeFigure({0, 0, 30});
    const auto blocks = [&](float x) { return physics.IsLineBlocked({x, 1, -5}, {x, 1, 5}, {ELayer::Player}); };
    ASSERT_TRUE(blocks(0));

    figure.Object().SetPosition({10, 0, 0});
    EXPECT_FALSE(blocks(0));
    EXPECT_TRUE(blocks(10));
    figure.Object().SetParent(&stand);
    stand.SetPosition({10, 0, 0});
    EXPECT_FALSE(blocks(10));
    EXPECT_TRUE(blocks(20));
    figure.SetPosition({40, 0, 0});
    EXPECT_FALSE(blocks(20));
    EXPECT_FALSE(blocks(39.2f));
    figure.Object().SetLocalScale(Vector3(3));
    EXPECT_TRUE(blocks(39.2f));
    figure.Object().SetActive(false);
    EXPECT_FALSE(blocks(39.2f));
    figure.Object().SetActive(true);
    EXPECT_TRUE(blocks(39.2f));
}

// Short casts search the ground square by square and long ones the whole tree; a line stops at the first thing found.
TEST_F(CastTest, EveryCastFindsTheNearestOfAScatterAsOneByOneWould)
{
    Random random(7);
    std::vector<Collider*> boxes{&MakeBox("Floor", {0, -1, 0}, {400, 1, 400}).RequireComponent<Collider>()};
    for (int i = 0; i < 300; ++i)
    {
        const Vector3 center(random.Range(-150.0f, 150.0f), random.Range(0.0f, 10.0f), random.Range(-150.0f, 150.0f));
        // One box in ten may be up to 60 m long and so lie across many squares.
        const Vector3 size(random.Range(0.2f, i % 10 == 0 ? 60.0f : 6.0f), random.Range(0.2f, 6.0f),
                           random.Range(0.2f, 6.0f));
        boxes.push_back(&MakeBox(fmt::format("Box{}", i), center, size, {0, random.Range(0.0f, 90.0f), 0})
                             .RequireComponent<Collider>());
    }
    for (int i = 0; i < 2000; ++i)
    {
        const Vector3 origin(random.Range(-160.0f, 160.0f), random.Range(-2.0f, 14.0f), random.Range(-160.0f, 160.0f));
        const Vector3 direction = i % 3 == 0 ? -Axis::Up : random.OnUnitSphere();
        // A quarter of the casts are long and a third go straight down; as 3 and 4 share no
        // factor, each mix of the two occurs.
        const float length = i % 4 == 0 ? random.Range(20.0f, 400.0f) : random.Range(0.1f, 12.0f);
        SCOPED_TRACE(fmt::format("cast {}", i));

        std::optional<std::pair<float, const Collider*>> nearest;
        for (const Collider* box : boxes)
            if (const auto hit = box->WorldShape().Cast({origin, direction, length});
                hit && (!nearest || hit->Distance < nearest->first))
                nearest.emplace(hit->Distance, box);
        const auto hit = physics.Raycast({origin, direction}, length);
        // An assertion, because the lines below read the nearest box whenever there is a hit.
        ASSERT_EQ(hit.has_value(), nearest.has_value());
        const Vector3 end = origin + direction * length;
        EXPECT_EQ(physics.IsLineBlocked(origin, end), physics.Linecast(origin, end).has_value());
        if (hit)
        {
            EXPECT_NEAR(hit->Distance, nearest->first, 1e-4f);
            EXPECT_EQ(hit->Struck, nearest->second);
        }
    }
}

} // namespace
} // namespace vexmoor
