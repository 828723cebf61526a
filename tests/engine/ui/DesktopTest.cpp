/*
 * Exercises desktop play, where keys and a captured mouse stand in for fingers on the on-screen
 * controls. The fixture builds one canvas with a stick, an aim control, a fire button, an input
 * field and a window, and registers the axes that the tests read. The tests send input through the
 * fingers helper or push it in directly, run frames so that it takes effect, then check axes,
 * mouse capture or the event words recorded on a button.
 */
#include "UiTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DesktopBindings.h"
#include "engine/ui/InputField.h"

namespace vexmoor::ui
{
namespace
{

class DesktopTest : public UiTest
{
protected:
    DesktopTest()
    {
        Show(R"({"name": "Stick", "Rect": {"at": "fill-left", "size": 400}, "CanvasGroup": {}, "KeyStick": {}},
                {"name": "Aim", "MouseLook": {"scale": 2}},
                {"name": "Fire", "extends": "Ui/Theme/HudButton", "with": {"keys": ["MouseLeft", "F"]}, "Rect": {"at": "right"}, "CanvasGroup": {}},
                {"extends": "Ui/Theme/Input", "Rect": {"at": "top"}}, "Ui/Theme/Window")");
        for (const char* axis : {"Horizontal", "Vertical", "Mouse X"})
            input.RegisterAxis(axis);
    }

    // Lies clear of the stick, whose strip takes the left 400 units, so a click here reaches no
    // control.
    static constexpr Vector2 World{700, 200};
};

TEST_F(DesktopTest, KeysWorkOnlyWhatAFingerCould)
{
    std::string& fire = EventsOf("Fire");
    // Takes the recorded words and empties the string, so each press is judged alone. A key clicks
    // while it goes down, before "up"; a finger clicks after it.
    const auto pressFire = [&] {
        fingers.PressKey("F");
        return std::exchange(fire, {});
    };
    EXPECT_EQ(pressFire(), "down click up ");

    The<InputField>("Input").Focus();
    EXPECT_EQ(pressFire(), "");
    The<InputField>("Input").EndEdit();
    The<CanvasGroup>("Window").SetShown(true);
    EXPECT_EQ(pressFire(), "");
    The<CanvasGroup>("Window").SetShown(false);
    The<CanvasGroup>("Fire").SetShown(false);
    EXPECT_EQ(pressFire(), "");
}

TEST_F(DesktopTest, AKeyOfTwoShownControlsPressesTheOneOnTheHigherCanvas)
{
    std::string& fire = EventsOf("Fire");
    Instantiate(R"({"Canvas": {"order": 5}, "children": [
        {"name": "Take", "extends": "Ui/Theme/Button", "Rect": {"at": "top-left", "size": [200, 60]}, "KeyBinding": {"keys": ["F"]}}]})");
    std::string& take = EventsOf("Take");
    fingers.PressKey("F");
    EXPECT_EQ(take, "down click up ");
    EXPECT_EQ(fire, "");
}

TEST_F(DesktopTest, KeysFeedTheStickWhileItIsShown)
{
    // Two keys at right angles give a direction of length 1, not 1 on both axes: 1 / sqrt(2) =
    // 0.7071 on each.
    input.PushKey("W", true);
    input.PushKey("A", true);
    RunFrames(2);
    EXPECT_NEAR(input.Axis("Horizontal"), -0.7071f, 1e-4f);
    EXPECT_NEAR(input.Axis("Vertical"), 0.7071f, 1e-4f);

    // The stick must go on working when one of its axes is gone; an unregistered axis reads 0.
    input.UnregisterAxis("Vertical");
    RunFrames(1);
    EXPECT_EQ(input.Axis("Vertical"), 0);
    The<CanvasGroup>("Stick").SetShown(false);
    RunFrames(1);
    EXPECT_EQ(input.Axis("Horizontal"), 0);
}

TEST_F(DesktopTest, AClickOnTheWorldCapturesTheMouseToAimAndFire)
{
    std::string& fire = EventsOf("Fire");
    // Neither a touch on the world nor a mouse click on a control may capture the mouse. The click
    // on Fire leaves words behind, hence the clear.
    fingers.Tap(World);
    fingers.Click("Fire");
    EXPECT_FALSE(input.IsMouseCaptured());
    fire.clear();

    fingers.Click(World);
    ASSERT_TRUE(input.IsMouseCaptured());
    // Motion is multiplied by the scale of 2, so 5 becomes 10, and it counts for one frame only.
    input.PushMouseMove(World, {5, 0});
    input.PushMouseButton("MouseLeft", true);
    RunFrames(1);
    EXPECT_EQ(input.Axis("Mouse X"), 10);
    EXPECT_TRUE(input.Touches().empty());
    RunFrames(1);
    EXPECT_EQ(input.Axis("Mouse X"), 0);
    EXPECT_EQ(fire, "down click ");

    // The button is still held here, so losing the capture has to release Fire as well.
    fingers.PressKey("Escape");
    EXPECT_FALSE(input.IsMouseCaptured());
    EXPECT_EQ(fire, "down click up ");
}

TEST_F(DesktopTest, AltALockOrAWindowFreeTheMouseForAWhile)
{
    const std::function<void(bool)> reasons[] = {[&](bool on) { input.PushKey("Left Alt", on); },
                                                 [&](bool on) { The<MouseLook>("Aim").SetLocked(on); },
                                                 [&](bool on) { The<CanvasGroup>("Window").SetShown(on); }};
    // One click serves the whole loop: the capture must come back by itself when each reason ends.
    fingers.Click(World);
    for (const auto& set : reasons)
        for (const bool on : {true, false})
        {
            set(on);
            RunFrames(1);
            EXPECT_EQ(input.IsMouseCaptured(), !on);
        }

    // A window standing in the world is clicked once the aim has gone, not while the mouse aims past it.
    Instantiate(R"({"Canvas": {"world": true}, "Rect": {"size": [400, 300]}, "children": ["Ui/Theme/Window"]})")
        .GetComponentInChildren<CanvasGroup>()
        ->SetShown(true);
    RunFrames(1);
    EXPECT_TRUE(input.IsMouseCaptured());
}

} // namespace
} // namespace vexmoor::ui
