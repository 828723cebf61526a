/*
 * Feeds pointer events straight to the showcase's input view and checks the hops, shots and turns
 * that come of them. The view is bound to a controller that counts what it asks for, while the
 * turning and hopping are read from the model itself. Fixed screen areas replace the real layout,
 * so that a point plainly belongs to the figure, to the trigger or to neither.
 */
#include "frame/common/UiUtility.h"
#include "hub/showcase/LobbyAvatarInput.h"
#include "support/EngineTest.h"

namespace vexmoor
{
namespace
{

constexpr float Cooldown = 0.1f;
// Both points must stay inside the boxes of FixedAreas: 50 lies between 0 and 100, and 250 between
// 200 and 300.
constexpr Vector2 OnFigure{50, 50};
constexpr Vector2 OnTrigger{250, 50};

/// The figure's area on the left of the screen, the trigger's beside it.
class FixedAreas final : public IUiUtility
{
public:
    ui::Box GetScreenCoordinates(const ui::Rect& area) const override
    {
        return area.Object().Name() == "Figure" ? ui::Box{{0, 0}, {100, 100}} : ui::Box{{200, 0}, {100, 100}};
    }
};

/// Stands in for the showcase's logic: shows one model, and counts the hops and shots that the view asks for.
class CountingShowcase final : public ISkinAvatarInputController
{
public:
    void SetCurrentSkinModelData(const SkinModelData& data) override
    {
        _binder.InvokeEvent(ESkinAvatarInputLogicUnit::SetCurrentSkinModel, data.ModelObject);
        _binder.InvokeEvent(ESkinAvatarInputLogicUnit::SetCurrentSkinWeaponCooldown, data.WeaponCooldown);
    }

    int Jumps = 0;
    int Shots = 0;

private:
    void BinderInitialize() override
    {
        _binder.AddListenerObject(ESkinAvatarInputLogicUnit::JumpFromView, [this] { ++Jumps; });
        _binder.AddListenerObject(ESkinAvatarInputLogicUnit::ShotFromView, [this] { ++Shots; });
    }
};

class ShowcaseInputTest : public EngineTest
{
protected:
    ShowcaseInputTest()
    {
        GameObject& screen = Instantiate(R"({"Canvas": {}, "children": [
            {"name": "Input", "Rect": {}, "LobbyAvatarInputView": {"areaForRotationAndJump": "Figure", "areaForShot": "Trigger"},
             "children": [{"name": "Figure", "Rect": {}}, {"name": "Trigger", "Rect": {}}]}]})");
        view = &screen.Find("Input")->RequireComponent<LobbyAvatarInputView>();
        view->SetUiUtility(areas);
        BinderExtension::Bind(showcase, *view);
        // Comes after the binding, because the model and the cooldown reach the view as events
        // through it.
        showcase.SetCurrentSkinModelData({.ModelObject = model, .WeaponCooldown = Cooldown});
    }

    // Signed, so that a turn to the left of 30 degrees reads as -30 and not as 330.
    float Yaw() const { return DeltaAngle(0, model.LocalEulerAngles().y); }
    void Tap(Vector2 at)
    {
        view->OnPointerDown({.Position = at});
        view->OnPointerUp({.Position = at});
    }
    void Drag(float pixels)
    {
        view->OnPointerDown({.Position = OnFigure});
        view->OnBeginDrag({.Position = OnFigure});
        view->OnDrag({.Position = OnFigure + Vector2(pixels, 0), .Delta = {pixels, 0}});
        view->OnPointerUp({.Position = OnFigure});
        view->OnEndDrag({.Position = OnFigure});
    }

    FixedAreas areas;
    CountingShowcase showcase;
    GameObject& model = Instantiate(R"({"name": "Model"})");
    LobbyAvatarInputView* view = nullptr;
};

TEST_F(ShowcaseInputTest, HoldingTheTriggerFiresOnceACooldownAndAQuickSecondPressFiresNothingExtra)
{
    view->OnPointerDown({.Position = OnTrigger});
    EXPECT_EQ(showcase.Shots, 1);
    RunSeconds(1);
    // One shot on the press and ten more in a second at a cooldown of 0.1 make 11; the tolerance
    // allows for one shot at the edge.
    EXPECT_NEAR(showcase.Shots, 11, 1);
    view->OnPointerUp({.Position = OnTrigger});
    const int held = showcase.Shots;

    view->OnPointerDown({.Position = OnTrigger});
    // This press falls within the cooldown of the last shot, so letting go and pressing again does
    // not fire faster.
    EXPECT_EQ(showcase.Shots, held);
    view->OnPointerUp({.Position = OnTrigger});
    RunSeconds(2 * Cooldown);
    view->OnPointerDown({.Position = OnTrigger});
    EXPECT_EQ(showcase.Shots, held + 1);
    view->OnPointerUp({.Position = OnTrigger});
    EXPECT_EQ(showcase.Jumps, 0);
}

TEST_F(ShowcaseInputTest, ATapOnTheFigureHopsOnceASecondAndADragTurnsItWithoutAHop)
{
    Tap(OnFigure);
    EXPECT_EQ(showcase.Jumps, 1);
    RunSeconds(LobbyAvatarInputView::JumpHalfTime);
    EXPECT_NEAR(model.Position().y, LobbyAvatarInputView::JumpUpperPositionCoefficient, 0.05f);
    Tap(OnFigure);
    // The second tap comes at the top of the hop and is ignored.
    EXPECT_EQ(showcase.Jumps, 1);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(model.Position().y, 0);
    RunSeconds(0.4f);
    Tap(OnFigure);
    EXPECT_EQ(showcase.Jumps, 2);
    RunSeconds(1);

    // The release that ends a drag comes while the drag still runs.
    Drag(60);
    EXPECT_EQ(showcase.Jumps, 2);
    // Half a degree a pixel, against the drag: 60 pixels to the right give -30.
    EXPECT_NEAR(Yaw(), -30, 0.5f);
    RunSeconds(3);
    EXPECT_NEAR(Yaw(), 0, LobbyAvatarInputView::MinDeltaToStopRotation);
    EXPECT_EQ(showcase.Shots, 0);
}

TEST_F(ShowcaseInputTest, LeftAloneItTurnsAwayFiresABurstAndTurnsBackAndATouchStartsTheWaitAgain)
{
    RunSeconds(4);
    // Outside both areas, yet it restarts the wait: eight seconds pass in all without a shot.
    Tap({500, 500});
    RunSeconds(4);
    EXPECT_EQ(showcase.Shots, 0);
    EXPECT_NEAR(Yaw(), 0, 0.01f);

    float widest = 0;
    EXPECT_TRUE(RunUntil([&] {
        // Sampled while waiting, since the figure turns before it fires and the wait ends at the
        // first shot.
        widest = std::max(widest, std::abs(Yaw()));
        return showcase.Shots > 0;
    }));
    EXPECT_GT(widest, 0);
    EXPECT_LE(widest, 120);
    RunSeconds(6 * Cooldown);
    // The shot that ended the wait, and then the burst's count on top of it.
    EXPECT_EQ(showcase.Shots, 1 + LobbyAvatarInputView::IdleShotsCount);
    RunSeconds(2);
    // Two more seconds add no shot, so the burst has ended and the figure has time to turn back.
    EXPECT_EQ(showcase.Shots, 1 + LobbyAvatarInputView::IdleShotsCount);
    EXPECT_NEAR(Yaw(), 0, LobbyAvatarInputView::MinDeltaToStopRotation);
}

} // namespace
} // namespace vexmoor
