/*
 * Drives the ready-made widgets of the theme's sampler as a player would and checks what they
 * report. Tests on sliders, fields and lists collect callbacks or pointer words and compare them
 * after a series of inputs. Those on fades and animations run a set number of frames and compare
 * alpha, colour and scale.
 */
#include "UiTest.h"
#include "engine/ui/Animations.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace vexmoor::ui
{
namespace
{

class WidgetTest : public UiTest
{
protected:
    WidgetTest() { Instantiate(R"({"extends": "Ui/Sampler"})"); }
};

TEST_F(WidgetTest, SliderNotifiesUnlessSetSilently)
{
    auto& slider = The<Slider>("Slider");
    std::vector<float> heard;
    int releases = 0;
    slider.OnValueChanged += {this, [&](float value) { heard.push_back(value); }};
    slider.OnReleased += {this, [&] { ++releases; }};

    // Only real changes are heard. The new range, the silent set and the repeated 2 add nothing;
    // -7 is cut to 1, pressing the middle gives 3, and dragging past the right end gives 5.
    slider.SetRange(1, 5);
    slider.SetValueSilently(2);
    slider.SetValue(2);
    slider.SetValue(-7);
    fingers.Drag(slider, Vector2(1270, 10), 1);

    EXPECT_EQ(heard, (std::vector<float>{1, 3, 5}));
    EXPECT_EQ(releases, 1);
    EXPECT_NEAR(fingers.PositionOf("Handle").x, The<Rect>("Track").ScreenBox().Max().x, 0.01f);
}

TEST_F(WidgetTest, InputFieldEditsByCharacterAndEndsOnce)
{
    auto& field = The<InputField>("Input");
    std::vector<std::string> ended;
    field.OnEndEdit += {this, [&](const std::string& text) { ended.push_back(text); }};

    // These letters take two bytes each in UTF-8, so the caret and Backspace must step over whole
    // characters.
    fingers.Type(field, "Ёжик");
    fingers.Tap(field);
    fingers.PressKey("Left");
    fingers.PressKey("Backspace");
    // The line break is dropped and the letter goes in at the caret, before the last one.
    input.PushText("\nю");
    RunFrames(1);
    fingers.Tap("Toggle");
    // The tap on the toggle has already ended the edit, so this call must report nothing more.
    field.EndEdit();
    // The field keeps 32 of the 40 characters. Hiding the window while the field has focus ends
    // the edit too, which reports the same text again.
    fingers.Type(field, std::string(40, 'x'));
    field.Focus();
    The<Fader>("Window").Hide();
    RunFrames(1);

    EXPECT_EQ(ended, (std::vector<std::string>{"Ёжик", "Ёжюк", std::string(32, 'x'), std::string(32, 'x')}));
    EXPECT_FALSE(The<Toggle>("Toggle").IsOn());
}

TEST_F(WidgetTest, DraggingAListScrollsItToItsEndsAndClicksNothing)
{
    const std::string& take = EventsOf("First/Take");
    const Box view = The<Rect>("ScrollList").ScreenBox();
    EXPECT_FALSE(fingers.CanPress("Last/Take"));

    fingers.Drag("First/Take", fingers.PositionOf("First/Take") + Vector2(0, 60), 2);
    EXPECT_EQ(take, "down up ");
    // Time for the list to coast on after the finger has left it.
    RunSeconds(2);
    EXPECT_NEAR(The<Rect>("Last").ScreenBox().Min.y, view.Min.y, 0.01f) << "it coasts, and stops at the end";

    fingers.ScrollTo("First/Take");
    EXPECT_TRUE(fingers.CanPress("First/Take"));
    // The wheel turns whatever lies under the mouse, so the mouse is put over the list first. A
    // turn of 20 is more than enough, which shows that scrolling stops at the top.
    input.PushMouseMove(view.Center(), {});
    input.PushWheel(20);
    RunFrames(1);
    EXPECT_NEAR(The<Rect>("First").ScreenBox().Max().y, view.Max().y, 0.01f);
}

TEST_F(WidgetTest, FadesTakeTheirTime)
{
    Show(R"({"name": "Page", "CanvasGroup": {"alpha": 0.8}, "Fader": {}, "Image": {}})");
    // A fader that was never asked to act must leave the alpha of 0.8 alone.
    RunFrames(3);
    EXPECT_EQ(The<CanvasGroup>("Page").Alpha(), 0.8f);

    The<Fader>("Page").Hide();
    The<Image>("Page").CrossFadeAlpha(0, 1);
    // Presses pass through at once, before the fade has visibly begun.
    EXPECT_FALSE(The<CanvasGroup>("Page").BlocksPresses());
    RunFrames(1);
    EXPECT_NEAR(The<CanvasGroup>("Page").Alpha(), 0.3f, 1e-4f);
    // With the frame before, 15 have run: half of the one-second fade. The image's alpha is
    // separate from the group's, which fell by 0.5 in a single frame.
    RunFrames(14);
    EXPECT_NEAR(The<Image>("Page").Alpha(), 0.5f, 1e-4f);
}

TEST_F(WidgetTest, StoppedAnimationsPutBackWhatTheyChanged)
{
    // Scale and colours differ from plain defaults, so an animation that reset to defaults instead
    // of the earlier values would fail.
    Show(R"({"name": "Battle", "scale": 2, "Image": {"color": "blue"},
             "AlphaAnimation": {}, "OscillationAnimation": {}, "ColorAnimation": {"color": "red"}})");
    const auto look = [&] {
        return std::tuple(The<Image>("Battle").GetColor(), The<Image>("Battle").Alpha(),
                          Named("Battle").LocalScale().x);
    };
    const auto atRest = look();
    for (LoopingAnimation* animation : Named("Battle").GetComponentsInChildren<LoopingAnimation>())
    {
        animation->Play();
        RunSeconds(1.4f);
        EXPECT_NE(look(), atRest);
        animation->Stop();
        // Exact equality is meant: the saved values must come back, not ones computed in reverse.
        // The next animation also starts from this state.
        EXPECT_EQ(look(), atRest);
    }
}

} // namespace
} // namespace vexmoor::ui
