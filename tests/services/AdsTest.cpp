/*
 * Runs the ad and custom video services frame by frame and checks what their callers hear, and in
 * which order. AdsTest taps real buttons on the ad cards; its callbacks append words to one list,
 * which TakeHeard hands over and empties. AdRetriesTest puts a scripted SDK in place before the
 * services start, then sends the SDK's notices itself and measures the engine time until the next
 * attempt.
 */
#include "engine/outside/AdCardView.h"
#include "engine/outside/StillVideoPlayer.h"
#include "frame/profile/SharedData.h"
#include "services/ServicesTest.h"
#include "services/ads/IAds.h"
#include "services/translator/ITranslator.h"
#include "services/video/IShowVideo.h"
#include "support/Fingers.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public ServicesTest
{
protected:
    // The callback for shown and over can be set once Start has made the services, and before any
    // ad is shown. A failed ASSERT_TRUE leaves this helper but not the test that called it.
    void StartWithAdsLoaded()
    {
        Start();
        Get<IAds>().SetOnShowAd({this, [this](bool isShown) { heard.emplace_back(isShown ? "shown" : "over"); }});
        ASSERT_TRUE(RunUntil([&] { return Get<IAds>().IsReadyRewarded(); }));
    }

    // Runs a few frames first, so that callbacks which come a little after the tap or request are
    // included.
    std::vector<std::string> TakeHeard()
    {
        RunFrames(3);
        return std::exchange(heard, {});
    }

    Fingers fingers{engine};
    // Both the notices of the ad and its result go in here, so a test sees their order relative to
    // each other.
    std::vector<std::string> heard;
    Action<EShowResult> report{this, [this](EShowResult result) {
                                   heard.emplace_back(result == EShowResult::Finished ? "Finished" : "Failed");
                               }};
};

TEST_F(AdsTest, ARewardedAdFinishesOnceWhenWatchedAndFailsWhenClosedEarly)
{
    Instantiate(R"({"Canvas": {}, "children": [{"name": "Beneath", "extends": "Ui/Theme/Button"}]})");
    StartWithAdsLoaded();
    // Switches the texts before the card opens, so the layout check below is made with the Russian
    // ones.
    Get<ITranslator>().SetLanguage(ELanguage::Russian);
    Get<IAds>().ShowRewarded(report);
    RunSeconds(AdCardView::RewardedSeconds + 0.1f);
    // The button is in the scene all along; while the ad is up it must be covered, and free again
    // after the close.
    EXPECT_FALSE(fingers.CanPress("Beneath"));
    EXPECT_THAT(LayoutFaults(engine), IsEmpty());
    fingers.Tap("CloseAd");
    EXPECT_THAT(TakeHeard(), ElementsAre("shown", "over", "Finished"));
    EXPECT_TRUE(fingers.CanPress("Beneath"));

    // Time spent minimised does not count as watching.
    Get<IAds>().ShowRewarded(report);
    engine.SetPaused(true);
    RunSeconds(2 * AdCardView::RewardedSeconds);
    engine.SetPaused(false);
    fingers.Tap("CloseAd");
    EXPECT_THAT(TakeHeard(), ElementsAre("shown", "over", "Failed"));
    EXPECT_TRUE(Get<IAds>().IsReadyRewarded());
}

TEST_F(AdsTest, AnInterstitialMustBeWatchedAndKeepsOtherAdsOut)
{
    StartWithAdsLoaded();
    // Has no callback, so the "Failed" below can only come from the rewarded ad, which is refused
    // at once while this one stays up.
    Get<IAds>().ShowInterstitial(nullptr);
    Get<IAds>().ShowRewarded(report);
    EXPECT_THAT(TakeHeard(), ElementsAre("shown", "Failed"));
    EXPECT_FALSE(fingers.CanPress("CloseAd"));

    RunSeconds(AdCardView::InterstitialSeconds);
    fingers.PressKey("Escape");
    EXPECT_THAT(TakeHeard(), ElementsAre("over"));
}

TEST_F(AdsTest, AnAdThatCannotBeShownFailsAndTheNextIsLoaded)
{
    // Broken JSON, so the card can't be built. Loading an ad still works, and the failure comes
    // when it is shown. The caller must still hear "over" after "shown", then the result.
    resources.Override("Ui/Outside/AdCard.json", "{");
    StartWithAdsLoaded();
    Get<IAds>().ShowInterstitial(report);
    EXPECT_THAT(TakeHeard(), ElementsAre("shown", "over", "Failed"));
    EXPECT_EQ(log.Take("AdCard.json"), 1);
    EXPECT_TRUE(Get<IAds>().IsReadyInterstitial());
}

/// Counts its starts and interstitial loads; the test says how each goes.
struct ScriptedAds final : IAdsSdk
{
    void SetVerboseLogging(bool /*enabled*/) override {}
    void SetSdkKey(const std::string& /*key*/) override {}
    void SetLocationCollection(bool /*enabled*/) override {}
    void Start() override { ++Attempts; }
    bool IsReady(EAdFormat /*format*/, const std::string& /*unitId*/) const override { return false; }
    void Load(EAdFormat format, const std::string& /*unitId*/) override
    {
        // Adds 1 for an interstitial and 0 for other formats, so loads of rewarded ads don't pass
        // for the attempt being timed.
        Attempts += format == EAdFormat::Interstitial;
    }
    void Show(EAdFormat /*format*/, const std::string& /*unitId*/) override {}

    int Attempts = 0;
};

class AdRetriesTest : public ServicesTest
{
protected:
    /// The seconds from each notice to the next attempt; -1 when none follows.
    std::vector<int> DelaysAfter(const std::function<void()>& notice, int count)
    {
        std::vector<int> delays;
        for (; count > 0; --count)
        {
            const float start = engine.Time();
            // Cleared just before the notice, so that earlier attempts don't end the wait at once.
            // The wait gives up at 200, far beyond the longest delay expected, 64; rounding takes
            // off the fraction that the frames add.
            sdk.Attempts = 0;
            notice();
            delays.push_back(RunUntil([&] { return sdk.Attempts > 0; }, 200) ? RoundToInt(engine.Time() - start) : -1);
        }
        return delays;
    }

    // Added while the fixture is built, hence before a test calls Start, so the services find this
    // SDK.
    ScriptedAds& sdk = engine.Add<IAdsSdk, ScriptedAds>();
};

TEST_F(AdRetriesTest, AFailedStartIsTriedSixTimesMore)
{
    Start();
    // The delay doubles with each failure, from 2 to 64 seconds. The seventh notice is followed by
    // no attempt, hence the -1.
    EXPECT_THAT(DelaysAfter([&] { sdk.OnStarted(false); }, 7), ElementsAre(2, 4, 8, 16, 32, 64, -1));
}

TEST_F(AdRetriesTest, AFailedLoadIsTriedForEverAndASuccessResetsTheDelay)
{
    Start();
    const AdNotices& notices = sdk.Notices(EAdFormat::Interstitial);
    const auto fail = [&] { notices.OnLoadFailed({.Message = "no fill"}); };
    EXPECT_THAT(DelaysAfter([&] { sdk.OnStarted(true); }, 1), ElementsAre(5));
    // After a successful start the first load comes 5 seconds later. Failed loads then double the
    // delay up to 64 and stay there, without giving up.
    EXPECT_THAT(DelaysAfter(fail, 8), ElementsAre(2, 4, 8, 16, 32, 64, 64, 64));
    notices.OnLoaded();
    EXPECT_THAT(DelaysAfter(fail, 1), ElementsAre(2));
    // Eight failures before the success and one after it, each logged once.
    EXPECT_EQ(log.Take("Message: no fill;"), 9);
}

TEST_F(AdsTest, TheCustomVideoTakesPressesOnlyAtItsEndAndIsPreparedUntilSeen)
{
    const Action<bool> onClosed{this, [this](bool download) { heard.emplace_back(download ? "download" : "closed"); }};
    const Vector2 middle = engine.ScreenSize() / 2.0f;
    Start();
    RunFrames(2);
    EXPECT_FALSE(Get<IShowVideo>().IsReady());

    Get<IShowVideo>().Show(onClosed);
    // Too early to count: no link may have opened by the time the video is closed.
    fingers.Tap(middle);
    EXPECT_FALSE(fingers.CanPress("CloseVideo"));
    RunSeconds(StillVideoPlayer::ClipSeconds);
    fingers.Tap("CloseVideo");
    EXPECT_THAT(links.Opened, IsEmpty());

    Get<IShowVideo>().Show(onClosed);
    RunSeconds(StillVideoPlayer::ClipSeconds + 0.1f);
    fingers.Tap(middle);
    // Nothing was taken in between, so the list covers both showings: the close button gives
    // "closed", a press on the picture after the end gives "download" and opens the store.
    EXPECT_THAT(TakeHeard(), ElementsAre("closed", "download"));
    EXPECT_THAT(links.Opened, ElementsAre(testing::StartsWith("market://details?id=com.farhollow")));

    Start();
    RunFrames(2);
    // The count of two showings outlives the new start, and the video is not put on screen a third
    // time.
    EXPECT_EQ(Get<SharedData>().CountShowCustomVideo, 2);
    Get<IShowVideo>().Show(onClosed);
    EXPECT_EQ(engine.FindObject("CustomVideo"), nullptr);
}

} // namespace
} // namespace vexmoor
