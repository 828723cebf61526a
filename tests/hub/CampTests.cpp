// The shipped camp, held to what the hub's rules take for granted.

#include "engine/physics/Physics.h"
#include "engine/scene/ObjectTemplate.h"
#include "hub/triggers/BasePlaceTrigger.h"
#include "support/EngineTest.h"

namespace vexmoor
{
namespace
{

class CampTest : public EngineTest
{
protected:
    GameObject& camp = engine.Instantiate(resources.Require<ObjectTemplate>("Levels/Camp/Camp"));

    // The parent must name an object in the camp, since the result of Find is dereferenced here.
    std::vector<const GameObject*> Markers(std::string_view parent) const
    {
        const auto children = camp.Find(parent)->Children();
        return {children.begin(), children.end()};
    }
};

// Heights are left out of the distance to a zone, so a point above or below one does not pass for
// being outside it.
TEST_F(CampTest, ArrivalsLieOutsideTheZonesAndWeaponsLieOnTheTables)
{
    RunFrames(2);
    const auto zones = camp.GetComponentsInChildren<BasePlaceTriggerItem>();
    // Without this count, the loops below would pass if no zone were found.
    EXPECT_EQ(zones.size(), 5u);
    for (const GameObject* point : Markers("PlayerPoints"))
        for (const BasePlaceTriggerItem* zone : zones)
            EXPECT_GT(Distance(Horizontal(point->Position()), Horizontal(zone->Object().Position())), 4.f)
                << point->Path() << " is in " << zone->Object().Path();

    ASSERT_EQ(Markers("WeaponSpots").size(), 4u);
    for (const GameObject* spot : Markers("WeaponSpots"))
    {
        // The ray is longer than the 0.1 allowed below, so a weapon floating at 0.2 fails with a
        // measured distance and not merely as a miss.
        const auto below = engine.Get<Physics>().Raycast({spot->Position(), {0, -1, 0}}, 0.3f);
        ASSERT_TRUE(below) << spot->Path();
        EXPECT_NE(below->Object().Path().find("Table"), std::string::npos)
            << spot->Path() << " lies on " << below->Object().Path();
        EXPECT_LT(below->Distance, 0.1f) << spot->Path();
    }
}

} // namespace
} // namespace vexmoor
