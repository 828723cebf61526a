/*
 * Checks where the radar draws characters and the death area, and how it treats the dead and those
 * who leave. The radar keeps the player in the middle: the map picture slides beneath him, and
 * points are placed by their offset from him, with 75 units reaching from the middle to an edge.
 * Points are borrowed from a pool shared with the full-screen map, so one that comes back must be
 * fit for use whatever was done to it.
 */
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "engine/scene/ObjectPools.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "frame/pooling/IPoolWrapper.h"
#include "hud/FixedDeathArea.h"
#include "hud/HudTest.h"
#include "hud/radar/MapPointView.h"
#include "hud/radar/RadarController.h"
#include "hud/radar/RadarView.h"

namespace vexmoor
{

namespace
{

// windows is declared before radar, which is built with a reference to it.
class RadarTest : public HudTest
{
protected:
    RadarTest()
    {
        // A scene declares the pools of its templates as it loads.
        const std::string pools[] = {"Ui/Hud/MapPointView"};
        engine.Pools().Declare(pools);
        ui::Rect::Of(view).AttachTo(*screen.Find("HUD/Radar"));
        // The corners give a map of 340 units a side, the figure that the map's scrolling is
        // measured against.
        Join<RadarView>(radar).Initialize(player, {170, 0, 170}, {-170, 0, -170});
    }

    GameObject& Window() { return *view.Find("Window"); }
    // The picture is scrolled through its texture coordinates and not by moving the object, so the
    // lower corner of that rectangle tells how far the map has gone.
    Vector2 MapCorner() { return view.Find("Window/Map")->RequireComponent<ui::Image>().UvRect().Min; }
    /// The points that the radar draws, by where they lie in its window.
    std::vector<Vector2> ShownPoints()
    {
        std::vector<Vector2> shown;
        for (const GameObject* child : Window().Children())
            if (const auto* point = child->GetComponent<MapPointView>();
                point && child->Name() != "Self" && point->IsActive() && point->IsShown())
                shown.push_back(ui::Rect::Of(*const_cast<GameObject*>(child)).LocalPosition());
        return shown;
    }
    void Frame()
    {
        radar.CustomUpdate(0.02f);
        RunFrames(1);
    }

    GameObject& view = Instantiate(R"({"extends": "Ui/Battle/Radar"})");
    WindowSteps windows;
    RadarController radar{container.Resolve<ICharactersStorage>(), container.Resolve<IPoolWrapper>(), elements, windows,
                          container};
};

TEST_F(RadarTest, ThePointsInsideTheSquareAroundThePlayerShowWhereTheyAre)
{
    AddPlayer({20, 0, -30}, false);
    Frame();
    // Taken as a starting value, so the test checks how far the map moves and need not know the
    // corner itself.
    const Vector2 before = MapCorner();
    player.Model().SetPosition({34, 0, 17}, false);
    Frame();
    EXPECT_TRUE(ShownPoints().empty()) << "no points before the radar is shown";
    // 34 / 340 moves the map by a tenth of its width, and 17 / 340 below by a twentieth of its
    // height.
    EXPECT_FLOAT_EQ(MapCorner().x, before.x + 34.0f / 340) << "but the map follows the player";
    EXPECT_FLOAT_EQ(MapCorner().y, before.y + 17.0f / 340) << "north is up";

    radar.Show();
    // These two stand exactly 75 away, one to the east and one to the south, which is already
    // outside.
    AddPlayer({34 + 75, 0, 17}, false);
    AddPlayer({34, 0, 17 - 75}, false);
    Frame();
    EXPECT_TRUE(fingers.IsShown("HUD/Radar"));
    const float half = ui::Rect::Of(Window()).Size().x / 2;
    ASSERT_EQ(ShownPoints().size(), 1u) << "the edges of the square are outside";
    // The character at (20, -30) seen from the player at (34, 17) is at 20 - 34 = -14 and -30 - 17
    // = -47, as shares of the 75 units to the edge.
    EXPECT_NEAR(ShownPoints()[0].x, half * -14 / 75, 0.01f);
    EXPECT_NEAR(ShownPoints()[0].y, half * -47 / 75, 0.01f);

    fingers.Tap("HUD/Radar");
    EXPECT_EQ(windows.Steps, std::vector{EGameWindowType::FullScreenMap});
    fingers.PressKey("M");
    EXPECT_EQ(windows.Steps, std::vector(2, EGameWindowType::FullScreenMap)) << "and so does its key";
}

TEST_F(RadarTest, ADeadCharactersPointFadesWhereItWasAndALeaverGivesHisBack)
{
    radar.Show();
    IPlayer& other = AddPlayer({10, 0, 10}, false);
    Frame();
    ASSERT_EQ(ShownPoints().size(), 1u);

    other.Die();
    // Moved far away after death, so a radar that still followed him would move or hide the point.
    other.Model().SetPosition({500, 0, 500}, false);
    Frame();
    EXPECT_TRUE(ShownPoints().empty());
    // The other character's point was added last, so it is the window's last child. The reference
    // is kept to recognise the object when it is used again.
    GameObject& point = *Window().Children().back();
    EXPECT_TRUE(point.RequireComponent<MapPointView>().IsActive()) << "neither hidden nor moved while dead";

    auto& storage = container.Resolve<ICharactersStorage>();
    storage.RemoveCharacter(&other);
    // No frame is run in between: the removal itself gives the point back.
    EXPECT_FALSE(point.IsActiveSelf()) << "back in the pool";
    // The full-screen map takes its points from the same pool, anchored at its picture's corner and scaled.
    ui::Rect::Of(point).SetAnchorMin({0, 0});
    ui::Rect::Of(point).SetAnchorMax({0, 0});
    // Leaves the point as another user of the pool might, so the radar has to reset both the
    // anchors and the scale when it takes it.
    point.RequireComponent<MapPointView>().SetScale(0.25f);
    AddPlayer({0, 0, 5}, false);
    Frame();
    ASSERT_EQ(ShownPoints().size(), 1u);
    const float half = ui::Rect::Of(Window()).Size().y / 2;
    EXPECT_NEAR(ShownPoints()[0].x, 0, 0.01f);
    // Five units ahead of the player is 5 / 75 of the half height. With the corner anchors left in
    // place, the point would be off by half the window.
    EXPECT_NEAR(ShownPoints()[0].y, half * 5 / 75, 0.01f) << "placed from the window's middle";
    EXPECT_TRUE(point.IsActiveSelf()) << "the same point again";
    EXPECT_FLOAT_EQ(point.LocalScale().x, 1);
}

TEST_F(RadarTest, TheDeathAreaIsACircleAroundItsCentreWhileItShows)
{
    radar.Dispose();
    FixedDeathArea area;
    area.Size = 60;
    // Bound before the second radar is built with this container; the fixture's own radar was made
    // without an area and is disposed of first.
    container.BindInstance<IDeathAreaController>(area);
    RadarController zoneRadar{container.Resolve<ICharactersStorage>(), container.Resolve<IPoolWrapper>(), elements,
                              windows, container};
    Join<RadarView>(zoneRadar).Initialize(player, {170, 0, 170}, {-170, 0, -170});
    const auto& circle = view.Find("Window/DeathArea")->RequireComponent<ui::Image>();
    const auto frame = [&] {
        zoneRadar.CustomUpdate(0.02f);
        RunFrames(1);
    };
    player.Model().SetPosition({30, 0, -15}, false);
    zoneRadar.Show();
    frame();
    EXPECT_FALSE(circle.IsEnabled()) << "no circle while the area is away";

    area.SetShown(true);
    // Checked without a frame, so the circle must follow the area's change directly.
    EXPECT_TRUE(circle.IsEnabled());
    frame();
    const Vector2 size = ui::Rect::Of(Window()).Size();
    const ui::Rect& rect = ui::Rect::Of(circle.Object());
    // The area's centre is at the origin and the player at (30, -15), so the circle lies 30 to his
    // west and 15 to his north.
    EXPECT_NEAR(rect.AnchoredPosition().x, -30.0f / 75 * size.x / 2, 0.01f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 15.0f / 75 * size.y / 2, 0.01f);
    // Size is the circle's width: 60 of the 150 units that the window spans, or 0.4 of its width.
    EXPECT_NEAR(rect.SizeDelta().x, 60.0f / 75 * size.x / 2, 0.01f);

    area.SetShown(false);
    EXPECT_FALSE(circle.IsEnabled());
    // zoneRadar ends with this test, before the fixture destroys the view it is joined to.
    zoneRadar.Dispose();
}

} // namespace

} // namespace vexmoor
