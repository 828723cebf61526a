#include "characters/armament/SwitchWeaponsSocket.h"
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace vexmoor
{
namespace
{

/// A figure that is no character, with a gun that its animator alone moves between the back and the hand.
class SocketTest : public EngineTest
{
protected:
    SocketTest()
    {
        resources.Override("Figure.animator", "bool ArmedRifle Death\nlayer { state Idle }");
        resources.Override("Gun.json", R"({"name": "Gun"})");
        figure = &Instantiate(R"({"Animator": {"controller": "Figure"},
            "SwitchWeaponsSocket": {"weapons": "Gun", "backSocket": "Back", "handSocket": "Hand"},
            "children": [{"name": "Back"}, {"name": "Hand", "active": false}]})");
        RunFrames(1);
    }

    const GameObject* GunSocket() const { return figure->RequireComponent<SwitchWeaponsSocket>().Gun()->Parent(); }
    Animator& Animation() const { return figure->RequireComponent<Animator>(); }

    GameObject* figure;
};

TEST_F(SocketTest, TheGunFollowsTheArmedFlagAndADeathClosesBothSockets)
{
    GameObject& back = *figure->Find("Back");
    GameObject& hand = *figure->Find("Hand");
    EXPECT_EQ(GunSocket(), &back);

    for (const bool armed : {true, false, true})
    {
        Animation().SetBool("ArmedRifle", armed);
        RunFrames(1);
        EXPECT_EQ(GunSocket(), armed ? &hand : &back) << armed;
        EXPECT_EQ(hand.IsActiveSelf(), armed) << armed;
        EXPECT_EQ(back.IsActiveSelf(), !armed) << armed;
        EXPECT_EQ(figure->RequireComponent<SwitchWeaponsSocket>().DebugHand(), armed) << armed;
    }

    Animation().SetBool("Death", true);
    RunFrames(1);
    EXPECT_FALSE(Animation().GetBool("ArmedRifle"));
    EXPECT_FALSE(hand.IsActiveSelf());
    EXPECT_FALSE(back.IsActiveSelf());
}

} // namespace
} // namespace vexmoor
