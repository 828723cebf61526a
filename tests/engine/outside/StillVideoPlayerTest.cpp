/*
 * Prepares videos that are really still pictures and records the player's notices in order.
 * Preparing and ending are both announced from later frames, so the test runs the game between its
 * steps.
 */
#include "engine/outside/StillVideoPlayer.h"
#include "engine/render/Bitmap.h"
#include "support/EngineTest.h"

namespace vexmoor
{
namespace
{

using testing::ElementsAre;
using StillVideoPlayerTest = EngineTest;

TEST_F(StillVideoPlayerTest, ShowsItsPictureForTheClipsTimeAndTellsOnLaterFrames)
{
    const std::string png = Bitmap(4, 4, {0, 0, 255, 255}).EncodePng();
    resources.Override("Promo.v2/Clip.png", png);
    resources.Override("Torn.png", png.substr(0, png.size() / 2));
    StillVideoPlayer player(engine);
    std::vector<std::string> notices;
    player.OnPrepareCompleted += {this, [&] { notices.push_back(player.IsPrepared() ? "prepared" : "failed"); }};
    player.OnEnded += {this, [&] { notices.push_back("ended"); }};

    // The extension is replaced by .png, and the dot in the folder name must not be taken for one.
    // Absent has no picture and Torn has half of one, so both fail.
    for (const char* address : {"Absent.mp4", "Torn.mp4", "Promo.v2/Clip"})
    {
        player.Prepare(address);
        EXPECT_FALSE(player.IsPrepared());
        RunFrames(1);
    }
    EXPECT_EQ(log.Take("The video Torn cannot be shown: Torn.png"), 1);
    ASSERT_TRUE(player.Frame());

    player.Play();
    RunSeconds(StillVideoPlayer::ClipSeconds / 2);
    // Playing again starts the time afresh, so the end comes a full clip length after this call
    // and is told once.
    player.Play();
    RunSeconds(StillVideoPlayer::ClipSeconds - 0.1f);
    EXPECT_THAT(notices, ElementsAre("failed", "failed", "prepared"));
    RunSeconds(0.2f);
    EXPECT_THAT(notices, ElementsAre("failed", "failed", "prepared", "ended"));
}

} // namespace
} // namespace vexmoor
