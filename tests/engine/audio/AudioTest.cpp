/*
 * Checks sounds by the samples they produce and by the time they play, with no sound card
 * involved. The first test adds a mixer with loopback output and reads back what it renders for a
 * camera and one source. The second adds no mixer and follows the playing state alone, and the
 * third inspects the sample data of the shipped clips.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace vexmoor
{
namespace
{

class AudioTest : public EngineTest
{
protected:
    AudioSource& MakeShot()
    {
        return Instantiate(R"({"extends": "Sounds/Game/ShotRifle"})").RequireComponent<AudioSource>();
    }

    /// The loudest left and right samples of the next second.
    Vector2 Listen()
    {
        Vector2 peak;
        for (int frame = 0; frame < 30; ++frame)
        {
            // The game advances first and the mixer then renders the same length of time, so both
            // stay in step. Samples alternate left and right, hence the index modulo 2.
            RunFrames(1);
            const auto samples = engine.Get<AudioMixer>().Render(FrameTime);
            for (size_t i = 0; i < samples.size(); ++i)
                peak[i % 2] = std::max(peak[i % 2], std::abs(samples[i]));
        }
        return peak;
    }
};

TEST_F(AudioTest, ASoundIsHeardFromItsSideAndFadesWithDistance)
{
    engine.Add<AudioMixer>(engine, EAudioOutput::Loopback);
    // The yaw of 90 degrees turns the camera towards +x, which puts -z on its right and +z on its
    // left.
    Instantiate(R"({"rotation": [0, 90, 0], "Camera": {}})");
    AudioSource& shot = MakeShot();
    const auto hearAt = [&](Vector3 position) {
        shot.Play();
        shot.Object().SetPosition(position);
        return Listen();
    };

    const Vector2 onTheRight = hearAt({0, 0, -6});
    EXPECT_GT(onTheRight.y, 0.2f);
    EXPECT_GT(onTheRight.y, onTheRight.x * 2);
    const Vector2 farLeft = hearAt({0, 0, 60});
    EXPECT_GT(farLeft.x, farLeft.y * 2);
    // Ten times the distance must bring the louder ear below a quarter of its earlier peak.
    EXPECT_LT(farLeft.x, onTheRight.y / 4);
    EXPECT_LT(hearAt({0, 0, 500}).x, 1e-3f);

    shot.Object().SetPosition({});
    // Two hundred copies at the listener's own position would add up far beyond full scale, yet
    // the mixed output must stay within 1.
    for (int i = 0; i < 200; ++i)
        shot.PlayOneShot(*shot.Settings.Clip);
    EXPECT_LE(Listen().x, 1);
}

TEST_F(AudioTest, PlayingEndsOnTimeWithNoDevice)
{
    AudioSource& shot = MakeShot();
    shot.Play();
    // The two checks bracket the end of the clip, 0.1 s before it and 0.1 s after it.
    RunSeconds(shot.Settings.Clip->Seconds() - 0.1f);
    EXPECT_TRUE(shot.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(shot.IsPlaying());

    shot.Settings.Loop = true;
    shot.Play();
    RunSeconds(2);
    EXPECT_TRUE(shot.IsPlaying());
    shot.Object().SetActive(false);
    EXPECT_FALSE(shot.IsPlaying());
}

TEST_F(AudioTest, NoShippedClipClipsOrClicksWhereItEndsOrLoops)
{
    const auto clips = resources.LoadAll<AudioClip>("Sounds");
    ASSERT_FALSE(clips.empty());
    for (const AudioClip* clip : clips)
    {
        const auto [lowest, highest] = std::ranges::minmax(clip->Samples);
        // The larger of the deepest trough and the highest peak counts, so a lopsided wave is
        // judged by its louder half.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(5000), testing::Lt(32000)))
            << clip->Name;
        // These clips are held to a small step between last and first sample, because a jump at
        // the seam would click on each round. The others must end on exactly zero.
        if (clip->Name.ends_with("Music") || clip->Name == "Run" || clip->Name == "Airplane")
            EXPECT_NEAR(clip->Samples.back(), clip->Samples.front(), 1000) << clip->Name;
        else
            EXPECT_EQ(clip->Samples.back(), 0) << clip->Name;
    }
}

} // namespace
} // namespace vexmoor
