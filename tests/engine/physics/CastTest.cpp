#include "PhysicsFixture.h"

namespace vexmoor
{
namespace
{

using CastTest = PhysicsFixture;

TEST_F(CastTest, RayMeetsEachShapeAtItsSurfaceButNotFromInside)
{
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
        const auto hit = physics.Raycast({{0, 0, -300}, {0, 0, 7}});
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->Object(), &object);
        EXPECT_NEAR(hit->Distance, 300 - reach, 0.001f);
        EXPECT_THAT(hit->Point, Near(Vector3(0, 0, -reach), 0.001f));
        EXPECT_THAT(hit->Normal, Near(Vector3(0, 0, -1), 0.001f));
        EXPECT_FALSE(physics.Linecast({0, 0, -300}, {0, 0, -reach - 0.01f}));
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
    const auto struck = [&](auto filter) { return physics.Raycast(ray, 20, filter).value().Object().Name(); };

    EXPECT_EQ(struck(LayerMask::DefaultCast()), "Fence");
    EXPECT_EQ(struck(~LayerMask{ELayer::InvisibleObstacle}), "Figure");
    EXPECT_EQ(struck(~LayerMask{ELayer::InvisibleObstacle, ELayer::Player}), "Chest");
    EXPECT_EQ(struck(LayerMask{ELayer::Default}), "Wall");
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
    ASSERT_TRUE(isAt(0));

    crate.SetParent(&shelf);
    shelf.SetPosition({20, 0, 0});
    EXPECT_FALSE(isAt(0));
    EXPECT_TRUE(isAt(20));

    crate.SetParent(&figure.Object());
    figure.SetPosition({60, 0, 0});
    EXPECT_TRUE(isAt(30));

    crate.SetParent(nullptr);
    figure.Object().Destroy();
    RunFrames(1);
    EXPECT_TRUE(isAt(30));
}

} // namespace
} // namespace vexmoor
