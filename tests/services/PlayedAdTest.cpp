/*
 * Plays a rewarded ad inside a running game client and gathers each result the ad service reports.
 * The ad is shown twice, closed once halfway and once after its full length.
 */
#include "engine/outside/AdCardView.h"
#include "services/ads/IAds.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using testing::ElementsAre;

using PlayedAdTest = GameTest;

TEST_F(PlayedAdTest, ARewardedAdCoversTheGameAndPaysOnlyWhenWatchedToItsEnd)
{
    EmptyScene(ESceneType::Base);
    GameClient& client = AddClientIn(ESceneType::Base, {.Language = ELanguage::Russian});
    auto& ads = client.Get<IAds>();
    std::vector<EShowResult> results;
    const Action<EShowResult> report{this, [&](EShowResult result) { results.push_back(result); }};
    ASSERT_TRUE(RunUntil([&] { return ads.IsReadyRewarded(); }, 30));

    ads.ShowRewarded(report);
    RunSeconds(AdCardView::RewardedSeconds / 2);
    EXPECT_TRUE(ads.IsShowing());
    client.SaveScreenshot("RewardedAd");
    client.Touch().Tap("CloseAd");
    RunFrames(3);
    EXPECT_THAT(results, ElementsAre(EShowResult::Failed));

    // The results are not cleared between the two showings, so the last check lists both, in
    // order.
    ASSERT_TRUE(RunUntil([&] { return ads.IsReadyRewarded(); }));
    ads.ShowRewarded(report);
    // The margin past the full length keeps frame rounding from ending the wait just short of it.
    RunSeconds(AdCardView::RewardedSeconds + 0.1f);
    client.Touch().Tap("CloseAd");
    RunSeconds(1);
    EXPECT_THAT(results, ElementsAre(EShowResult::Failed, EShowResult::Finished));
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_FALSE(client.Touch().IsShown("CloseAd"));
}

} // namespace
} // namespace vexmoor
