/*
 * Drives the full-screen map controller against a real view built from a template and checks
 * points, zoom, sounds, window steps and the finish report. The fixture joins view and controller,
 * and a test moves both on with a controller update followed by an engine frame. Expected places
 * are worked out from world coordinates on a map 340 units wide, scaled to the picture's size. The
 * tests for a debug build and for the death area dispose of the fixture's controller and join one
 * of their own to the same view.
 */
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ObjectPools.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "frame/audio/IAudioController.h"
#include "frame/pooling/IPoolWrapper.h"
#include "hud/FixedDeathArea.h"
#include "hud/HudTest.h"
#include "hud/map/FullScreenMapController.h"
#include "hud/map/FullScreenMapView.h"
#include "hud/radar/MapPointView.h"
#include "services/analytics/AnalyticsBattleFinishController.h"
#include "support/NullAnalytics.h"

#include <gmock/gmock.h>

namespace vexmoor
{

namespace
{

/// Keeps what the map tells the battle-finish report; the other events go nowhere.
struct MapReport final : NullAnalytics
{
    // The method shares its name with the controller's class and hides it inside this struct,
    // which is why the type of Finish is written with its full namespace.
    IAnalyticsBattleFinishController& AnalyticsBattleFinishController() override { return Finish; }

    // Searches the finish parameters by name. An empty result means that the map has reported
    // nothing yet; a value of another type than string would make std::get throw.
    std::string MiniMap()
    {
        for (const auto& [name, value] : Finish.GetParameters())
            if (name == "mini_map")
                return std::get<std::string>(value);
        return "";
    }

    ::vexmoor::AnalyticsBattleFinishController Finish;
};

// Members are built in order of declaration, and MakeMap runs while map is being initialised. It
// hands over windows and analytics, so both must stay declared above map.
class MapTest : public HudTest
{
protected:
    MapTest()
    {
        // The map takes its points from this pool, so the pool is declared before a controller can
        // ask for one.
        const std::string pools[] = {"Ui/Hud/MapPointView"};
        engine.Pools().Declare(pools);
        Join<FullScreenMapView>(map);
    }
    ~MapTest() override
    {
        // This body runs before the members are destroyed, so the view goes while map, windows and
        // analytics still exist. The frame lets the engine work through the destruction.
        view.Destroy();
        RunFrames(1);
    }

    void Frame()
    {
        // The controller places things first, then the engine frame applies them; a check made
        // between the two could see a half-updated picture.
        map.CustomUpdate(0.02f);
        RunFrames(1);
    }
    /// Where the window's centre lies on the map, 0 to 1 from its lower-left corner.
    Vector2 Centre()
    {
        const ui::Rect& picture = ui::Rect::Of(*view.Find("Viewport/Map"));
        const float scale = picture.Object().LocalScale().x;
        // The picture moves under a fixed window, so its offset has the opposite sign to the
        // centre's. A picture shifted left by a quarter of its scaled width gives 0.5 + 0.25 =
        // 0.75. Dividing by the scaled size keeps the result the same at any zoom.
        return Vector2(0.5f) - picture.AnchoredPosition() / (picture.Size() * scale);
    }
    // Leaves out the player's own marker, which is named "Self", but keeps points that are
    // inactive or hidden, so that a test can tell those states apart.
    std::vector<MapPointView*> Points()
    {
        std::vector<MapPointView*> points;
        for (GameObject* child : view.Find("Viewport/Map")->Children())
            if (auto* point = child->GetComponent<MapPointView>(); point && child->Name() != "Self")
                points.push_back(point);
        return points;
    }

    GameObject& view = Instantiate(R"({"Canvas": {"order": 30}, "children": ["Ui/Battle/FullScreenMap"]})");
    WindowSteps windows;
    MapReport analytics;
    /// A map of this battle's services; the build's kind sets how far it sees.
    FullScreenMapController MakeMap(bool isDebugBuild)
    {
        // The flag goes into the fixture's shared configs before the controller is built from
        // them, and it stays there after the call.
        configs.SetValue(EConfigProperty::IsDebugBuild, isDebugBuild ? 1 : 0);
        return {container.Resolve<ICharactersStorage>(),
                container.Resolve<IPoolWrapper>(),
                windows,
                analytics,
                configs,
                container,
                container.Resolve<IAudioController>()};
    }

    FullScreenMapController map = MakeMap(false);
};

TEST_F(MapTest, NearCharactersShowFartherOnesOnlyBlinkAndTheZoomKeepsTheCentre)
{
    // The three stand 74, 149 and 150 units from the player's later position, along one axis each,
    // so every case has a single offset to judge.
    IPlayer& near = AddPlayer({85 + 74, 0, -85}, false);
    IPlayer& shooting = AddPlayer({85 - 149, 0, -85}, false);
    IPlayer& far = AddPlayer({85, 0, -85 + 150}, false);
    player.Model().SetPosition({85, 0, -85}, false);
    map.Initialize(player, {170, 0, 170}, {-170, 0, -170});
    map.Show();
    Frame();
    Frame();
    // The player's (85, -85) on a map from -170 to 170 gives (85 + 170) / 340 = 0.75 and (-85 +
    // 170) / 340 = 0.25.
    EXPECT_NEAR(Centre().x, 0.75f, 1e-4f);
    EXPECT_NEAR(Centre().y, 0.25f, 1e-4f);

    // Where a character's point should lie on the picture.
    const Vector2 size = ui::Rect::Of(*view.Find("Viewport/Map")).Size();
    // Finds a point by its place rather than by its owner, as a point does not say whom it stands
    // for. "drawn hidden" is a point that is active and in place but not lit; "nowhere" means that
    // no point lies there.
    const auto stateOf = [&](const ICharacter& character) {
        const Vector2 at = Vector2(character.Position().x + 170, character.Position().z + 170) / 340.0f * size;
        for (MapPointView* point : Points())
            if (Length(ui::Rect::Of(point->Object()).AnchoredPosition() - at) < 0.01f)
                return std::string(point->IsActive() ? "drawn" : "off") + (point->IsShown() ? " shown" : " hidden");
        return std::string("nowhere");
    };
    EXPECT_EQ(stateOf(near), "drawn shown");
    EXPECT_EQ(stateOf(shooting), "drawn hidden");
    EXPECT_EQ(stateOf(far), "nowhere") << "exactly 150 away is too far";

    // Counts the sources sounding at this moment, not the clicks made so far. Inactive objects are
    // searched too.
    const auto clicks = [&] {
        const auto sources = engine.FindComponents<AudioSource>(EInactive::Include);
        return std::ranges::count_if(sources, [](const AudioSource* source) {
            return source->IsPlaying() && source->Settings.Clip && source->Settings.Clip->Name == "click";
        });
    };
    EXPECT_EQ(clicks(), 0);
    fingers.Tap("Zoom/In");
    EXPECT_EQ(clicks(), 1) << "a zoom button clicks";
    fingers.Tap("Zoom/In");
    // With the two taps above this makes 22, more than the zoom has room for, so the last ones
    // press against the end.
    for (int step = 0; step < 20; ++step)
        fingers.Tap("Zoom/In");
    EXPECT_FLOAT_EQ(view.Find("Viewport/Map")->LocalScale().x, 5);
    // A point is a child of the picture and would grow with it; 5 * 0.2 = 1 keeps its size on
    // screen.
    EXPECT_FLOAT_EQ(Points().front()->Object().LocalScale().x, 0.2f);
    EXPECT_NEAR(Centre().x, 0.75f, 1e-4f);
    EXPECT_NEAR(Centre().y, 0.25f, 1e-4f);
    fingers.Tap("Zoom/Out");
    RunFrames(1);
    // Of the 22 taps inwards 16 changed the zoom, and the other six are left out of the count.
    EXPECT_EQ(analytics.MiniMap(), R"({"use_count":1,"zoom_in_count":16,"zoom_out_count":1})")
        << "a step at the end of the slider changes nothing";

    fingers.Tap("Close");
    EXPECT_EQ(windows.Steps, std::vector{EGameWindowType::NothingWindow});
}

TEST_F(MapTest, ADebugBuildShowsEverybodyWithinAThousand)
{
    map.Dispose();
    FullScreenMapController debugMap = MakeMap(true);
    Join<FullScreenMapView>(debugMap);
    // This place is far outside the 340-unit picture, yet a point is still expected for it.
    AddPlayer({900, 0, -900}, false);
    debugMap.Initialize(player, {170, 0, 170}, {-170, 0, -170});
    debugMap.Show();
    debugMap.CustomUpdate(0.02f);
    RunFrames(1);
    const auto points = Points();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_TRUE(points.front()->IsActive() && points.front()->IsShown());
    // The controller is local and ends with this test, while the view lives until the fixture's
    // destructor, so it is disposed of here.
    debugMap.Dispose();
}

TEST_F(MapTest, TheDeathAreaShowsWithALineFromThePlayerToItsCentre)
{
    map.Dispose();
    FixedDeathArea area;
    area.Size = 100;
    // Bound before MakeMap, because the new controller is handed this container; the fixture's map
    // was built before the binding existed.
    container.BindInstance<IDeathAreaController>(area);
    FullScreenMapController zoneMap = MakeMap(false);
    Join<FullScreenMapView>(zoneMap);
    zoneMap.Initialize(player, {170, 0, 170}, {-170, 0, -170});
    zoneMap.Show();
    const auto& circle = view.Find("Viewport/Map/DeathArea")->RequireComponent<ui::Image>();
    ui::Rect& line = ui::Rect::Of(*view.Find("Viewport/Map/Direction"));
    const auto frame = [&] {
        zoneMap.CustomUpdate(0.02f);
        RunFrames(1);
    };
    frame();
    EXPECT_FALSE(circle.IsEnabled());
    EXPECT_FALSE(line.Object().IsActiveSelf());

    area.SetShown(true);
    // No frame is run after SetShown, so the circle and the line must answer the change itself and
    // not wait for the next update.
    EXPECT_TRUE(circle.IsEnabled());
    EXPECT_TRUE(line.Object().IsActiveSelf());
    const Vector2 size = ui::Rect::Of(*view.Find("Viewport/Map")).Size();
    // The line leans by the single-argument arctangent: from the south-west it rises as from the north-east.
    for (const auto& [at, angle] : {std::pair(Vector3(60, 0, 0), 0.0f),
                                    {Vector3(0, 0, 60), 90.0f},
                                    {Vector3(-60, 0, -60), 45.0f},
                                    {Vector3(-60, 0, 0), 0.0f}})
    {
        player.Model().SetPosition(at, false);
        frame();
        // Compared as a difference of angles, so that a reading near 360 counts as near 0. For
        // (-60, -60) the slope is -60 / -60 = 1, hence 45 and not 225.
        EXPECT_NEAR(DeltaAngle(line.Object().LocalEulerAngles().z, angle), 0, 1e-3f) << at.x << ", " << at.z;
        EXPECT_NEAR(line.SizeDelta().x, size.x * Length(at) / 340, 1e-2f);
        // The line is placed by its middle, halfway between the player and the area's centre at
        // the origin. For x = 60 that is (30 + 170) / 340, about 0.59 of the width.
        const Vector2 middle = (Vector2(at.x, at.z) / 2.0f + Vector2(170)) / 340.0f * size;
        EXPECT_NEAR(Length(line.AnchoredPosition() - middle), 0, 1e-2f);
    }
    const ui::Rect& circleRect = ui::Rect::Of(circle.Object());
    EXPECT_NEAR(Length(circleRect.AnchoredPosition() - size / 2.0f), 0, 1e-2f);
    // Size is the full width of the area, not its radius: 100 * 1.1377778 is about 113.8 units, or
    // a third of the 340 that the picture spans.
    EXPECT_NEAR(circleRect.SizeDelta().x, 100 * 1.1377778f / 340 * size.x, 1e-2f) << "drawn a little wider than it is";

    area.SetShown(false);
    EXPECT_FALSE(circle.IsEnabled());
    zoneMap.Dispose();
}

} // namespace

} // namespace vexmoor
