/*
 * Checks how the 2D and 3D pools lend out audio sources and how SimpleAudioController applies
 * volumes to them. The fixture gives 2D sounds two sources and 3D sounds one, and the tests ask
 * for more than that to tell a fixed pool from a growing one.
 */
#include "frame/access/IEngineResourceProvider.h"
#include "frame/audio/AudioController2D.h"
#include "frame/audio/AudioController3D.h"
#include "frame/audio/SimpleAudioController.h"
#include "support/EngineTest.h"

namespace vexmoor
{
namespace
{

class AudioControllerTest : public EngineTest
{
protected:
    AudioControllerTest()
    {
        audio.Initialize2DAudio("Sounds/Game", 2, "Sounds/Common");
        audio.Initialize3DAudio("Sounds/Game", 1, "Sounds/Common");
        audio.SetSoundsVolume(1);
    }

    EngineResourceProvider provider{resources};
    AudioController2D flat{engine};
    AudioController3D placed{engine};
    // Comes last because it is built from the provider and both pools.
    SimpleAudioController audio{engine, provider, flat, placed};
};

TEST_F(AudioControllerTest, The2DPoolIsFixedAndTakesEachSourceBackOnce)
{
    const Handle<AudioSource> held = flat.GetAudioSource("Jump", 1);
    // The held source and this click use up both places, so the second click finds none free.
    audio.PlayClick();
    audio.PlayClick();
    EXPECT_EQ(log.Take("Warning. Free 2D audio source not found"), 1);

    flat.ReturnAudioSource(held);
    // The source must count as free once, not twice: one request gets it back and the next gets
    // nothing.
    flat.ReturnAudioSource(held);
    EXPECT_EQ(flat.GetAudioSource("Jump", 1), held);
    EXPECT_FALSE(flat.GetAudioSource("Jump", 1));
    EXPECT_EQ(log.Take("Warning. Free 2D audio source - not found"), 1);
    // By now the click has ended and its source has come back without a call to ReturnAudioSource.
    RunSeconds(0.2f);
    EXPECT_TRUE(flat.GetAudioSource("Jump", 1));
    EXPECT_FALSE(flat.GetAudioSource("Yodel", 1));
    EXPECT_EQ(log.Take("Warning. Audio clip Yodel - not found"), 1);
}

TEST_F(AudioControllerTest, The3DPoolGrowsAndVolumesFollowTheSettings)
{
    const Handle<AudioSource> steps = placed.GetAudioSource("Run");
    const Handle<AudioSource> lost = placed.GetAudioSource("Run");
    // A source can die while it is lent out. The volume change and the return below must both cope
    // with its empty handle.
    lost->Object().Destroy();
    RunFrames(1);
    // The fixture set the sounds volume to 1, so this is the clip's own volume, unscaled.
    const float templateVolume = steps->Settings.Volume;
    audio.SetSoundsVolume(0.5f);
    EXPECT_EQ(steps->Settings.Volume, templateVolume * 0.5f);
    placed.ReturnAudioSource(lost);

    audio.PlayMusic("GameMusic", 0.5f, true);
    audio.SetMusicVolume(0.8f);
    // An unknown clip leaves the music that is playing alone, so the volume stays 0.5 * 0.8 = 0.4.
    audio.PlayMusic("Yodel", 1, true);
    EXPECT_FLOAT_EQ(audio.CurrentMusicVolume(), 0.4f);
}

} // namespace
} // namespace vexmoor
