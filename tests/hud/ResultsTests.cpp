/*
 * Plays the end of a battle in a running client and checks the results window, the restart data,
 * the coins and the advertisements. A test sets rank and reward, shows the window and then presses
 * its buttons by their paths. The window asks to be closed through OnClose, which the fixture
 * counts, but it stays open until Close is called. What an advertisement does depends on saved
 * statistics, so tests that need one write the number of battles started and wait until it is
 * ready.
 */
#include "contracts/economy/IGameStatisticStorage.h"
#include "engine/outside/AdCardView.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/profile/SharedData.h"
#include "frame/profile/SharedRestartGameData.h"
#include "hud/results/IBattleResultsController.h"
#include "network/properties/INetworkProperties.h"
#include "network/rooms/NetworkProperties.h"
#include "services/ads/IAds.h"
#include "support/Fingers.h"
#include "support/game/BattleTest.h"

namespace vexmoor
{

namespace
{

class ResultsTest : public BattleTest
{
protected:
    // results belongs to the client's services, so client has to be declared, and joined to the
    // battle, before it.
    ResultsTest() : client(JoinBattle(EGameMode::Deathmatch)), results(client.Get<IBattleResultsController>())
    {
        results.OnClose += {this, [this] { ++closes; }};
    }

    std::string TextOf(const std::string& path) { return Touch().Find(path).RequireComponent<ui::Text>().GetText(); }
    /// The table and the soldier beside it stand on one colour, the win's or the loss's.
    Color BackColor()
    {
        const Color table = Touch().Find("Results").RequireComponent<ui::Image>().GetColor();
        EXPECT_EQ(Touch().Find("ResultsFigure/Camera").RequireComponent<Camera>().ClearColor(), table);
        return table;
    }
    Fingers& Touch() { return client.Touch(); }
    int Coins() { return client.Get<ICurrencyStorage<ECurrencyType>>().GetCurrency(ECurrencyType::Soft); }
    // Rank and reward are set before Show, as the window is filled from them. The two frames let
    // it be laid out before something is pressed.
    void Open(int rank, int reward)
    {
        results.SetRank(rank);
        results.SetReward(reward);
        results.Show();
        RunFrames(2);
    }
    // Waits a little longer than asked, so a full-length video has surely ended when it is closed.
    // A shorter time closes it early, with no reward due.
    void WatchAd(float seconds)
    {
        RunSeconds(seconds + 0.1f);
        Touch().Tap("CloseAd");
        RunFrames(2);
    }

    GameClient& client;
    IBattleResultsController& results;
    int closes = 0;
};

TEST_F(ResultsTest, TheWinnerSeesTheWordAndPlayAgainKeepsTheRoomsMap)
{
    bool won = false;
    results.OnOpen += {this, [&](bool isWon) { won = isWon; }};
    Open(1, 300);
    EXPECT_TRUE(won);
    EXPECT_EQ(TextOf("Results/Header"), "Victory!");
    EXPECT_EQ(TextOf("Results/Rank"), "Top #1");
    const Color winBack = BackColor();
    EXPECT_EQ(TextOf("Results/Figures/Kills/Value"), "0");
    EXPECT_EQ(TextOf("Results/Figures/Reward/Value"), "300");
    EXPECT_FALSE(Touch().IsShown("Results/Figures/DangerChange"));

    // The pointer is null when the property is unset or not a string, so it is checked before it
    // is read below.
    const auto* mapKey =
        client.Get<INetworkProperties>().GetProperty(NetworkProperties::Room::MapKey).TryAs<std::string>();
    ASSERT_TRUE(mapKey && !mapKey->empty());
    Touch().Tap("Results/Buttons/PlayAgain");
    // The press reports the wish to close once; the window itself is still open until Close.
    EXPECT_EQ(closes, 1);
    const auto restart = client.Get<ISharedRestartGameDataController>().GetData();
    ASSERT_TRUE(restart);
    EXPECT_EQ(restart->MapKey, *mapKey);

    results.Close();
    RunFrames(1);
    EXPECT_FALSE(Touch().IsShown("Results"));
    EXPECT_FALSE(results.IsOpen());

    // The same window is opened again for a lost battle, so the colour must change back from the
    // win's.
    Open(2, 300);
    EXPECT_NE(BackColor(), winBack);
}

TEST_F(ResultsTest, OthersSeeTheirPlaceAndTheDangerChangeWithItsSign)
{
    // The danger change has no value yet, and showing it without one is an error. The loop below
    // sets it before each call.
    EXPECT_THROW(results.ShowDanger(), std::logic_error);
    // With a video ready, the missing button can be put down to the reward of 0 and not to a lack
    // of advertisements.
    ASSERT_TRUE(RunUntil([&] { return client.Get<IAds>().IsReadyRewarded(); }));
    Open(4, 0);
    EXPECT_EQ(TextOf("Results/Header"), "Battle over");
    EXPECT_EQ(TextOf("Results/Rank"), "#4");
    EXPECT_FALSE(Touch().IsShown("Results/DoubleReward")) << "nothing to double, though a video is ready";

    // A gain gets a plus, a loss has its own minus, and zero stands without a sign.
    for (const auto& [delta, text] : {std::pair(10, "+10"), {0, "0"}, {-3, "-3"}})
    {
        results.SetDangerDelta(delta);
        results.ShowDanger();
        EXPECT_EQ(TextOf("Results/Figures/DangerChange/Value"), text);
    }
    EXPECT_EQ(TextOf("Results/Figures/TotalDanger/Value"), std::to_string(client.Get<SharedData>().PlayerDangerPublic));
    RunFrames(1);
    EXPECT_TRUE(Touch().IsShown("Results/Figures/TotalDanger"));
}

TEST_F(ResultsTest, EveryPressInTheBattlesWindowsClicksOnce)
{
    // The pause lets an earlier click die away, since the count covers what is sounding now. A
    // button that cannot be pressed ends this lambda but not the whole test.
    const auto expectClick = [&](const char* button) {
        RunSeconds(0.2f);
        EXPECT_EQ(client.ClicksSounding(), 0);
        ASSERT_TRUE(Touch().CanPress(button)) << button;
        Touch().Tap(button);
        EXPECT_EQ(client.ClicksSounding(), 1) << button;
    };
    ASSERT_TRUE(RunUntil([&] { return Touch().CanPress("HUD/Radar"); }, 10));
    Touch().Tap("HUD/Radar");
    RunFrames(2);
    expectClick("FullScreenMap/Location");
    expectClick("FullScreenMap/Close");

    ASSERT_TRUE(RunUntil([&] { return client.Get<IAds>().IsReadyRewarded(); }));
    Open(2, 100);
    expectClick("Results/DoubleReward");
    WatchAd(AdCardView::RewardedSeconds);
    expectClick("DoubleRewardWindow/Frame/Take");
    expectClick("Results/Buttons/Exit");
}

TEST_F(ResultsTest, AWatchedVideoDoublesTheRewardAndSparesTheInterstitial)
{
    auto& statistics = client.Get<IGameStatisticStorage>();
    // A third battle with rank 2 would bring an interstitial on leaving, so its absence at the end
    // is owed to the watched video.
    statistics.Set(EStatisticType::GameStart, 3);
    ASSERT_TRUE(RunUntil([&] { return client.Get<IAds>().IsReadyRewarded(); }));
    Open(2, 300);
    // Read after the window opened, so the sum below shows just what the doubling adds.
    const int before = Coins();

    Touch().Tap("Results/DoubleReward");
    // One second is less than the video needs, so no reward window comes, and the button must
    // still work for a second try.
    WatchAd(1);
    EXPECT_FALSE(Touch().IsShown("DoubleRewardWindow")) << "closed early";
    Touch().Tap("Results/DoubleReward");
    WatchAd(AdCardView::RewardedSeconds);
    EXPECT_EQ(TextOf("DoubleRewardWindow/Frame/Amount/Label"), "600");
    Touch().Tap("DoubleRewardWindow/Frame/Take");
    RunFrames(1);
    // The table shows 600 but the coins rise by 300, the extra half alone.
    EXPECT_EQ(Coins(), before + 300);
    EXPECT_EQ(TextOf("Results/Figures/Reward/Value"), "600");
    EXPECT_FALSE(Touch().IsShown("Results/DoubleReward"));
    // Two videos were opened; the one closed early does not count.
    EXPECT_EQ(statistics.Get(EStatisticType::AdsWatch), 1);

    Touch().Tap("Results/Buttons/Exit");
    EXPECT_EQ(closes, 1) << "no interstitial after a watched video";
}

TEST_F(ResultsTest, TheInterstitialComesEverySecondBattleFromTheThirdForTheTopFive)
{
    auto& statistics = client.Get<IGameStatisticStorage>();
    ASSERT_TRUE(RunUntil([&] { return client.Get<IAds>().IsReadyInterstitial(); }));
    struct Case
    {
        int GamesStarted;
        int Rank;
        bool Interstitial;
    };
    // Battle 2 is too early, rank 6 is outside the top five, and battle 4 follows directly on the
    // one watched in battle 3, while 5 is two later. The statistics carry over from row to row, so
    // the order of the rows matters.
    for (const auto& [gamesStarted, rank, interstitial] :
         {Case{2, 1, false}, {3, 6, false}, {3, 5, true}, {4, 1, false}, {5, 1, true}})
    {
        SCOPED_TRACE(fmt::format("battle {}, rank {}", gamesStarted, rank));
        statistics.Set(EStatisticType::GameStart, gamesStarted);
        closes = 0;
        Open(rank, 100);
        const int before = Coins();
        Touch().Tap("Results/Buttons/Exit");
        if (interstitial)
        {
            // The exit is held back until the advertisement is over and the bonus has been taken.
            EXPECT_EQ(closes, 0);
            WatchAd(AdCardView::InterstitialSeconds);
            EXPECT_EQ(TextOf("BonusWindow/Frame/Amount/Label"), "250");
            Touch().Tap("BonusWindow/Frame/Take");
            // The bonus alone is added; the battle's reward of 100 is not part of this difference.
            EXPECT_EQ(Coins(), before + 250);
            // The number of the battle is stored, which later rows are then judged with.
            EXPECT_EQ(statistics.Get(EStatisticType::LastRoundAdWatched), gamesStarted);
        }
        EXPECT_EQ(closes, 1);
        // The exit has only asked for closing, so the window is closed here to leave the next row
        // a fresh start.
        results.Close();
        RunFrames(1);
        EXPECT_FALSE(Touch().IsShown("BonusWindow"));
    }
}

} // namespace

} // namespace vexmoor
