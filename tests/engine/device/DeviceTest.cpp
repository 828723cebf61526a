/*
 * Checks that dates convert to and from text, and that a clock which has been set moves on with
 * game time.
 */
#include "engine/device/Device.h"
#include "support/EngineTest.h"

namespace vexmoor
{
namespace
{

using namespace std::chrono_literals;

TEST(DateTime, ReadsAndWritesItsTextForms)
{
    const DateTime moment = DateTime() + 1640009109s;
    EXPECT_EQ(DateTime::Parse("12/20/2021 14:05:09"), moment);
    EXPECT_EQ(DateTime::ParseHttp("Mon, 20 Dec 2021 14:05:09 GMT"), moment);
    // Twelve days lead into the next year, and the 999 ms are cut off, not rounded up.
    EXPECT_EQ((moment + 12 * 24h + 999ms).ToString(), "01/01/2022 14:05:09");

    // The month comes first, so 20 is no month; 2021 had no 29 February, and hours end at 23.
    for (const char* text : {"", "12/20/2021", "20/12/2021 14:05:09", "02/29/2021 00:00:00", "12/20/2021 24:00:00"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    EXPECT_FALSE(DateTime::ParseHttp("Mon, 20 Xyz 2021 14:05:09 GMT"));

    // Whole days drop out, so 31 hours show as 07.
    EXPECT_EQ(FormatCountdown(31h + 4min + 9s + 900ms), "07:04:09");
    EXPECT_EQ(FormatCountdown(-5s), "00:00:00");
}

using DeviceTest = EngineTest;

TEST_F(DeviceTest, ASetClockRunsWithTheGame)
{
    Device& device = engine.Get<Device>();
    // These three seconds come before the clock is set and must not count towards the result.
    RunSeconds(3);
    device.SetUtcNow(DateTime() + 1h);
    RunSeconds(10);
    EXPECT_EQ(device.UtcNow(), DateTime() + 1h + 10s);
}

} // namespace
} // namespace vexmoor
