/*
 * Reports events and errors to a file in a temporary folder and compares its contents character by
 * character. The clock is set to the start of 1970, so the time stamps in the expected text are
 * known in advance.
 */
#include "engine/outside/FileAnalytics.h"
#include "engine/core/Files.h"
#include "engine/device/Device.h"
#include "support/EngineTest.h"
#include "support/core/TemporaryFolder.h"

namespace vexmoor
{
namespace
{

using FileAnalyticsTest = EngineTest;

TEST_F(FileAnalyticsTest, WritesOneLineForEachReportAndKeepsTheFileSmall)
{
    const TemporaryFolder folder;
    const auto file = folder.Path() / "analytics.jsonl";
    engine.Get<Device>().SetUtcNow(DateTime());
    FileAnalytics analytics(engine.Get<Device>(), file);
    analytics.Activate({.ApiKey = "secret", .SessionTimeoutSeconds = 10, .SendStatistics = true});

    analytics.ReportEvent("buy", {{"item", "a\nb"}, {"value", 3}, {"auto", true}});
    analytics.PauseSession();
    // The pause is longer than the timeout of 10 s, so resuming opens a new session. A session is
    // named by its starting time, with the half second cut off.
    RunSeconds(11.5f);
    analytics.ResumeSession();
    analytics.ReportError("broken");
    // The same error again adds no second line.
    analytics.ReportError("broken");
    // The line break inside the item is written as an escape, which keeps each report on one line.
    EXPECT_EQ(ReadFile(file), R"({"time":"01/01/1970 00:00:00","session":"01/01/1970 00:00:00","event":"buy",)"
                              R"("parameters":{"item":"a\nb","value":3,"auto":true}})"
                              "\n"
                              R"({"time":"01/01/1970 00:00:11","session":"01/01/1970 00:00:11","error":"broken"})"
                              "\n");

    // Thirty reports of a tenth of the limit each come to about three times the limit, so older
    // lines must move to the second file, and that one has to stay within the limit too.
    for (int i = 0; i < 30; ++i)
        analytics.ReportEvent("long", {{"text", std::string(FileAnalytics::MaxFileBytes / 10, 'x')}});
    EXPECT_LE(file_size(file), FileAnalytics::MaxFileBytes);
    EXPECT_LE(std::filesystem::file_size(file.string() + ".old"), FileAnalytics::MaxFileBytes);
}

} // namespace
} // namespace vexmoor
