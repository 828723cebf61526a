/*
 * Plays the rank, cross-promotion and rate-me windows through a whole game client and checks what
 * they pay, open and remember. A window is reached by opening its state or calling its builder,
 * tapped by object path, then judged by its texts, the soft balance, the opened links and the
 * window state. ReEnter separates one visit from the next, so what has to hold after it must have
 * been stored. Time is run by hand, as the cross-promotion shows its button late.
 */
#include "contracts/economy/IGameStatisticStorage.h"
#include "economy/EconomyWindowsTest.h"
#include "economy/crosspromo/CrossPromoWindowBuilder.h"
#include "economy/rank/IRankWindowController.h"
#include "economy/rateme/RateMeWindowController.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/profile/SharedData.h"
#include "support/Fingers.h"
#include "support/game/GameClient.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

using ProgressionWindowsTest = EconomyWindowsTest;

TEST_F(ProgressionWindowsTest, TheRankWindowPaysEveryLeagueReachedOnlyOnce)
{
    GameClient& anna = Enter();
    // Each start of the game has services of its own.
    const auto profile = [&]() -> SharedData& { return anna.Get<SharedData>(); };
    const auto soft = [&] { return anna.Get<ICurrencyStorage<ECurrencyType>>().GetCurrency(ECurrencyType::Soft); };
    // Saves before the restart because the next start has a SharedData of its own, which can know
    // the new rating only from the stored profile.
    const auto rateAt = [&](int danger) {
        profile().PlayerDangerPublic = danger;
        profile().Save();
        ReEnter();
        Open(EBaseWindowType::General);
    };
    rateAt(1160);
    EXPECT_EQ(anna.Touch().Find("RankWindow/Rating/Value").GetComponent<ui::Text>()->GetText(), "1160");
    EXPECT_EQ(anna.Touch().Find("RankWindow/Leagues/Royal/Values").GetComponent<ui::Text>()->GetText(), "1800+");
    EXPECT_TRUE(anna.Touch().IsShown("RankWindow/Leagues/Gold/Marker"));
    // The marker stands on the current league alone. At 1160 silver is already behind and its
    // button is dead, while royal, from 1800 up, can still be pressed.
    EXPECT_FALSE(anna.Touch().IsShown("RankWindow/Leagues/Silver/Marker"));
    EXPECT_FALSE(anna.Touch().Find("RankWindow/Leagues/Silver").GetComponent<ui::Button>()->IsInteractable());
    EXPECT_TRUE(anna.Touch().Find("RankWindow/Leagues/Royal").GetComponent<ui::Button>()->IsInteractable());
    EXPECT_FALSE(anna.Touch().IsShown("RankWindow/AddDanger"));

    // From no league to gold in one go: bronze, silver and gold together.
    const int before = soft();
    anna.Touch().Tap("RankWindow/Reward");
    // One award covers the three leagues: 100 + 300 + 600 = 1000.
    EXPECT_EQ(anna.Touch().Find("ItemAward/Caption").GetComponent<ui::Text>()->GetText(), "1000");
    anna.Touch().Tap("ItemAward/Select");
    EXPECT_EQ(soft(), before + 100 + 300 + 600);
    // With gold on record, the visits at 1100 and 1200 below find no league left to pay.
    EXPECT_EQ(profile().MaxLeague, ELeagueType::Gold);
    EXPECT_FALSE(anna.Touch().IsShown("RankWindow/Reward"));

    // Falling back and climbing again pays nothing twice.
    rateAt(1100);
    EXPECT_FALSE(anna.Touch().IsShown("RankWindow/Reward"));
    rateAt(1200);
    EXPECT_FALSE(anna.Touch().IsShown("RankWindow/Reward"));
    anna.Touch().Tap("RankWindow/Close");
    EXPECT_EQ(anna.Get<IBaseWindowFSM>().CurrentState(), EBaseWindowType::MainMenu);
}

TEST_F(ProgressionWindowsTest, InADebugBuildTheRankWindowMovesBothRatingsByAHundredAboveZero)
{
    GameClient& anna = Enter();
    // Enter has already built the hub without this flag, so the controller is initialized a second
    // time for the debug buttons to appear.
    anna.Get<IConfigsProvider<EConfigProperty>>().SetValue(EConfigProperty::IsDebugBuild, 1);
    // As a debug build's hub would have built it.
    anna.Get<IRankWindowController>().Initialize();
    Open(EBaseWindowType::General);
    auto& profile = anna.Get<SharedData>();
    anna.Touch().Tap("RankWindow/AddDanger");
    EXPECT_EQ(profile.PlayerDangerPublic, 1100);
    EXPECT_EQ(profile.PlayerDangerInternal, 1100);
    EXPECT_EQ(anna.Touch().Find("RankWindow/Internal/Value").GetComponent<ui::Text>()->GetText(), "1100");
    EXPECT_TRUE(anna.Touch().IsShown("RankWindow/Leagues/Silver/Marker"));

    // Taking 100 from the public rating would leave 0, which is not above zero. The internal one
    // could drop from 300 to 200 but stays too: the ratings go down together or not at all.
    profile.PlayerDangerPublic = 100;
    profile.PlayerDangerInternal = 300;
    anna.Touch().Tap("RankWindow/RemoveDanger");
    EXPECT_EQ(profile.PlayerDangerPublic, 100);
    EXPECT_EQ(profile.PlayerDangerInternal, 300);

    // A rating that a bad run took below zero still climbs.
    profile.PlayerDangerInternal = -150;
    // The limit does not hold for adding: -150 + 100 = -50 is accepted although it is still below
    // zero.
    anna.Touch().Tap("RankWindow/AddDanger");
    EXPECT_EQ(profile.PlayerDangerPublic, 200);
    EXPECT_EQ(profile.PlayerDangerInternal, -50);
}

TEST_F(ProgressionWindowsTest, TheCrossPromotionOpensOnTheFirstVisitAndAfterABattleAndPaysOnce)
{
    GameClient& anna = Enter();
    const auto soft = [&] { return anna.Get<ICurrencyStorage<ECurrencyType>>().GetCurrency(ECurrencyType::Soft); };
    ASSERT_TRUE(anna.Get<ICrossPromoWindowBuilder>().TryShowCrossPromoWindow());
    // The button comes about five seconds after opening: hidden at 4.8 seconds, shown at 5.3.
    RunSeconds(4.8f);
    EXPECT_FALSE(anna.Touch().IsShown("CrossPromo/Get"));
    RunSeconds(0.5f);
    ASSERT_TRUE(anna.Touch().IsShown("CrossPromo/Get"));
    // Closing opens no link and gives up nothing: the reward can still be earned after the battle
    // below.
    anna.Touch().Tap("CrossPromo/Close");
    RunSeconds(0.5f);
    EXPECT_FALSE(anna.Touch().IsShown("CrossPromo/Get"));
    EXPECT_THAT(anna.OpenedLinks(), IsEmpty());

    // The same visit, or another before any battle, does not show it again.
    EXPECT_FALSE(anna.Get<ICrossPromoWindowBuilder>().TryShowCrossPromoWindow());
    // The raised GameStart count stands for a battle played, and the restart for the next visit.
    anna.Get<IGameStatisticStorage>().Increment(EStatisticType::GameStart);
    ReEnter();
    ASSERT_TRUE(anna.Get<ICrossPromoWindowBuilder>().TryShowCrossPromoWindow());
    RunSeconds(5.5f);
    const int before = soft();
    anna.Touch().Tap("CrossPromo/Banner");
    RunSeconds(0.5f);
    EXPECT_EQ(soft(), before + CrossPromoWindowBuilder::CrossPromoRewardCount);
    EXPECT_THAT(anna.OpenedLinks(), ElementsAre(std::string(CrossPromoWindowBuilder::CrossPromoAppDeeplink)));
    EXPECT_FALSE(anna.Touch().IsShown("CrossPromo/Get"));
    EXPECT_EQ(anna.Get<IBaseWindowFSM>().CurrentState(), EBaseWindowType::MainMenu);

    // The same two steps brought the window back after a plain close. Now they do not, because the
    // reward has been taken.
    anna.Get<IGameStatisticStorage>().Increment(EStatisticType::GameStart);
    ReEnter();
    EXPECT_FALSE(anna.Get<ICrossPromoWindowBuilder>().TryShowCrossPromoWindow());
}

TEST_F(ProgressionWindowsTest, RateMeIsOfferedOnceAndAHighRatingLeadsToTheStore)
{
    struct Case
    {
        const char* Star;
        bool OpensStore;
    };
    // Four and three stars are the two sides of the limit between the store and a plain thank you.
    for (const Case rating : {Case{"Star4", true}, Case{"Star3", false}})
    {
        // Each pass enters anew, since a player who has answered is not offered the window again.
        GameClient& player = Enter();
        player.Get<IRateMeWindowBuilder>().Build();
        RunFrames(2);
        // A star is the answer: the window's logic leaves the rate button's press unanswered, and the binder says so.
        player.Touch().Tap("RateMe/Rate");
        RunFrames(2);
        EXPECT_EQ(log.Take("Action with Object for RateButtonPress does not exist"), 1);
        EXPECT_EQ(player.Get<IBaseWindowFSM>().CurrentState(), EBaseWindowType::RateMeWindow);
        EXPECT_THAT(player.OpenedLinks(), IsEmpty());
        player.Touch().Tap(std::string("RateMe/Stars/") + rating.Star);
        if (rating.OpensStore)
            EXPECT_THAT(player.OpenedLinks(), ElementsAre(std::string(RateMeWindowController::GameStoreLink)));
        else
        {
            EXPECT_THAT(player.OpenedLinks(), IsEmpty());
            EXPECT_EQ(player.Touch().Find("MessageWindow/Title").GetComponent<ui::Text>()->GetText(), "Thank you!");
            // The thank-you message has to be dismissed before the main menu is the current state
            // again.
            player.Touch().Tap("MessageWindow/Cancel");
        }
        EXPECT_EQ(player.Get<IBaseWindowFSM>().CurrentState(), EBaseWindowType::MainMenu) << rating.Star;
        EXPECT_FALSE(player.Touch().IsShown("RateMe/Stars")) << rating.Star;

        ReEnter();
        // Build is called as before, but the stored answer keeps the window from showing.
        player.Get<IRateMeWindowBuilder>().Build();
        RunFrames(2);
        EXPECT_FALSE(player.Touch().IsShown("RateMe/Stars")) << rating.Star;
    }
}

} // namespace
} // namespace vexmoor
