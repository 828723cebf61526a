/*
 * Checks the client's clock against its two influences: the date that a time server answers with,
 * and the hours that a tester types into the debug panel. Both tests cut the client's link and
 * read the clock through IEngineTimeProvider.
 */
#include "engine/core/Json.h"
#include "engine/input/Input.h"
#include "frame/access/IEngineTimeProvider.h"
#include "support/LocalHttpServer.h"
#include "support/game/GameTest.h"

#include <thread>

namespace vexmoor
{
namespace
{

using namespace std::chrono_literals;

using ClockTest = GameTest;

TEST_F(ClockTest, FollowsTheDeviceUntilTheTimeServerAnswers)
{
    LocalHttpServer server;
    server.Serve("/", {.Headers = {{"Date", "Mon, 20 Dec 2021 14:05:09 GMT"}}});
    Json deployment = Json::Parse(resources.ReadFile("Jsons/Deployment.json").value());
    // The server's address is known only now, so the setting has to be replaced before the client
    // is added.
    deployment.Set("TimeServerUrl", server.Url() + "/");
    resources.Override("Jsons/Deployment.json", deployment.Dump());

    const auto& time = AddClient({.Link = {.Cut = true}}).Get<IEngineTimeProvider>();
    // The server answers in real time.
    const auto isCorrected = [&] {
        std::this_thread::sleep_for(5ms);
        // The served date lies in 2021, so a clock over a day behind the device must have taken
        // the server's time.
        return time.DateTime() < Now() - 24h;
    };
    ASSERT_TRUE(RunUntil(isCorrected, 60));
    RunSeconds(2.5f);
    EXPECT_EQ(time.DateTime().ToString(), "12/20/2021 14:05:11");
}

TEST_F(ClockTest, ATesterMovesItFromTheDebugPanel)
{
    GameClient& client = AddClient({.ScreenSize = {800, 600}, .Link = {.Cut = true}, .IsDevelopmentBuild = true});
    const auto& time = client.Get<IEngineTimeProvider>();
    // At this size a GUI unit is a pixel.
    const auto tap = [&](float fromLeft, float fromTop) {
        RunFrames(2);
        client.Touch().Tap(Vector2(fromLeft, 600 - fromTop));
        RunFrames(2);
    };
    tap(160, 15);
    // Either decimal separator reads alike on every device; a text that is no number changes nothing.
    for (const auto& [hours, ahead] : {std::pair{"1.5", 90min}, {"0,5", 120min}, {"soon", 120min}})
    {
        tap(100, 96);
        // This clears up to four characters, enough for the "1.5" or "0,5" of the round before.
        for (const char* key : {"End", "Backspace", "Backspace", "Backspace", "Backspace"})
        {
            client.Touch().PressKey(key);
            RunFrames(2);
        }
        client.GetEngine().Get<Input>().PushText(hours);
        tap(190, 96);
        // The hours add up: 1.5 gives 90 minutes, "0,5" makes it 120, and "soon" leaves it there.
        EXPECT_EQ(std::chrono::round<std::chrono::minutes>(time.DateTime() - Now()), ahead) << hours;
    }
    tap(120, 121);
    EXPECT_EQ(time.Offset(), 0);
}

} // namespace
} // namespace vexmoor
