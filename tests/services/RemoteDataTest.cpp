/*
 * Runs the downloads, their caches and the A/B tests built on them against a local HTTP server.
 * The Ask methods start a request whose callback appends to one shared list of answers, and
 * AwaitAnswers runs frames until that list fills, then empties it. Calling Start again restarts
 * the services on the same profile, which is how the tests tell what was stored from what was
 * merely held in memory. Time passes by setting the device clock.
 */
#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "frame/access/IEngineAPI.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/profile/IPlayerPrefsSecure.h"
#include "services/ServicesTest.h"
#include "services/abtests/IABTests.h"
#include "services/plugins/PluginsBootstrapper.h"
#include "services/remote/IExternalData.h"
#include "support/LocalHttpServer.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class RemoteDataTest : public ServicesTest
{
protected:
    // Start copies this address into the deployment settings, so it has to be set before Start,
    // and a later change counts from the next Start.
    RemoteDataTest() { fileHostUrl = server.Url(); }

    // The caller's prefix tells apart the answers to several requests for one id.
    void AskText(const std::string& id, const std::string& caller = "")
    {
        Get<IExternalDataProvider>().GetString(id, {this, [this, caller](bool success, const std::string& text) {
                                                        answers.push_back(caller + (success ? text : "failed"));
                                                    }});
    }

    void AskPicture(const std::string& id)
    {
        Get<IExternalDataProvider>().GetTexture(
            id, {this, [this](bool success, const std::shared_ptr<const Texture>& picture) {
                     answers.push_back(success ? fmt::format("{} wide", picture->Size().x) : "failed");
                 }});
    }

    std::vector<std::string> AwaitAnswers()
    {
        // The wait ends with the first answer, so a test that expects two needs both to arrive by
        // the same frame. Taking the list leaves it empty for the next wait.
        EXPECT_TRUE(AwaitServer([&] { return !answers.empty(); }));
        return std::exchange(answers, {});
    }

    LocalHttpServer server;
    std::vector<std::string> answers;
};

TEST_F(RemoteDataTest, CallersShareADownloadAndTheCacheAnswersFor1000Seconds)
{
    server.Serve(DownloadTarget("doc"), {"old"});
    Start();
    AskText("doc", "1:");
    AskText("doc", "2:");
    EXPECT_THAT(AwaitAnswers(), ElementsAre("1:old", "2:old"));

    // From here the server can only fail, so a good answer has to come from the cache.
    server.Serve(DownloadTarget("doc"), {"", 500});
    Start();
    Skip(999s);
    AskText("doc");
    // No frame has run since the request, so the cache must answer within the call itself. The one
    // request counted is the download that both first callers shared.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("old"));
    EXPECT_EQ(server.RequestCount(), 1);

    // 999 s plus 1 s makes 1000 s, at which the stored text no longer answers a request. The
    // failed download leaves it in place, and GetStringFromCache still gives it.
    Skip(1s);
    AskText("doc");
    EXPECT_THAT(AwaitAnswers(), ElementsAre("failed"));
    EXPECT_EQ(Get<IExternalDataProvider>().GetStringFromCache("doc"), "old");

    server.Serve(DownloadTarget("doc"), {"new"});
    AskText("doc");
    EXPECT_THAT(AwaitAnswers(), ElementsAre("new"));
}

TEST_F(RemoteDataTest, ABadIdOrNoHostFailsWithoutARequest)
{
    Start();
    // The ids hold a path step, a second query parameter, a space and nothing at all.
    for (const char* id : {"../settings.db", "a&export=view", "a b", ""})
    {
        AskText(id);
        AskPicture(id);
        EXPECT_THAT(AwaitAnswers(), ElementsAre("failed", "failed")) << id;
    }
    fileHostUrl.clear();
    Start();
    AskText("doc");
    EXPECT_THAT(AwaitAnswers(), ElementsAre("failed"));
    // The count covers both halves of the test, as the server outlives the restart.
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(RemoteDataTest, ARequestNeverJoinsAStoppedDownload)
{
    server.Serve(DownloadTarget("doc"), {"text"});
    Start();
    AskText("doc", "left with its scene:");
    Get<IEngineAPI>().StopAllRoutines();
    // A request that joined the stopped download would never be answered, and the wait would run
    // out. The exact match also shows that the stopped caller hears nothing.
    AskText("doc");
    EXPECT_THAT(AwaitAnswers(), ElementsAre("text"));

    AskText("absent", "disposed:");
    Plugins().Dispose();
    // The same holds after the plugins are disposed: the new request gets its answer, the old one
    // none.
    AskText("absent");
    EXPECT_THAT(AwaitAnswers(), ElementsAre("failed"));
}

TEST_F(RemoteDataTest, PicturesAreCachedAndTheFirstStoredMakesRoom)
{
    const auto folder = profile.Path() / "TextureStorage";
    server.Serve(DownloadTarget("first"), {Bitmap(3, 2).EncodePng()});
    server.Serve(DownloadTarget("page"), {"<html>"});
    Start();
    AskPicture("page");
    EXPECT_THAT(AwaitAnswers(), ElementsAre("failed"));
    AskPicture("first");
    EXPECT_THAT(AwaitAnswers(), ElementsAre("3 wide"));

    Start();
    AskPicture("first");
    // The answer is there before a frame has run, so the picture came from the folder that the
    // earlier start filled.
    EXPECT_THAT(answers, ElementsAre("3 wide"));

    auto& cache = Get<IExternalTextureStorage>();
    const Texture picture(Bitmap(1, 1));
    // Fourteen pictures join the first one, which makes 15, the most the folder keeps.
    for (int number = 2; number <= 15; ++number)
        cache.Set(std::to_string(number), picture);
    // Storing a picture again does not renew its place: the sixteenth still pushes out the first,
    // not number 2.
    cache.Set("first", picture);
    cache.Set("16", picture);
    EXPECT_FALSE(cache.Get("first"));
    EXPECT_TRUE(cache.Get("2"));
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder)), 15);

    // A file that cannot be read as a picture counts as absent and is removed when asked for.
    WriteFile(folder / "3", "damaged");
    EXPECT_FALSE(cache.Get("3"));
    EXPECT_FALSE(exists(folder / "3"));

    // With the stored key list gone, the next start deletes the files that nothing lists any more.
    Get<IPlayerPrefsSecure>().DeleteKey("ExternalTextureStorage.KeyPrefs");
    Start();
    EXPECT_FALSE(exists(folder / "2"));
}

class ABTestsTest : public RemoteDataTest
{
protected:
    /// Starts as the lobby does, a cache's lifetime after the last start, and gives the landing-area test's group.
    int StartTest(const std::string& remoteList)
    {
        // An hour is 3600 s, past the 1000 s for which a download is reused, so the list is
        // fetched anew.
        Skip(1h);
        Start();
        // The file id and the envelope are resolved from the container, so the server can be set
        // up only after Start.
        server.Serve(DownloadTarget(Get<DeploymentSettings>().ABTestsFileId),
                     remoteList.empty() ? LocalHttpServer::Answer{"", 404}
                                        : LocalHttpServer::Answer{Envelope(remoteList)});
        Get<IConfigsProvider<EConfigProperty>>().LoadData("Jsons/MainConfig");
        auto& remote = Get<IABTestsExternalDataProvider>();
        remote.LoadData();
        Get<IABTestsInternalDataProvider>().LoadData("Jsons/ABTests");
        Get<IABTestLandingAreaTime>().Initialize();
        // The group is read once loading has ended either way, because a list still on its way
        // could change it.
        EXPECT_TRUE(AwaitServer([&] { return remote.IsLoaded() || remote.IsLoadFail(); }));
        return Get<IABTestLandingAreaTime>().GroupId();
    }

    float LandingDuration()
    {
        return Get<IConfigsProvider<EConfigProperty>>().GetFloatValue(EConfigProperty::RoomLandingAreaDuration);
    }
};

TEST_F(ABTestsTest, TheRemoteListCanSwitchATestOff)
{
    EXPECT_EQ(StartTest(R"([{"Id": 2, "Enabled": true, "DefaultGroup": 1}])"), 0);
    EXPECT_NE(LandingDuration(), 30);
    // Both lists hold the same entry for test 2. The entry with Id 0 ahead of it makes the
    // difference between group 0 and group 1, whose landing lasts 30.
    EXPECT_EQ(StartTest(R"([{"Id": 0, "Enabled": false}, {"Id": 2, "Enabled": true, "DefaultGroup": 1}])"), 1);
    EXPECT_EQ(LandingDuration(), 30);
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(ABTestsTest, WithoutARemoteListTheGroupIsDrawnOnceFromTheBuiltInOne)
{
    // The empty argument makes the server answer 404, so the built-in list decides. The drawn
    // group is not known beforehand, hence the report and the stored text are compared with
    // whatever came out.
    const int group = StartTest("");
    EXPECT_THAT(
        TakeReports(),
        ElementsAre(fmt::format(R"(ab_test_start {{"ab_test_name":"landing_area_time_test","cohort_id":{}}})", group)));
    EXPECT_EQ(Get<IPlayerPrefsSecure>().GetString("ABTestsGroups"),
              fmt::format(R"([{{"Id":2,"GroupValue":{}}}])", group));

    // Writing group 1 over the drawn one makes the next result predictable: the stored group wins,
    // and no second start is reported.
    Get<IPlayerPrefsSecure>().SetString("ABTestsGroups", R"([{"Id":2,"GroupValue":1}])");
    EXPECT_EQ(StartTest(R"({"this": "is no list"})"), 1);
    EXPECT_EQ(log.Take("The remote A/B test list"), 1);
    EXPECT_THAT(TakeReports(), testing::Not(testing::Contains(testing::StartsWith("ab_test_start"))));

    // An empty stored text is no group at all, so one is drawn anew.
    Get<IPlayerPrefsSecure>().SetString("ABTestsGroups", "");
    StartTest(R"({"this": "is no list"})");
    EXPECT_EQ(log.Take("The remote A/B test list"), 1);
    EXPECT_THAT(TakeReports(), testing::Contains(testing::StartsWith("ab_test_start")));
}

} // namespace
} // namespace vexmoor
