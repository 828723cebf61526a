/*
 * Plays a small controller on an object with one child and judges it by how far that child has
 * moved from its authored place. The controller is written out in the fixture, so the expected
 * offsets can be read off its move lines. The tests set parameters or play states, let game time
 * run and compare the offset, while the last one loads broken controllers and checks the error
 * text.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Json.h"
#include "support/EngineTest.h"

namespace vexmoor
{
namespace
{

class AnimatorTest : public EngineTest
{
protected:
    AnimatorTest()
    {
        // The axes tell the clips apart: x comes from Slow and Fast, y from Hop and Sink, z from
        // Wave. Wave also turns a child that the object does not have, which must not stop the
        // rest of the clip.
        resources.Override("Slider.animator", R"(
            float Speed; bool Down; trigger Hop Wave
            loop Slow 1 { move Part 1,0,0 }
            loop Fast 1 { move Part 3,0,0 }
            clip Hop 1 { move Part 0=0 1=0,4,0 }
            clip Sink 0.1 { move Part 0,-1,0 }
            loop Wave 1 { move Part 0,0,8; turn Missing 5 }
            layer {
              state Move blend=Speed { play Slow 0; play Fast 2 }
              state Hop Hop; state Down Sink
              go any Down when=Down fade=0; go Down Move unless=Down fade=0.2
              go Move Hop when=Hop fade=0; go Hop Move fade=0
            }
            layer { state Free; state Wave Wave; go any Wave when=Wave fade=0 })");
        GameObject& object = Instantiate(
            R"({"Animator": {"controller": "Slider"}, "children": [{"name": "Part", "position": [10, 0, 0]}]})");
        animator = object.GetComponent<Animator>();
        part = object.Find("Part");
    }

    // Time adds up over the calls of a test: 0.5 s followed by 0.7 s reads the pose 1.2 s after
    // the start.
    Vector3 OffsetAfter(float seconds)
    {
        RunSeconds(seconds);
        return part->LocalPosition() - Vector3(10, 0, 0);
    }

    Animator* animator;
    GameObject* part;
};

TEST_F(AnimatorTest, BlendsClampAtTheirOutermostPoints)
{
    // Slow moves by 1 at Speed 0 and Fast by 3 at Speed 2, so Speed 0.5 gives 1 + 2 * 0.25 = 1.5.
    // Values outside 0 to 2 take the nearer end, and NaN takes the lower one.
    for (const auto& [speed, expected] :
         {std::pair(1.0f, 2.0f), {0.5f, 1.5f}, {50.0f, 3.0f}, {-4.0f, 1.0f}, {NAN, 1.0f}})
    {
        animator->SetFloat("Speed", speed);
        EXPECT_NEAR(OffsetAfter(FrameTime).x, expected, 1e-4f) << speed;
    }
}

TEST_F(AnimatorTest, TriggersPlayOnceAndFlagsHold)
{
    animator->SetTrigger("Hop");
    EXPECT_NEAR(OffsetAfter(0.5f).y, 2.0f, 0.25f);
    EXPECT_FALSE(animator->GetBool("Hop"));
    // Hop lasts 1 s, so after 1.2 s the layer is back in Move, and the used-up trigger does not
    // start it again.
    EXPECT_EQ(OffsetAfter(0.7f), Vector3(1, 0, 0));

    animator->SetBool("Down", true);
    animator->SetTrigger("Hop");
    // Without the reset the trigger would still be waiting when Down ends, and Move would go into
    // Hop.
    animator->ResetTrigger("Hop");
    EXPECT_EQ(OffsetAfter(3.0f), Vector3(0, -1, 0));
    animator->SetBool("Down", false);
    // Halfway through the 0.2 s fade the child is midway between -1 and 0.
    EXPECT_NEAR(OffsetAfter(0.1f).y, -0.5f, 0.3f);
    EXPECT_EQ(OffsetAfter(0.3f), Vector3(1, 0, 0));
}

TEST_F(AnimatorTest, AnUpperLayerCoversByItsWeightAndUnknownNamesAreHarmless)
{
    animator->Play("Wave");
    animator->Play("Nothing");
    animator->SetTrigger("Nothing");
    animator->SetLayerWeight(7, 0.0f);
    EXPECT_EQ(OffsetAfter(FrameTime), Vector3(0, 0, 8));
    animator->SetLayerWeight(1, 0.25f);
    // A quarter of Wave over three quarters of Move gives x = 0.75 * 1 and z = 0.25 * 8.
    EXPECT_EQ(OffsetAfter(FrameTime), Vector3(0.75f, 0, 2));
}

TEST_F(AnimatorTest, SwitchingOffRebindsAndSwitchingOnAgainRunsAtOneSpeed)
{
    animator->SetBool("Down", true);
    RunFrames(2);
    animator->SetEnabled(false);
    EXPECT_EQ(OffsetAfter(0.2f), Vector3(0));
    EXPECT_FALSE(animator->GetBool("Down"));

    // If switching on again made the animator advance twice a frame, Hop would be past its middle
    // after 0.5 s.
    for (const bool enabled : {true, false, true})
        animator->SetEnabled(enabled);
    animator->Play("Hop");
    EXPECT_NEAR(OffsetAfter(0.5f).y, 2.0f, 0.25f);
}

TEST_F(AnimatorTest, FaultsNameTheFileAndTheLine)
{
    // Each text has its fault on the second line: an unknown clip, key times that go backwards, a
    // layer with no states and an undeclared parameter.
    for (const char* text : {"\nlayer { state A Gone }", "\nclip A 1 { move B 0.5=1 0.2=2 }", "\nlayer { }",
                             "layer { state A\ngo A A when=Gone }"})
    {
        resources.Override("Bad.animator", text);
        try
        {
            resources.Require<AnimatorController>("Bad");
            ADD_FAILURE() << text;
        }
        catch (const DataError& error)
        {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("Bad.animator:2: ")) << error.what();
        }
    }
}

} // namespace
} // namespace vexmoor
