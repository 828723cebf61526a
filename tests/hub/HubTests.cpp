/*
 * Plays the hub as a user would, by touch, mouse and keys, and checks which window, camera and
 * controls follow. Apart from the intro test, the tests begin with Arrive, which leaves the client
 * in the main menu with the avatar under control. From there they steer conditions such as the
 * link, the pause state or the saved profile, let game time run, and read the result from the
 * window state machine, the services or the screen. Waits are bounded, so a condition that never
 * comes true fails the test instead of hanging it.
 */
#include "characters/input/IInputController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/Fingers.h"
#include "support/game/HubTest.h"

#include "contracts/hud/IHudController.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/profile/SharedData.h"
#include "hub/connection/NetworkUiBaseBuilder.h"
#include "hub/dialogues/Dialogues.h"
#include "hub/menu/BaseWindows.h"
#include "hub/start/IStartModeGameController.h"
#include "hub/windows/BaseWindowStates.h"
#include "network/connection/INetworkConnector.h"
#include "services/ads/IAds.h"
#include "services/translator/ITranslator.h"
#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using namespace std::chrono_literals;

TEST_F(HubTest, TheIntroHidesTheAvatarAndHandsItOverInTheMainMenu)
{
    // The client is added directly because Arrive would wait until the intro is over, and the
    // first checks need it still running.
    GameClient& anna = AddClientIn(ESceneType::Base);
    EXPECT_FALSE(anna.Touch().IsShown("HUD/MoveStick")) << "The HUD waits for the intro.";
    EXPECT_TRUE(anna.Touch().IsShown("MainMenu/Battle"));
    // The shops fly from the player's camera, which the intro makes only at its end.
    anna.Touch().Tap("MainMenu/Bank");
    EXPECT_EQ(WindowsOf(anna).CurrentState(), EBaseWindowType::MainMenu);

    ASSERT_TRUE(RunUntil([&] { return HasControl(anna); }, 20));
    EXPECT_EQ(WindowsOf(anna).CurrentState(), EBaseWindowType::MainMenu);
    EXPECT_EQ(anna.Get<ICameraControllerSwitcher>().CurrentType(), ECameraControllerType::ThirdPerson);
    for (const char* shown : {"HUD/MoveStick", "HUD/FistAttackButton", "SettingsButton", "Balance", "PlayerInfo"})
        EXPECT_TRUE(anna.Touch().IsShown(shown)) << shown;
    for (const char* hidden : {"HUD/ActionButton", "HUD/InventoryButton", "HUD/PlayerHp", "HUD/RoomTime"})
        EXPECT_FALSE(anna.Touch().IsShown(hidden)) << hidden;
    EXPECT_TRUE(anna.Touch().CanPress("MainMenu/Battle"));
    anna.SaveScreenshot("hub-arrival");
}

TEST_F(HubTest, TheSettingsPagesLeadBackToTheirFirstPageAndCloseToTheMenu)
{
    GameClient& anna = Arrive();
    auto& windows = WindowsOf(anna);

    anna.Touch().Tap("SettingsButton");
    EXPECT_EQ(windows.CurrentState(), EBaseWindowType::SettingsGeneral);
    anna.Touch().Tap("OpenLanguage");
    EXPECT_EQ(windows.CurrentState(), EBaseWindowType::SettingsLanguage);
    anna.Touch().Tap("SettingsLanguage/Russian");
    EXPECT_EQ(anna.Get<ITranslator>().CurrentLanguage(), ELanguage::Russian);
    // The button of the language in use cannot be pressed, which is how the page marks the current
    // choice.
    EXPECT_FALSE(anna.Touch().CanPress("SettingsLanguage/Russian"));
    anna.SaveScreenshot("hub-language-ru");
    anna.Touch().Tap("SettingsLanguage/Back");
    EXPECT_EQ(windows.CurrentState(), EBaseWindowType::SettingsGeneral);
    anna.Touch().Tap("SettingsGeneral/Close");
    EXPECT_EQ(windows.CurrentState(), EBaseWindowType::MainMenu);

    // While a page is up the avatar does not walk.
    anna.Touch().Tap("SettingsButton");
    // The stick gets the same push of 80 that WalkTowards uses to walk, so an avatar that stays
    // within 0.05 was held by the open page and not by too weak a push.
    const Vector3 before = AvatarPosition(anna);
    const int thumb = anna.Touch().Down(OnStick);
    anna.Touch().MoveBy(thumb, {0, 80}, 20);
    anna.Touch().Up(thumb);
    EXPECT_LT(Distance(AvatarPosition(anna), before), 0.05f);
}

TEST_F(HubTest, TheGeneralPageFocusesAnUnchangedNameRoundsVolumesToEvenAndShowsANewNameAtOnce)
{
    GameClient& anna = Arrive();
    auto& profile = anna.Get<SharedData>();
    anna.Touch().Tap("SettingsButton");

    auto& field = anna.Touch().Find("SettingsGeneral/Nickname").RequireComponent<ui::InputField>();
    // A copy, since profile is a reference and would show a changed name on both sides of the
    // comparison.
    const std::string name = profile.PlayerNickname;
    anna.Touch().Tap("ChangeNickname");
    EXPECT_TRUE(field.IsFocused()) << "The unchanged name only puts the caret back into the field.";
    EXPECT_EQ(profile.PlayerNickname, name);

    // Hundredths, with a half going to the even digit.
    anna.Touch().Find("Music").RequireComponent<ui::Slider>().SetValue(0.125f);
    anna.Touch().Find("Sounds").RequireComponent<ui::Slider>().SetValue(0.135f);
    // 0.125 is 12.5 hundredths and goes down to 12, while 0.135 is 13.5 and goes up to 14.
    // Rounding halves up would give 0.13 for the first, so the pair tells the two rules apart.
    EXPECT_EQ(profile.MusicVolume, 0.12f);
    EXPECT_EQ(profile.SoundVolume, 0.14f);

    // The panel follows while the page is still open.
    anna.Touch().Type("SettingsGeneral/Nickname", "Marten");
    EXPECT_EQ(anna.Touch().Find("PlayerInfo/Nickname").RequireComponent<ui::Text>().GetText(), "Marten");
}

TEST_F(HubTest, TheBankStandsInTheCampAndItsFlightPutsTheControlsAwayUntilItIsClosed)
{
    GameClient& anna = Arrive();
    anna.Touch().Tap("MainMenu/Bank");
    EXPECT_EQ(WindowsOf(anna).CurrentState(), EBaseWindowType::ShopBank);
    EXPECT_EQ(anna.Get<ICameraControllerSwitcher>().CurrentType(), ECameraControllerType::Dialogues);
    EXPECT_FALSE(anna.Touch().IsShown("HUD/MoveStick"));
    EXPECT_FALSE(anna.Touch().IsShown("MainMenu/Battle"));
    // The window and the camera type change with the tap, but the camera itself needs time to fly
    // to its place.
    RunSeconds(2);
    // One unit beside the centre of BankZone and two above the ground.
    const Vector3 viewpoint{-17, 2, -6};
    EXPECT_LT(Distance(Camera::Main(anna.GetEngine())->Object().Position(), viewpoint), 0.5f);
    anna.SaveScreenshot("hub-bank");

    // The panel is pressed where it stands, and stays there once the camera has gone back.
    anna.Touch().Tap("ShopBankBoard/ShopBank/Frame/Close");
    EXPECT_EQ(WindowsOf(anna).CurrentState(), EBaseWindowType::MainMenu);
    EXPECT_EQ(anna.Get<ICameraControllerSwitcher>().CurrentType(), ECameraControllerType::ThirdPerson);
    EXPECT_TRUE(anna.Touch().IsShown("HUD/MoveStick"));
    EXPECT_TRUE(anna.Touch().IsShown("MainMenu/Battle"));
    EXPECT_TRUE(anna.Touch().IsShown("ShopBankBoard/ShopBank"));
}

TEST_F(HubTest, AClickOnTheCampTakesTheMouseForAimingPastTheShopBoardsAndTheBankGivesItBack)
{
    GameClient& anna = Arrive();
    auto& devices = anna.GetEngine().Get<Input>();
    anna.Touch().Click(InAimZone);
    ASSERT_TRUE(devices.IsMouseCaptured());
    // The bank serves as a fixed mark here: the avatar stands still, so a change in the angle to
    // it comes from turning.
    const float before = TurnTo(anna, BankZone);
    devices.PushMouseMove({}, {60, 0});
    RunSeconds(0.2f);
    EXPECT_GT(std::abs(TurnTo(anna, BankZone) - before), 5) << "the captured mouse turns the avatar";

    // The mouse has to be released first, so that the next click lands on the menu button instead
    // of aiming.
    anna.Touch().PressKey("Escape");
    EXPECT_FALSE(devices.IsMouseCaptured());
    anna.Touch().Click("MainMenu/Bank");
    EXPECT_EQ(WindowsOf(anna).CurrentState(), EBaseWindowType::ShopBank);
    EXPECT_FALSE(devices.IsMouseCaptured());
}

TEST_F(HubTest, ALostLinkDimsTheBattleButtonUntilTheHubIsBackInTheLobbyButNotOnceTheHubIsLeft)
{
    GameClient& anna = Arrive();
    // A settings page is opened first, because the return to the main menu could not be seen from
    // the main menu itself.
    anna.Touch().Tap("SettingsButton");

    anna.Link().Cut = true;
    // The connector notices the cut after a delay, so the test waits for the lobby to be lost
    // before it looks at the menu.
    ASSERT_TRUE(RunUntil([&] { return !anna.Get<INetworkConnector>().JoinedInLobby(); }, 30));
    RunFrames(2);
    EXPECT_EQ(WindowsOf(anna).CurrentState(), EBaseWindowType::MainMenu) << "The menu comes back to show why.";
    EXPECT_FALSE(anna.Touch().CanPress("MainMenu/Battle"));
    anna.Link().Cut = false;
    ASSERT_TRUE(RunUntil([&] { return anna.Touch().CanPress("MainMenu/Battle"); }, 30));

    // What the installer does when the hub is left: the observer and the ads keep no hold on the hub.
    anna.Touch().Tap("SettingsButton");
    anna.Get<INetworkUiBuilder>().Dispose();
    anna.Link().Cut = true;
    ASSERT_TRUE(RunUntil([&] { return !anna.Get<INetworkConnector>().JoinedInLobby(); }, 30));
    // Time for a reaction that must not come. The settings page would have given way to the main
    // menu, as it did above.
    RunSeconds(2);
    EXPECT_EQ(WindowsOf(anna).CurrentState(), EBaseWindowType::SettingsGeneral);
    // The component is asked directly, so the answer concerns the dimming alone and not whether
    // the settings page covers the button.
    EXPECT_TRUE(anna.Touch().Find("MainMenu/Battle").RequireComponent<ui::Button>().IsInteractable());
}

TEST_F(HubTest, AnOpenAdKeepsTheLinkThroughALongStayInTheBackgroundButOnlyWhileTheHubIsOpen)
{
    GameClient& anna = Arrive();
    ASSERT_TRUE(RunUntil([&] { return anna.Get<IAds>().IsReadyRewarded(); }, 10));
    const float timeout = anna.Get<IConfigsProvider<EConfigProperty>>().GetFloatValue(
        EConfigProperty::DisconnectApplicationPauseTimeoutLobby);
    // The pause outlasts the configured limit by five seconds, so a link that is still joined
    // afterwards was kept by something other than that limit.
    const auto staysJoinedThroughTheBackground = [&] {
        anna.GetEngine().SetPaused(true);
        RunSeconds(timeout + 5);
        anna.GetEngine().SetPaused(false);
        RunFrames(3);
        return anna.Get<INetworkConnector>().JoinedInLobby();
    };

    anna.Get<IAds>().ShowRewarded(nullptr);
    EXPECT_TRUE(staysJoinedThroughTheBackground()) << "The ad is watched.";
    anna.Touch().Tap("CloseAd");
    EXPECT_FALSE(staysJoinedThroughTheBackground()) << "Once it is over, the hub's own limit holds again.";
    // The link must be back before the second half, or its last check would pass on the
    // disconnection that has just happened.
    ASSERT_TRUE(RunUntil([&] { return anna.Get<INetworkConnector>().JoinedInLobby(); }, 30));

    // The installer disposes it when the hub is left: the ads keep their listener, but no hold on the link.
    anna.Get<INetworkUiBuilder>().Dispose();
    ASSERT_TRUE(RunUntil([&] { return anna.Get<IAds>().IsReadyRewarded(); }, 10));
    anna.Get<IAds>().ShowRewarded(nullptr);
    // An ad is open again, as in the first check, so the different outcome comes from the Dispose
    // call.
    EXPECT_FALSE(staysJoinedThroughTheBackground());
}

TEST_F(HubTest, ASavedSkinThatTheCatalogueNoLongerHasGivesWayToTheFirstDefault)
{
    GameClient& anna = Arrive();
    anna.Get<SharedData>().SkinName = "RetiredSkin";
    // Saved before the restart, so that the new run finds the unknown name in the stored profile.
    anna.Get<SharedData>().Save();
    anna.Restart();
    // The scene is checked first, so HasControl asks for the hub's services once the client is in
    // the hub. The wait covers the login as well as the intro.
    ASSERT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Base) && HasControl(anna); }, 40));
    EXPECT_EQ(log.Take("The saved skin RetiredSkin is not in the catalogue"), 1);
    EXPECT_EQ(anna.Get<SharedData>().SkinName, "TrainingSoldier");
}

TEST_F(HubTest, TheOverlayFitsWideAndSquareScreensInBothLanguages)
{
    // At a height of 720, widths of 960, 1280 and 1680 give ratios of about 1.33, 1.78 and 2.33.
    // The name also labels failures and screenshots.
    for (const auto& [size, language, name] : {std::tuple{Vector2(1280, 720), ELanguage::English, "hub-16x9-en"},
                                               std::tuple{Vector2(960, 720), ELanguage::Russian, "hub-4x3-ru"},
                                               std::tuple{Vector2(1680, 720), ELanguage::Russian, "hub-21x9-ru"}})
    {
        GameClient& client = Arrive({.ScreenSize = size, .Language = language});
        RunSeconds(1);
        EXPECT_THAT(LayoutFaults(client.GetEngine()), testing::IsEmpty()) << name;
        client.SaveScreenshot(name);
        // The bank in the camp is framed whole, down to its close button, however wide the screen.
        client.Touch().Tap("MainMenu/Bank");
        RunSeconds(2);
        EXPECT_TRUE(client.Touch().CanPress("ShopBankBoard/ShopBank/Frame/Close")) << name;
        EXPECT_TRUE(client.Touch().CanPress("ShopBankBoard/ShopBank/Frame/OpenSkins")) << name;
        client.SaveScreenshot(std::string(name) + "-bank");
        // Each pass logs in a client of its own, so this one quits before the next screen size is
        // tried.
        client.Quit();
    }
}

} // namespace
} // namespace vexmoor
