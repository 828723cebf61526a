/*
 * Drives the battle controls with simulated fingers, keys and mouse, and checks the move, aim and
 * button events that come out. The fixture subscribes to both axes and to all button events before
 * a test begins, and the tests read the three records it fills. A held button reports once a
 * frame, so counts depend on the frames run, and a test clears the records once its fingers are in
 * place. Axis values differ in kind: the stick gives a state, the aim gives steps to add up.
 */
#include "characters/input/CustomButton.h"
#include "engine/input/Input.h"
#include "hud/HudTest.h"

namespace vexmoor
{

namespace
{

using enum EInputEvents;

class ControlsTest : public HudTest
{
protected:
    ControlsTest()
    {
        elements.SetWeaponButtonsState(true);
        elements.SetElementState(EHudControllerElement::FistAttackButton, false);
        // The stick reports where it stands, so the last value replaces the one before. The aim
        // reports steps, which are summed to the whole turn.
        controls.SubscribeAxis(MoveAxis, {this, [this](Vector2 value) { move = value; }});
        controls.SubscribeAxis(AimAxis, {this, [this](Vector2 value) { turned += value; }});
        // The button is copied into each callback, so all of them can count in one map under their
        // own key.
        for (const auto& member : EnumMembers<EInputEvents>)
            controls.SubscribeButtons(member.Value, {this, [this, button = member.Value] { ++presses[button]; }});
    }

    void DoubleTap(const Fingers::Target& target)
    {
        fingers.Tap(target);
        fingers.Tap(target);
        // The pause keeps a later tap from being paired with this one.
        RunSeconds(1);
    }

    static constexpr Vector2 OnStick{220, 200};
    static constexpr Vector2 InAimZone{760, 420};

    Vector2 move{};
    Vector2 turned{};
    std::map<EInputEvents, int> presses;
};

TEST_F(ControlsTest, ThreeFingersMoveAimAndFireAtOnce)
{
    const int left = fingers.Down(OnStick);
    const int right = fingers.Down(InAimZone);
    const int trigger = fingers.Down("ShotButton");
    // Counting starts with all three fingers down. The moves below take 1, 2 and 1 frames, and the
    // held trigger fires in each, which makes 4.
    presses.clear();
    fingers.MoveBy(left, {250, 0});
    fingers.MoveBy(right, {100, -50}, 2);
    fingers.MoveBy(trigger, {30, 0});
    // The stick is full at 100 pixels, so a pull of 250 is held at 1. The aim turns by 0.3 of the
    // pixels here: 100 and -50 give 30 and -15. The trigger finger's 30 pixels would add another 9
    // if they counted.
    EXPECT_EQ(move, Vector2(1, 0));
    EXPECT_LT(Distance(turned, {30, -15}), 0.001f) << "only the first finger in the zone aims";
    EXPECT_EQ(presses[ShotButton], 4);

    fingers.Up(left);
    EXPECT_EQ(move, Vector2());
}

TEST_F(ControlsTest, NothingStaysHeldWhenTheControlsGoAway)
{
    // Four ways to lose the controls under a finger: the root is switched off, the elements are
    // hidden, the application loses focus, or the game is paused and resumed.
    const std::function<void()> interruptions[] = {
        [&] { elements.DeactivateHudRoot(); },
        [&] { elements.HideAllElements(); },
        [&] { engine.Get<Input>().PushFocusLost(); },
        [&] {
            engine.SetPaused(true);
            engine.SetPaused(false);
        },
    };
    for (const auto& interrupt : interruptions)
    {
        const int left = fingers.Down(OnStick);
        const int trigger = fingers.Down("ShotButton");
        fingers.MoveBy(left, {0, 60});
        interrupt();
        RunFrames(2);
        // The controls are shown again while both fingers are still down. Without this, silence
        // would prove nothing, since hidden controls give no events anyway.
        elements.ActivateHudRoot();
        elements.SetWeaponButtonsState(true);
        elements.SetElementState(EHudControllerElement::MoveStick, true);
        // Cleared after the return, so that shots from before the interruption do not count.
        presses.clear();
        RunFrames(2);
        EXPECT_EQ(move, Vector2());
        EXPECT_EQ(presses[ShotButton], 0);
        fingers.Up(left);
        fingers.Up(trigger);
    }
}

TEST_F(ControlsTest, AFireButtonGreyedOutUnderTheFingerWantsANewPress)
{
    auto& trigger = screen.Find("ShotButton")->RequireComponent<CustomButton>();
    const int finger = fingers.Down("ShotButton");
    RunFrames(2);
    EXPECT_GT(presses[ShotButton], 0);

    // The button is disabled and enabled again with the finger never lifted. The old press must
    // not come back to life; the new one further down fires as usual.
    trigger.SetInteractable(false);
    RunFrames(2);
    trigger.SetInteractable(true);
    presses.clear();
    RunFrames(2);
    EXPECT_EQ(presses[ShotButton], 0);

    fingers.Up(finger);
    fingers.Down("ShotButton");
    RunFrames(2);
    EXPECT_GT(presses[ShotButton], 0);
}

TEST_F(ControlsTest, ASecondFingerDoesNotTakeTheStick)
{
    const int thumb = fingers.Down(OnStick);
    fingers.MoveBy(thumb, {0, 50});
    // The second finger touches, moves and lifts. Had it taken the stick, the value would have
    // changed with it or dropped to zero; it stays at the thumb's 50 of 100 pixels.
    fingers.Drag(Vector2(350, 300), Vector2(300, 300));
    EXPECT_EQ(move, Vector2(0, 0.5f));
}

TEST_F(ControlsTest, ASlowFingerIsDamped)
{
    controls.SetSensetive(1);
    const int finger = fingers.Down(InAimZone);
    // The share that is kept depends on more than a fixed factor: 3 pixels turn the view by 1, 9
    // pixels the other way by 1.8, and 12 pass whole.
    for (const auto& [pixels, expected] : {std::pair(3.0f, 1.0f), {-9.0f, -1.8f}, {12.0f, 12.0f}})
    {
        // The finger rests between the moves, so each is judged as a movement of its own. The sum
        // is cleared after the rest, not before it.
        RunFrames(3);
        turned = {};
        fingers.MoveBy(finger, {pixels, 0});
        EXPECT_FLOAT_EQ(turned.x, expected);
    }
}

TEST_F(ControlsTest, ADragTurnsTheViewAsFarWhateverTheFramesItIsSpreadOver)
{
    controls.SetSensetive(1);
    for (const int frames : {1, 3, 12})
    {
        const int finger = fingers.Down(InAimZone);
        turned = {};
        // The same 120 by -60 pixels come in one step, in three of 40 by -20, or in twelve of 10
        // by -5, and the sum must be equal.
        fingers.MoveBy(finger, {120, -60}, frames);
        EXPECT_LT(Distance(turned, {120, -60}), 0.001f) << frames;
        fingers.Up(finger);
    }
}

TEST_F(ControlsTest, ASteadySlowDragTurnsTheViewAsFarAtAnyFrameRate)
{
    controls.SetSensetive(1);
    for (const int framesPerSecond : {8, 30, 60})
    {
        // These fingers step the engine with a frame length of their own. Spread over as many
        // frames as a second holds, the drag lasts one second at all three rates: 5 pixels a frame
        // at 8, about 0.67 at 60. Damping by pixels per frame alone would turn the slower steps
        // less.
        Fingers slow{engine, [&] { engine.RunFrame(1.0f / static_cast<float>(framesPerSecond)); }};
        const int finger = slow.Down(InAimZone);
        turned = {};
        // Forty pixels a second: a few pixels a frame, at eight frames a second too.
        slow.MoveBy(finger, {40, 0}, framesPerSecond);
        EXPECT_NEAR(turned.x, 40, 0.001f) << framesPerSecond << " frames a second";
        slow.Up(finger);
    }
}

TEST_F(ControlsTest, ADoubleTapRunsUntilTheNextTouchOnTheStick)
{
    // Two quick taps on another button start no run; they have to land on the stick.
    DoubleTap("ShotButtonForSniper");
    EXPECT_EQ(presses[MoveAreaDoubleTapStart], 0);
    DoubleTap(OnStick);
    EXPECT_EQ(presses[MoveAreaDoubleTapStart], 1);

    // A touch that nobody hears of must not use up the one that ends the run.
    controls.SetInputLockState(true);
    fingers.Tap(OnStick);
    controls.SetInputLockState(false);
    // The pause sets the ignored tap well apart from the next, which alone must end the run.
    RunSeconds(1);
    EXPECT_EQ(presses[MoveAreaDoubleTapFinish], 0);
    fingers.Tap(OnStick);
    EXPECT_EQ(presses[MoveAreaDoubleTapFinish], 1);
}

TEST_F(ControlsTest, TouchesOnAWindowReachNoControl)
{
    screen.Find("InventoryWindow/Inventory")->SetActive(true);
    fingers.Drag(InAimZone, InAimZone + 100.0f);
    DoubleTap(OnStick);
    EXPECT_EQ(turned, Vector2());
    // The map is empty just when no event came at all. Reading a count with brackets beforehand
    // would add a zero entry and spoil this check.
    EXPECT_TRUE(presses.empty());
}

TEST_F(ControlsTest, APhaseChangeInsideAPressAppliesFromTheNextOne)
{
    const Action<> count{this, [this] { ++presses[ExitButton]; }};
    controls.SubscribeButtons(JumpButton, {this, [&] {
                                               controls.UnSubscribeAll();
                                               controls.SubscribeButtons(JumpButton, count);
                                               controls.SubscribeButtons(JumpButton, count);
                                           }});
    // This callback stands behind the one that replaces all subscriptions, and must still run in
    // the press that is going on.
    controls.SubscribeButtons(JumpButton, {this, [this] { ++presses[TabButton]; }});
    fingers.Tap("JumpButton");
    fingers.Tap("JumpButton");
    // The first tap runs the old list to its end: the fixture's count, the replacement and the tab
    // count. The second finds the new list, where the same callback was subscribed twice but
    // counts once.
    EXPECT_EQ(presses, (std::map<EInputEvents, int>{{ExitButton, 1}, {JumpButton, 1}, {TabButton, 1}}));
}

TEST_F(ControlsTest, KeysAndMouseWorkTheShownControls)
{
    auto& devices = engine.Get<Input>();
    fingers.Click(InAimZone);
    RunFrames(1);
    ASSERT_TRUE(devices.IsMouseCaptured());
    for (const char* key : {"Space", "R", "V", "I", "E", "H", "MouseRight"})
        fingers.PressKey(key);
    // The maps must be equal in their keys too, so the click that captured the mouse must not have
    // fired a shot, and two of the seven inputs press nothing.
    EXPECT_EQ(presses,
              (std::map<EInputEvents, int>{
                  {JumpButton, 1}, {ReloadButton, 1}, {SwitchCameraButton, 1}, {InventoryButton, 1}, {AimButton, 1}}));

    elements.SetElementState(EHudControllerElement::InventoryButton, false);
    fingers.PressKey("I");
    EXPECT_EQ(presses[InventoryButton], 1) << "a key works only while its button is shown";

    devices.PushKey("W", true);
    devices.PushMouseButton("MouseLeft", true);
    devices.PushMouseMove({}, {100, 0});
    // The key and the mouse button stay down for three frames, which gives three shots. The single
    // mouse move of 100 turns the view by 15 and is not repeated in the later frames.
    RunFrames(3);
    EXPECT_EQ(move, Vector2(0, 1));
    EXPECT_FLOAT_EQ(turned.x, 15);
    EXPECT_EQ(presses[ShotButton], 3);

    // The lock frees the mouse and stops the fire although the button was never released.
    controls.SetInputLockState(true);
    RunFrames(2);
    EXPECT_FALSE(devices.IsMouseCaptured());
    EXPECT_EQ(presses[ShotButton], 3);
}

TEST_F(ControlsTest, TheKnobLeansTheWayTheKeysWalk)
{
    auto& devices = engine.Get<Input>();
    const auto& base = ui::Rect::Of(*screen.Find("MoveStick/Base"));
    const auto& knob = ui::Rect::Of(*screen.Find("MoveStick/Knob"));
    const Vector2 rest = knob.ScreenPosition();
    devices.PushKey("D", true);
    devices.PushKey("W", true);
    RunFrames(2);
    // Two keys at once lean the knob along the diagonal but no further than one would: 100 pixels
    // in all, about 70.7 on each axis.
    EXPECT_LT(Distance(knob.ScreenPosition(), base.ScreenPosition() + Normalized(Vector2(1, 1)) * 100.0f), 0.01f);

    controls.SetInputLockState(true);
    RunFrames(2);
    EXPECT_EQ(knob.ScreenPosition(), rest) << "keys that walk nobody, while a window holds the input, lean nothing";
    controls.SetInputLockState(false);
    // The keys were held all through the lock, so the knob leans again without a new key press.
    RunFrames(2);
    EXPECT_NE(knob.ScreenPosition(), rest);

    devices.PushKey("D", false);
    devices.PushKey("W", false);
    RunFrames(2);
    EXPECT_EQ(knob.ScreenPosition(), rest);

    const int thumb = fingers.Down(OnStick);
    fingers.MoveBy(thumb, {0, 50});
    // Two frames without a key pass here. The keys' return to rest must not pull the knob out from
    // under the thumb.
    RunFrames(2);
    EXPECT_LT(Distance(knob.ScreenPosition(), OnStick + Vector2(0, 50)), 0.01f) << "a finger keeps the knob it holds";
}

} // namespace

} // namespace vexmoor
