/*
 * Feeds a performance counter with frames of a chosen length and a ping of a chosen value, then
 * reads its averages and the reports it sends. No real time passes: a second is as many
 * CustomUpdate calls as its frame rate says. Reports are emptied on reading, so each check sees
 * what came after the previous one.
 */
#include "hud/performance/BattlePerfomanceController.h"
#include "network/connection/INetworkConnector.h"
#include "services/ServicesTest.h"
#include "services/analytics/IAnalyticsEvents.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

// Answers with whatever Milliseconds holds at that moment; a request for the regions' pings gets
// no callback.
struct SteadyPing final : INetworkPingProvider<RegionCode>
{
    void GetPings(std::span<const RegionCode>, Action<const Pings&>, float) override {}
    int GetPing() const override { return Milliseconds; }
    void Dispose() override {}

    int Milliseconds = 0;
};

class PerformanceTest : public ServicesTest
{
protected:
    PerformanceTest() { counters.StartPerfomanceCounting(); }

    // Runs inside the initialiser of counters. The reports made while the services start are taken
    // away here, so a test finds just its own.
    IAnalyticsEvents& StartedAnalytics()
    {
        Start();
        TakeReports();
        return Get<IAnalyticsEvents>();
    }

    void RunFrames(float fps, float seconds)
    {
        // The half rounds to the nearest whole frame, so that a product such as 25 * 0.4 cannot
        // lose a frame to float error; 15 * 4.5 = 67.5 becomes 68.
        for (int frame = 0; frame < static_cast<int>(fps * seconds + 0.5f); ++frame)
            counters.CustomUpdate(1 / fps);
    }

    SteadyPing ping;
    BattlePerfomanceController counters{ping, StartedAnalytics()};
};

TEST_F(PerformanceTest, AveragesAreZeroUntilTheFirstSampleAndNothingIsCountedBeforeTheStart)
{
    BattlePerfomanceController idle{ping, Get<IAnalyticsEvents>()};
    ping.Milliseconds = 80;
    idle.CustomUpdate(1);
    // This one has been started, but 0.2 seconds is too short for a first sample.
    counters.CustomUpdate(0.2f);
    for (const auto* each : {&idle, &counters})
    {
        EXPECT_EQ(each->GetAverageFps(), 0);
        EXPECT_EQ(each->GetAveragePing(), 0);
        EXPECT_EQ(each->GetMaxPing(), 0);
    }
}

TEST_F(PerformanceTest, ASteadyFrameRateIsReportedAsItIs)
{
    for (const float fps : {30.0f, 15.0f, 60.0f})
    {
        BattlePerfomanceController fresh{ping, Get<IAnalyticsEvents>()};
        fresh.StartPerfomanceCounting();
        for (int frame = 0; frame < static_cast<int>(fps) * 4; ++frame)
            fresh.CustomUpdate(1 / fps);
        EXPECT_EQ(fresh.GetAverageFps(), fps);
    }
}

TEST_F(PerformanceTest, TheRoundTripKeepsItsAverageAndItsHighest)
{
    for (const int milliseconds : {40, 120, 20})
    {
        ping.Milliseconds = milliseconds;
        RunFrames(30, 1);
    }
    // Equal times at each value give (40 + 120 + 20) / 3 = 60, while the highest stays at 120
    // after the ping has dropped to 20.
    EXPECT_EQ(counters.GetAveragePing(), 60);
    EXPECT_EQ(counters.GetMaxPing(), 120);
}

TEST_F(PerformanceTest, FiveSecondsBelowTwentyFramesAreReportedOnceWithTheirMean)
{
    // The slow stretches add up to 8.5 seconds, yet neither reaches five by itself, since ten
    // frames at 25 fps lie between them.
    RunFrames(15, 4);
    RunFrames(25, 0.4f);
    RunFrames(15, 4.5f);
    EXPECT_THAT(TakeReports(), testing::IsEmpty()) << "a playable sample cancels the timing";

    // Continues the 4.5 seconds above to about 5.5, which passes the limit once.
    RunFrames(15, 1);
    EXPECT_THAT(TakeReports(), testing::ElementsAre(R"(tech_problems {"problem_id":"fps_lag","details":15})"));
}

} // namespace
} // namespace vexmoor
