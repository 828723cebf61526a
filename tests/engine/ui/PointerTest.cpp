/*
 * Follows touches from the input to the widgets that receive them. Recorders placed on objects
 * write down each event in order, and the tests press, move and lift fingers, then compare the
 * words. They cover several fingers at once, widgets that vanish under a finger, presses that are
 * blocked or off the screen, canvases in the world, taps queued within a frame, and windows of the
 * immediate GUI.
 */
#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImmediateGui.h"

#include <imgui.h>

namespace vexmoor::ui
{
namespace
{

using PointerTest = UiTest;

// Adds drag words to the same string as the presses, so the order between the two kinds can be
// checked.
class DragRecorder final : public PressRecorder, public IDragHandler
{
    void OnBeginDrag(const Pointer&) override { Events += "begin "; }
    void OnDrag(const Pointer&) override { Events += "drag "; }
    void OnEndDrag(const Pointer&) override { Events += "end "; }
};

TEST_F(PointerTest, ThreeFingersEachKeepTheirWidget)
{
    Show(
        R"({"name": "Stick", "Rect": {"at": "left", "size": 200}}, {"name": "Fire", "Rect": {"at": "right", "size": 100}, "Button": {}},
            {"name": "Jump", "Rect": {"size": 100}})");
    const std::string& stick = Named("Stick").AddComponent<DragRecorder>().Events;
    const std::string& jump = EventsOf("Jump");

    const int thumb = fingers.Down("Stick");
    const int trigger = fingers.Down("Fire");
    // The thumb slides onto Jump but still belongs to the stick, so Jump hears only the third
    // finger.
    fingers.Move(thumb, "Jump");
    const int third = fingers.Down("Jump");
    EXPECT_EQ(input.Touches().size(), 3u);
    fingers.Up(third);
    fingers.Up(thumb);

    // A press that turned into a drag ends without a click, and "up" comes before "end".
    EXPECT_EQ(stick, "down begin drag up end ");
    EXPECT_EQ(jump, "down up click ");
    EXPECT_TRUE(The<Button>("Fire").IsHeld());
    fingers.Up(trigger);
    EXPECT_EQ(The<Button>("Fire").CurrentTint(), Tints().Normal);
}

TEST_F(PointerTest, AWidgetHiddenWhileHeldIsReleasedWithoutAClick)
{
    Show(R"({"name": "Hud", "CanvasGroup": {}, "children": [{"name": "Fire"}]})");
    std::string& events = EventsOf("Fire");
    // Switching the object off and hiding its group take different routes, but both must end the
    // press.
    const std::function<void(bool)> ways[] = {[&](bool shown) { Named("Hud").SetActive(shown); },
                                              [&](bool shown) { The<CanvasGroup>("Hud").SetShown(shown); }};
    for (const auto& setShown : ways)
    {
        const int finger = fingers.Down("Fire");
        setShown(false);
        RunFrames(1);
        // Shown again before the finger lifts, so the lift happens over a visible Fire and still
        // must not click it.
        setShown(true);
        fingers.Up(finger);
        EXPECT_EQ(std::exchange(events, {}), "down up ");
    }
}

TEST_F(PointerTest, FingersRefuseWhatAPlayerCouldNotPress)
{
    // Fade is a plain image on a higher canvas. It takes no presses, so the tap on Play still gets
    // through. Lost sits at 640 + 900 = 1540, beyond a screen 1280 wide.
    Instantiate(R"({"Canvas": {"order": 1}, "children": ["Ui/Theme/Window", {"name": "Fade", "Image": {}}]})");
    Show(
        R"({"name": "Play", "Rect": {"size": 100}, "Button": {}}, {"name": "Lost", "Rect": {"size": 100, "pos": [900, 0]}, "Button": {}})");
    int clicks = 0;
    The<Button>("Play").OnClick += {this, [&] { ++clicks; }};

    EXPECT_THROW(fingers.Tap("Lost"), std::runtime_error);
    EXPECT_THROW(fingers.Tap("Window/Close"), std::runtime_error);
    fingers.Tap("Play");
    EXPECT_EQ(clicks, 1);

    // A disabled button can still be tapped without an exception, but it reports no click. That
    // differs from a covered one, which the finger refuses.
    The<Button>("Play").SetInteractable(false);
    fingers.Tap("Play");
    EXPECT_EQ(clicks, 1);

    The<CanvasGroup>("Window").SetShown(true);
    EXPECT_THROW(fingers.Tap("Play"), std::runtime_error);
    EXPECT_TRUE(fingers.CanPress("Window/Close"));
}

TEST_F(PointerTest, ACanvasInTheWorldTakesPressesFromItsFront)
{
    Instantiate(R"({"children": [{"Camera": {}, "position": [0, 1, 0]},
        {"name": "Shop", "position": [1, 1, 4], "rotation": [0, 30, 0], "scale": 0.005, "Canvas": {"world": true}, "Rect": {"size": [600, 400]},
         "children": [{"name": "Buy", "Rect": {"at": "top-right", "size": 80}}]}]})");
    std::string& events = EventsOf("Buy");
    const Vector2 buy = fingers.PositionOf("Buy");
    // Right of and above the middle of the screen, as the camera should see it.
    EXPECT_GT(buy.x, 900);
    EXPECT_GT(buy.y, 450);

    // Just misses the button to its right; a hit would add a second set of words below.
    fingers.Tap(buy + Vector2(60, 0));
    fingers.Tap("Buy");
    EXPECT_EQ(events, "down up click ");
    // Half a turn from 30 degrees shows the camera the back of the canvas, which takes no presses.
    Named("Shop").SetEulerAngles({0, 210, 0});
    EXPECT_FALSE(fingers.CanPress("Buy"));
}

TEST_F(PointerTest, ADoubleTapWithinOneFrameIsSpreadOverFour)
{
    // All four phases arrive before any frame has run. One is handed out per frame, so no press is
    // lost, and the second "began" raises the tap count to 2.
    for (const auto phase : {ETouchPhase::Began, ETouchPhase::Ended, ETouchPhase::Began, ETouchPhase::Ended})
        input.PushTouch(0, phase, {100, 100});
    for (const auto& [phase, taps] :
         {std::pair(ETouchPhase::Began, 1), {ETouchPhase::Ended, 1}, {ETouchPhase::Began, 2}, {ETouchPhase::Ended, 2}})
    {
        RunFrames(1);
        ASSERT_EQ(input.Touches().size(), 1u);
        EXPECT_EQ(input.Touches()[0].Phase, phase);
        EXPECT_EQ(input.Touches()[0].TapCount, taps);
    }

    // The pause is long enough to break the series, so the next touch counts from 1 again.
    RunSeconds(1);
    const int finger = fingers.Down(Vector2(100, 100));
    RunFrames(2);
    fingers.MoveBy(finger, {3, 0});
    EXPECT_EQ(input.Touches()[0].TapCount, 1);
    EXPECT_NEAR(input.Touches()[0].TimeSinceChange, 3 * FrameTime, 1e-4f);
}

TEST_F(PointerTest, TheImmediateGuiTakesTheTouchesOnItsWindows)
{
    Show(R"({"name": "Beneath"})");
    const std::string& beneath = EventsOf("Beneath");
    // Counts frames in which the button reports a press, since the GUI code runs anew every frame.
    int presses = 0;
    engine.Get<ImmediateGui>().OnGui += {this, [&] {
                                             ImGui::SetNextWindowPos({0, 0});
                                             ImGui::SetNextWindowSize({200, 100});
                                             ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoDecoration);
                                             presses += ImGui::Button("☣", {150, 60}) ? 1 : 0;
                                             ImGui::End();
                                         }};
    // The immediate GUI tests the pointer against windows known from earlier frames, so the panel
    // has to exist before the tap.
    RunFrames(2);

    // The GUI counts y from the top, so 660 is 60 below the upper edge. The button is only 150
    // wide yet is hit at x 200: a GUI unit is larger than a screen unit.
    fingers.Tap(Vector2(200, 660));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(beneath, "");
    fingers.Tap(Vector2(400, 660));
    EXPECT_EQ(beneath, "down up click ");
}

} // namespace
} // namespace vexmoor::ui
