/*
 * Draws small scenes and judges the pictures by their pixels and by the number of triangles drawn.
 * The fixture sets up a camera ten metres in front of the origin with a plain blue backdrop; a
 * test adds objects, takes screenshots and changes something in between. A screenshot draws the
 * scene anew, so a triangle count belongs to the latest one. Meshes, materials and textures made
 * up for a test are served from memory and are set before the objects that name them.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Json.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Texture.h"
#include "engine/scene/ObjectTemplate.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

class GraphicsTest : public EngineTest
{
protected:
    // The graphics and camera members are initialised before this body runs, so their setup cannot
    // rely on the size or the cube.
    GraphicsTest()
    {
        engine.SetScreenSize({160, 120});
        resources.Override("Cube.mesh", "box 1 color=White");
    }

    /// What the picture shows at a point of the world.
    Pixel At(Vector3 point)
    {
        const Bitmap picture = graphics.Screenshot();
        const Vector3 onScreen = camera.WorldToScreenPoint(point);
        // Screen points count y upwards and picture rows count downwards: of 120 rows, y 30 is row
        // 89. The point has to lie within the view.
        return picture.At(static_cast<int>(onScreen.x), picture.Height - 1 - static_cast<int>(onScreen.y));
    }

    /// A floor with two blocks that cast shadows on it, seen from above.
    void LookDownOnStillThingsInTheSun()
    {
        camera.Object().SetPosition({0, 14, 0});
        camera.Object().SetEulerAngles({90, 0, 0});
        Instantiate(R"({"Sun": {}, "rotation": [40, 60, 0]})");
        Instantiate(R"({"StaticGeometry": {}, "children": [
            {"MeshRenderer": {"mesh": "Cube"}, "position": [0, -0.5, 0], "scale": [30, 1, 30]},
            {"MeshRenderer": {"mesh": "Cube"}, "position": [2, 3, 3], "scale": [2, 1, 3]},
            {"MeshRenderer": {"mesh": "Cube"}, "position": [-3, 1, -2], "scale": [1, 2, 1]}]})");
    }

    // Has to equal the clear colour of the camera below, as tests take a different colour to be
    // something drawn.
    static constexpr Pixel Background{0, 0, 255, 255};
    Graphics& graphics = engine.Get<Graphics>();
    Camera& camera =
        Instantiate(R"({"Camera": {"clearColor": "#0000ff"}, "position": [0, 0, -10]})").RequireComponent<Camera>();
};

TEST_F(GraphicsTest, StaticAndMovingThingsCastShadowsThatGoWithThem)
{
    camera.Object().SetPosition({0, 14, 0});
    camera.Object().SetEulerAngles({90, 0, 0});
    // The sun shines along +x and down at 45 degrees, so a block 3 m up throws its shadow 3 m
    // further along x. The points checked therefore lie at x 3 for blocks at x 0.
    Instantiate(R"({"Sun": {}, "rotation": [45, 90, 0]})");
    GameObject& still = *Instantiate(R"({"StaticGeometry": {}, "children": [
        {"MeshRenderer": {"mesh": "Cube"}, "position": [0, -0.5, 0], "scale": [30, 1, 30]},
        {"name": "Still", "MeshRenderer": {"mesh": "Cube"}, "position": [0, 3, 3]}]})")
                             .Find("Still");
    GameObject& moving = Instantiate(R"({"MeshRenderer": {"mesh": "Cube"}, "position": [0, 3, -3]})");
    resources.Override("Jointed.mesh", "joint Root 0,0,0\nbox 1 color=White");
    Instantiate(R"({"children": [{"SkinnedMeshRenderer": {"mesh": "Jointed"}},
        {"name": "Root", "position": [0, 3, -6]}]})");

    for (const int quality : {2, 1})
    {
        graphics.SetQuality(quality);
        const int lit = At({3, 0, 0}).R;
        EXPECT_LT(At({3, 0, 3}).R, lit - 40);
        EXPECT_LT(At({3, 0, -3}).R, lit - 40);
        EXPECT_LT(At({3, 0, -6}).R, lit - 40);
    }
    still.SetActive(false);
    // Its shadow goes along to x -3, away from the point checked.
    moving.SetPosition({-6, 3, -3});
    EXPECT_EQ(At({3, 0, 3}), At({3, 0, 0}));
    EXPECT_EQ(At({3, 0, -3}), At({3, 0, 0}));
    EXPECT_EQ(At({0, 3, 3}), At({3, 0, 0}));
}

TEST_F(GraphicsTest, StillThingsLookTheSameWhenShadowsGoAndComeBack)
{
    LookDownOnStillThingsInTheSun();
    std::vector<std::vector<Pixel>> pictures;
    for (const int quality : {0, 1, 0, 1})
    {
        graphics.SetQuality(quality);
        pictures.push_back(graphics.Screenshot().Pixels);
    }
    // Without a difference between the two qualities the comparisons below would prove nothing
    // about shadows.
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_EQ(pictures[0], pictures[2]);
    EXPECT_EQ(pictures[1], pictures[3]);
}

TEST_F(GraphicsTest, StillThingsLookTheSameBeforeWhileAndAfterTheyAreSortedBySunlight)
{
    // The first look, the map's bands and the sort itself take a frame each.
    constexpr int FramesToSort = 12;
    LookDownOnStillThingsInTheSun();
    graphics.SetQuality(1);
    // The picture before any sorting is the measure for the frames that follow.
    const std::vector<Pixel> first = graphics.Screenshot().Pixels;
    for (int frame = 0; frame < FramesToSort; ++frame)
        ASSERT_EQ(graphics.Screenshot().Pixels, first) << "frame " << frame;
}

TEST_F(GraphicsTest, VerticesFollowTheirJointsAlsoAfterTheMeshIsSwapped)
{
    // The box sits 2 m beyond its joint along x. The elbow object stands at x 1 and is turned 90
    // degrees about z, so the box appears 2 m above it, at (1, 2, 0).
    resources.Override("Arm.mesh", "joint Elbow 1,0,0\nbox 1 at=3,0,0 color=White");
    resources.Override("Leg.mesh", "joint Knee 0,0,0\nbox 1 color=White");
    auto& renderer = *Instantiate(R"({"children": [{"SkinnedMeshRenderer": {"mesh": "Arm"}},
        {"name": "Elbow", "position": [1, 0, 0], "rotation": [0, 0, 90]}, {"name": "Knee", "position": [-3, 0, 0]}]})")
                          .GetComponentInChildren<SkinnedMeshRenderer>();
    EXPECT_NE(At({1, 2, 0}), Background);
    EXPECT_EQ(At({3, 0, 0}), Background);

    // The new mesh names another joint, so the vertices must now follow the knee and no longer the
    // elbow.
    renderer.SetMesh(resources.Load<Mesh>("Leg"));
    renderer.SetColor({1, 0, 0});
    EXPECT_EQ(At({1, 2, 0}), Background);
    EXPECT_GT(At({-3, 0, 0}).R, 100);
    EXPECT_EQ(At({-3, 0, 0}).G, 0);
}

TEST_F(GraphicsTest, FogOfEachModeThickensUntilItsEnd)
{
    Instantiate(
        R"({"MeshRenderer": {"mesh": "Cube", "material": "Materials/Unlit", "color": "#000000"}, "position": [0, 0, 0.5]})");
    Air& air = Atmosphere::Of(engine).Settings;
    air = {.FogColor = Color::White(), .FogStart = 5, .FogEnd = 25};
    // The cube's near face is black and 10 m from the camera, so its red is the fog's share.
    // Linear fog gives (10 - 5) / (25 - 5), which is 0.25 or 64 of 255. The other two values match
    // 1 - e^-1.6 and 1 - e^-0.64, about 0.80 and 0.47.
    for (const auto& [mode, expected] :
         {std::pair(EFogMode::Linear, 64), {EFogMode::Exponential, 204}, {EFogMode::ExponentialSquared, 121}})
    {
        air.FogMode = mode;
        EXPECT_NEAR(At({}).R, expected, 2) << EnumName(mode);
    }
    air.Fog = false;
    EXPECT_EQ(At({}).R, 0);
}

TEST_F(GraphicsTest, ATranslucentTwoSidedWallIsSeenFromInside)
{
    resources.Override("Zone.material", R"({"color": "#ff000080", "unlit": true, "twoSided": true})");
    Instantiate(R"({"MeshRenderer": {"mesh": "Cube", "material": "Zone"}, "scale": 50})");
    // The camera is inside the cube, so it sees only the back of one wall. With an alpha of 128
    // out of 255 about half the blue remains; a second layer would leave about 63.
    EXPECT_NEAR(At({}).R, 122, 6);
    EXPECT_NEAR(At({}).B, 127, 2);
}

TEST_F(GraphicsTest, ASecondCameraDrawsItsLayersBetweenTwoScreenOrders)
{
    auto& second = Instantiate(R"({"Camera": {"order": 10, "layers": ["Showcase"]}, "position": [0, 0, -10]})")
                       .RequireComponent<Camera>();
    Instantiate(R"({"MeshRenderer": {"mesh": "Cube"}, "layer": "Showcase"})");
    Instantiate(R"({"MeshRenderer": {"mesh": "Cube"}, "position": [3, 0, 0]})");
    // The curtain fills the screen with green when its order falls in the range being drawn. At 9
    // it comes after the main camera and before the second one, so only the second one's cube
    // shows.
    int curtainOrder = 9;
    graphics.OnDrawScreen += {this, [&](int first, int last) {
                                  if (first <= curtainOrder && curtainOrder <= last)
                                      gl::ClearColor({0, 1, 0, 1});
                              }};
    constexpr Pixel Curtain{0, 255, 0, 255};

    for (const int quality : {0, 2})
    {
        graphics.SetQuality(quality);
        EXPECT_GT(At({}).R, 100);
        EXPECT_EQ(At({3, 0, 0}), Curtain);
    }
    // Now it comes after the second camera and hides that cube too.
    curtainOrder = 10;
    EXPECT_EQ(At({}), Curtain);

    // With a backdrop of its own it covers the screen below its order.
    curtainOrder = 9;
    second.SetClearColor(Color{1, 0, 1, 1});
    EXPECT_EQ(At({3, 0, 0}), (Pixel{255, 0, 255, 255}));
    EXPECT_GT(At({}).R, 100);
}

TEST_F(GraphicsTest, DistanceDropsSmallPiecesButNotTheBody)
{
    // Five boxes of 12 triangles make 60; from afar the small one is dropped and 48 remain. With
    // the camera at z 10 the post is behind it and nothing is drawn.
    resources.Override("Post.mesh", "color White\nrepeat 4 step=0,0.5,0 { box 0.4 }\nbox 0.03 at=0.3,0,0");
    // Merged, the blocks' backs are left out as well.
    for (const auto& [json, near, far] :
         {std::tuple(R"({"MeshRenderer": {"mesh": "Post"}})", 60u, 48u),
          std::tuple(R"({"StaticGeometry": {}, "MeshRenderer": {"mesh": "Post"}})", 50u, 40u)})
    {
        GameObject& post = Instantiate(json);
        for (const auto& [z, triangles] : {std::pair(-3.0f, near), {-100.0f, far}, {10.0f, 0u}})
        {
            camera.Object().SetPosition({0, 0, z});
            graphics.Screenshot();
            EXPECT_EQ(graphics.TrianglesDrawn(), triangles) << json << z;
        }
        post.SetActive(false);
    }
}

TEST_F(GraphicsTest, MergedAndPosedThingsLeaveOutOnlyTrianglesThatFaceAway)
{
    const std::array<std::string, 3> places{R"("rotation": [20, 35, 10], "scale": [2, 1, 3])",
                                            R"("position": [2.5, 1, 1], "rotation": [0, 60, 45])",
                                            R"("position": [-2, -1, 2], "scale": [1, 3, 1])"};
    // The same blocks three ways: merged, posed by joints, and moving on their own.
    std::string blocks;
    std::string joints;
    std::string recipe;
    for (int i = 0; const std::string& place : places)
    {
        const std::string name = fmt::format("Part{}", i++);
        // The index has already been counted up, so the comma is left out for the first block
        // only. The joints below begin with one, as they follow the skinned child in their list.
        blocks += fmt::format(R"({}{{"MeshRenderer": {{"mesh": "Cube"}}, {}}})", i > 1 ? ", " : "", place);
        joints += fmt::format(R"(, {{"name": "{}", {}}})", name, place);
        // Each box is built round a joint at the origin, so the object of that name alone decides
        // its place, size and turn.
        recipe += fmt::format("joint {} 0,0,0\nbox 1 color=White\n", name);
    }
    resources.Override("Blocks.mesh", recipe);
    const std::array<GameObject*, 3> kinds{
        &Instantiate(R"({"StaticGeometry": {}, "children": [)" + blocks + "]}"),
        &Instantiate(R"({"children": [{"SkinnedMeshRenderer": {"mesh": "Blocks"}})" + joints + "]}"),
        &Instantiate(R"({"children": [)" + blocks + "]}")};
    // Shows one kind and hides the others, since all stand in the same place. The triangles are
    // read after the screenshot that counts them.
    const auto cover = [&](const GameObject* shown) {
        for (GameObject* kind : kinds)
            kind->SetActive(kind == shown);
        std::vector<bool> covered;
        std::ranges::transform(graphics.Screenshot().Pixels, std::back_inserter(covered),
                               [](const Pixel& pixel) { return pixel != Background; });
        return std::pair(covered, graphics.TrianglesDrawn());
    };
    // From all around, and from close by, the merged and the posed blocks cover what the moving ones cover, whose backs
    // only the renderer leaves out. Only pixels on an edge may differ, since their corners are moved before they are
    // drawn.
    for (const Vector3 eye : {Vector3(0, 0, -9), {9, 2, 0}, {0, 8, 4}, {-6, -5, -5}, {5, -2, 7}, {0.5f, 0.3f, -2.6f}})
    {
        camera.Object().SetPosition(eye);
        camera.Object().SetRotation(LookRotation(-eye));
        const auto [movingCover, movingTriangles] = cover(kinds[2]);
        const auto covered = std::ranges::count(movingCover, true);
        // Guards against an empty view, in which all three kinds would agree.
        EXPECT_GT(covered, 500);
        for (const GameObject* kind : {kinds[0], kinds[1]})
        {
            const auto [kindCover, kindTriangles] = cover(kind);
            const auto differing = std::ranges::count_if(std::views::iota(size_t{0}, movingCover.size()),
                                                         [&](size_t i) { return kindCover[i] != movingCover[i]; });
            const auto where = [&] {
                return testing::Message() << kind->Name() << ' ' << eye.x << ' ' << eye.y << ' ' << eye.z;
            };
            // Less than a fiftieth of the covered pixels may differ: of 1000, at most 19.
            EXPECT_LT(differing * 50, covered) << where();
            EXPECT_LT(kindTriangles, movingTriangles) << where();
        }
    }
}

TEST_F(GraphicsTest, AFarFineThingDrawsACoarseCopyInItsPlace)
{
    resources.Override("Ball.mesh", "sphere 3 sides=64 rings=32 color=White");
    for (const char* json :
         {R"({"MeshRenderer": {"mesh": "Ball"}})", R"({"StaticGeometry": {}, "MeshRenderer": {"mesh": "Ball"}})"})
    {
        GameObject& ball = Instantiate(json);
        camera.Object().SetPosition({0, 0, -10});
        graphics.Screenshot();
        const size_t exact = graphics.TrianglesDrawn();
        camera.Object().SetPosition({0, 0, -250});
        // This draws the far picture whose count the next two lines read, so it has to come first.
        // They need each other: a count of zero would also be less than half.
        EXPECT_NE(At({}), Background) << json;
        EXPECT_LT(graphics.TrianglesDrawn() * 2, exact) << json;
        EXPECT_GT(graphics.TrianglesDrawn(), 0u) << json;
        ball.SetActive(false);
    }
}

TEST_F(GraphicsTest, ABurstShowsWhileItPlaysAndEndsOnTimeUndrawn)
{
    auto& effect = Instantiate(R"({"ParticleEffect": {"playWhenEnabled": false, "emitters": [
        {"life": 1, "speed": 4, "spread": 0, "direction": [1, 0, 0], "sizes": [1], "colors": ["#ff0000"]}]}})")
                       .RequireComponent<ParticleEffect>();
    EXPECT_FALSE(effect.IsPlaying());
    effect.Play();
    RunSeconds(0.5f);
    // At 4 m/s the particles are 2 m along x after half a second, and as they keep together none
    // is left at the origin.
    EXPECT_EQ(At({2, 0, 0}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At({}), Background);
    EXPECT_TRUE(effect.IsPlaying());
    // No picture is taken in this stretch, so the end must come from the clock: 1.1 s is past the
    // life of 1 s.
    RunSeconds(0.6f);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(GraphicsTest, ASparkFadesOutAsItNearsTheCamera)
{
    // One still spark on the line of sight; the camera walks up to it.
    Instantiate(R"({"ParticleEffect": {"loop": true, "emitters": [
        {"count": 1, "life": 10, "speed": 0, "sizes": [0.4], "colors": ["#ff0000"]}]}})");
    // The engine runs no frames between the looks, so only the distance can change the red.
    const auto redFrom = [&](float distance) {
        camera.Object().SetPosition({0, 0, -distance});
        return At({}).R;
    };
    EXPECT_EQ(redFrom(3), 255);
    const int halfway = redFrom(0.8f);
    EXPECT_GT(halfway, 60);
    EXPECT_LT(halfway, 200);
    EXPECT_EQ(redFrom(0.3f), 0);
}

TEST_F(GraphicsTest, ASpriteStandsUprightAndADamagedOneNamesItsFile)
{
    Bitmap flag(8, 8, {0, 255, 0, 255});
    // These 32 pixels are the upper four of eight rows: red above green.
    std::fill_n(flag.Pixels.begin(), 32, Pixel{255, 0, 0, 255});
    const std::string png = flag.EncodePng();
    resources.Override("Flag.png", png);
    Instantiate(R"({"SpriteRenderer": {"sprite": "Flag", "height": 4}})");
    EXPECT_EQ(At({0, 1, 0}), flag.At(0, 0));
    EXPECT_EQ(At({0, -1, 0}), flag.At(0, 7));

    // Once a device has the picture, only the file is kept here: another device decodes it again.
    {
        Engine other(resources, {.ScreenSize = {160, 120}});
        // The scene repeats the fixture's camera and the sprite above, so the two pictures must
        // match pixel for pixel.
        resources.Override("BothViews.json",
                           R"({"children": [{"Camera": {"clearColor": "#0000ff"}, "position": [0, 0, -10]},
            {"SpriteRenderer": {"sprite": "Flag", "height": 4}}]})");
        other.Instantiate(resources.Require<ObjectTemplate>("BothViews"));
        EXPECT_EQ(other.Get<Graphics>().Screenshot().Pixels, graphics.Screenshot().Pixels);
    }
    EXPECT_EQ(resources.Require<Texture>("Flag").EncodePng(), png);

    // Half a file begins like a picture but cannot be decoded to its end, and the error has to say
    // which file it was.
    resources.Override("Torn.png", png.substr(0, png.size() / 2));
    EXPECT_THAT([&] { resources.Load<Texture>("Torn"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("Torn.png")));
}

TEST_F(GraphicsTest, TwoEnginesKeepTheirOwnPictures)
{
    Instantiate(R"({"MeshRenderer": {"mesh": "Cube"}})");
    const Pixel before = At({});
    {
        Engine other(resources, {.ScreenSize = {16, 16}});
        // With no camera in it, the other engine gives opaque black.
        EXPECT_EQ(other.Get<Graphics>().Screenshot().At(8, 8), (Pixel{0, 0, 0, 255}));
        EXPECT_EQ(At({}), before);
    }
    // The other engine is gone by now and must not have taken anything with it that this one still
    // draws with.
    EXPECT_EQ(At({}), before);
}

} // namespace
} // namespace vexmoor
