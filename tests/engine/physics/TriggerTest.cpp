/*
 * Checks when a trigger zone and the things in it are told of entering and leaving. A test changes
 * a pose, a size or an active state and then asks for the news, which runs a few frames and
 * empties the list, so each answer holds only what came since the last one.
 */
#include "PhysicsFixture.h"

namespace vexmoor
{
namespace
{

class TriggerTest : public PhysicsFixture
{
protected:
    /// What the witness is told in the next frames; it must have been told nothing inside the setters.
    std::string News(Witness& witness)
    {
        EXPECT_TRUE(witness.Triggers.empty());
        RunFrames(3);
        std::string news;
        for (const std::string& each : std::exchange(witness.Triggers, {}))
            news += each;
        return news;
    }

    GameObject& ground = MakeGround();
    GameObject& zone =
        Make("Zone", R"("CylinderCollider": {"trigger": true, "height": 40}, "scale": 500, "active": false)");
};

TEST_F(TriggerTest, FollowsEveryChangeAroundARestingBody)
{
    RigidBody& body = MakeFigure({30, 0, 30});
    Witness& figure = Seen(body);
    EXPECT_EQ(News(figure), "");
    zone.SetActive(true);
    EXPECT_EQ(News(figure), "+Zone");
    // The body stands 42.43 m from the middle. A scale of 84 gives a radius of 42, and the body's
    // width still bridges the gap; 83.7 gives 41.85, and it no longer does.
    zone.SetLocalScale(Vector3(84));
    EXPECT_EQ(News(figure), "");
    zone.SetLocalScale(Vector3(83.7f));
    EXPECT_EQ(News(figure), "-Zone");
    zone.SetPosition({10, 0, 0});
    EXPECT_EQ(News(figure), "+Zone");
    body.SetPosition({-38, 0, 0});
    EXPECT_EQ(News(figure), "-Zone");
    body.Object().SetPosition({});
    EXPECT_EQ(News(figure), "+Zone");
}

TEST_F(TriggerTest, DeactivatingDropsThePairSilentlyAndComingBackEntersAfresh)
{
    RigidBody& body = MakeFigure({});
    Witness& witness = zone.AddComponent<Witness>();
    zone.SetActive(true);
    EXPECT_EQ(News(witness), "+Figure");

    // The figure's other colliders keep it in the zone, and with gravity off it does not fall once
    // this one is gone.
    body.Object().RequireComponent<CapsuleCollider>().SetEnabled(false);
    body.SetUseGravity(false);
    EXPECT_EQ(News(witness), "");
    body.Object().SetActive(false);
    EXPECT_EQ(News(witness), "");
    body.Object().SetActive(true);
    EXPECT_EQ(News(witness), "+Figure");
    // Off and on again with no frame between still counts as coming back.
    zone.SetActive(false);
    zone.SetActive(true);
    EXPECT_EQ(News(witness), "+Figure");
    body.Object().Destroy();
    EXPECT_EQ(News(witness), "");
}

TEST_F(TriggerTest, NoticesWhatIsMovedOnlyByItsPose)
{
    zone.SetActive(true);
    for (const char* fields : {R"("BoxCollider": {})", R"("BoxCollider": {"trigger": true})",
                               R"("BoxCollider": {}, "RigidBody": {"kinematic": true})"})
    {
        SCOPED_TRACE(fields);
        GameObject& airplane = Make("Airplane", fields);
        Witness& witness = airplane.AddComponent<Witness>();
        airplane.SetPosition({-300, 100, 0});
        EXPECT_EQ(News(witness), "");
        // The centre is still outside the radius of 250, but the near face at -249.8 is within.
        airplane.SetPosition({-250.3f, 100, 0});
        EXPECT_EQ(News(witness), "+Zone");
        // Both coordinates are below 250, yet the distance is 283, so only the round shape tells
        // that it is out.
        airplane.SetPosition({200, 100, 200});
        EXPECT_EQ(News(witness), "-Zone");
        airplane.Destroy();
    }
}

} // namespace
} // namespace vexmoor
