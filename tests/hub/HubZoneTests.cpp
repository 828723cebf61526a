/*
 * Walks the avatar into zones of the camp and checks what each one starts: a match, or a dialogue
 * that is answered to its end. WalkTowards turns, pushes the stick and stops on a condition, and
 * the window state and camera type then show the outcome.
 */
#include "engine/ui/Button.h"
#include "support/game/HubTest.h"

namespace vexmoor
{
namespace
{

using HubZoneTest = HubTest;

TEST_F(HubZoneTest, WalkingIntoTheDeathmatchZoneStartsADeathmatch)
{
    GameClient& anna = Arrive();
    EXPECT_TRUE(WalkTowards(anna, DeathmatchZone, [&] { return !anna.IsIn(ESceneType::Base); }));
    // Leaving the hub and reaching the game are awaited separately, since the walk ends as soon as
    // the hub is left.
    EXPECT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Game); }, 30));
}

TEST_F(HubZoneTest, TheRankZoneOpensADialogueWhoseLastAnswerWalksBackOut)
{
    GameClient& anna = Arrive();
    ASSERT_TRUE(
        WalkTowards(anna, RankZone, [&] { return WindowsOf(anna).CurrentState() == EBaseWindowType::Dialogues; }));
    EXPECT_EQ(anna.Get<ICameraControllerSwitcher>().CurrentType(), ECameraControllerType::Dialogues);
    EXPECT_FALSE(anna.Touch().IsShown("HUD/WeaponSelector"));

    // The camera arrives, the line is typed out, then its answers one after the other.
    const auto answer = [&](const char* button) {
        const std::string path = std::string("Dialogue/Box/Choices/") + button;
        ASSERT_TRUE(RunUntil([&] { return anna.Touch().CanPress(path); }, 10)) << path;
        anna.Touch().Tap(path);
        EXPECT_EQ(anna.ClicksSounding(), 1) << path;
    };
    answer("First");
    // The lines reuse the same button names, so a First that cannot be pressed shows that the old
    // answers are gone.
    EXPECT_FALSE(anna.Touch().CanPress("Dialogue/Box/Choices/First")) << "The next line is being typed.";
    answer("Second");
    anna.SaveScreenshot("hub-dialogue");
    answer("First");
    EXPECT_EQ(WindowsOf(anna).CurrentState(), EBaseWindowType::MainMenu);
    EXPECT_EQ(anna.Get<ICameraControllerSwitcher>().CurrentType(), ECameraControllerType::ThirdPerson);
    EXPECT_TRUE(anna.Touch().IsShown("HUD/WeaponSelector"));

    // Leaving the zone after the dialogue has ended leaves the menu alone.
    ASSERT_TRUE(WalkTowards(anna, {0, 0, 0}, [&] { return Distance(AvatarPosition(anna), RankZone) > 6; }));
    EXPECT_EQ(WindowsOf(anna).CurrentState(), EBaseWindowType::MainMenu);
}

} // namespace
} // namespace vexmoor
