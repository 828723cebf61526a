// The engine's parts at work together, in tests/fixtures/Scenes/Proving.json.

#include "engine/animation/Animator.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/Fingers.h"

#include <cstdlib>
#include <filesystem>

namespace vexmoor
{
namespace
{

/// The scene's little game: the button fires the soldier's gun and the stick runs him on the spot.
class ProvingView final : public Component
{
public:
    // Counts the calls of Shoot; the tests read it to learn whether a press got through.
    int Shots = 0;

private:
    void OnStart() override
    {
        _soldier = GetEngine().FindObject("Soldier")->GetComponent<Animator>();
        _gun = GetEngine().FindObject("AK47");
        // The hands are placed in the animator's IK pass, on top of the pose that the animation
        // gives.
        _soldier->OnIkPass += {this, &ProvingView::HoldGun};
        Object().Find("Shoot")->RequireComponent<ui::Button>().OnClick += {this, &ProvingView::Shoot};
        GetEngine().Get<Input>().RegisterAxis("Vertical");
    }

    void OnUpdate(float /*deltaTime*/) override
    {
        // Scales the axis to the animator's speed parameter: a stick pushed fully forward, 1,
        // gives 3.
        _soldier->SetFloat("Speed (VelY)", 3 * GetEngine().Get<Input>().Axis("Vertical"));
    }

    void HoldGun(IkGoals& goals)
    {
        // The points are read from the gun at each pass, so the hands follow it when the shot's
        // animation moves it.
        goals.LeftHand = {1, _gun->Find("LeftHandPoint")->Position()};
        goals.RightHand = {1, _gun->Find("RightHandPoint")->Position()};
    }

    void Shoot()
    {
        _gun->RequireComponent<Animator>().SetTrigger("Shoot");
        // The count is raised before it is turned into text, so the label and Shots agree.
        Object().Find("Shots")->RequireComponent<ui::Text>().SetText(std::to_string(++Shots));
    }

    Handle<Animator> _soldier;
    Handle<GameObject> _gun;
};
VX_COMPONENT(ProvingView);

class ProvingSceneTest : public EngineTest
{
protected:
    void Load()
    {
        engine.Scenes().LoadNow("Proving");
        // Lets the scene start and its animation settle before a test looks at it.
        RunSeconds(1);
    }

    int Shots() { return engine.RequireComponent<ProvingView>().Shots; }

    /// How many pixels differ when the object is switched off.
    int PixelsOf(std::string_view name)
    {
        GameObject& object = *engine.FindObject(name);
        const Bitmap with = engine.Get<Graphics>().Screenshot();
        // No time runs between the two pictures, so a moving soldier or fire adds no difference of
        // its own.
        object.SetActive(false);
        const Bitmap without = engine.Get<Graphics>().Screenshot();
        object.SetActive(true);
        // The object gets a second to come back, so the next name is measured against the full
        // scene.
        RunSeconds(1);
        int count = 0;
        for (size_t i = 0; i < with.Pixels.size(); ++i)
            count += with.Pixels[i] != without.Pixels[i] ? 1 : 0;
        return count;
    }
};

TEST_F(ProvingSceneTest, EverythingInItShowsAndTheSoldierHoldsHisGun)
{
    Load();
    engine.Get<Graphics>().Screenshot().SavePng(ProgramFolder() / "screenshots" / "Proving.png");
    EXPECT_NEAR(engine.FindObject("Soldier")->Position().y, 0, 0.05f);
    // The hand's place comes from HoldGun, so this fails if the IK goals are not applied.
    EXPECT_THAT(engine.FindObject("LeftHand")->Position(), Near(engine.FindObject("LeftHandPoint")->Position(), 0.01f));
    for (const char* name : {"Ground", "House", "Body", "Gun", "Fire", "Russian", "Shoot"})
        EXPECT_GT(PixelsOf(name), 500) << name;

    Fingers(engine).Tap("Shoot");
    EXPECT_EQ(Shots(), 1);
    EXPECT_THAT(LayoutFaults(engine), testing::IsEmpty());
}

TEST_F(ProvingSceneTest, ARealWindowAnswersClicksAndKeys)
{
    // The test runs itself again on a display of its own.
    if (!std::getenv("VEXMOOR_OWN_DISPLAY"))
    {
        // VEXMOOR_OWN_DISPLAY keeps the child from starting another child. The GoogleTest
        // variables are removed so that it neither writes over the parent's report nor skips the
        // test as belonging to another shard. Without WAYLAND_DISPLAY and SDL_VIDEODRIVER, SDL is
        // free to choose the virtual X display.
        const std::string command = fmt::format(
            "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u GTEST_OUTPUT -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX "
            "VEXMOOR_OWN_DISPLAY=1 xvfb-run -a -s '-screen 0 1280x720x24' '{}' --gtest_filter='*.{}'",
            std::filesystem::read_symlink("/proc/self/exe").string(),
            testing::UnitTest::GetInstance()->current_test_info()->name());
        // The child's exit status is the whole result; the steps after this block run in the
        // child.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return;
    }
    const auto send = [](const std::string& events) { return std::system(("xdotool " + events).c_str()) == 0; };
    engine.Get<Window>().Open();
    Load();

    const glm::ivec2 button(Fingers(engine).PositionOf("Shoot"));
    // The engine counts y upwards and X downwards, so a button at y = 100 is clicked at 720 - 100
    // = 620. That relies on the window filling the 1280x720 display.
    ASSERT_TRUE(send(fmt::format("mousemove {} {} click 1", button.x, 720 - button.y)));
    // The click travels through the X server and arrives some frames later, so the test runs until
    // it shows.
    EXPECT_TRUE(RunUntil([&] { return Shots() == 1; }));

    // Space presses the button as well, without the pointer moving.
    ASSERT_TRUE(send("key space"));
    EXPECT_TRUE(RunUntil([&] { return Shots() == 2; }));

    // The key is held down, as the axis must stay pushed while the run lifts the foot above 0.4.
    ASSERT_TRUE(send("keydown w"));
    EXPECT_TRUE(RunUntil([&] { return engine.FindObject("RightFoot")->Position().y > 0.4f; }));
}

} // namespace
} // namespace vexmoor
