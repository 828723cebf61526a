/*
 * Checks the choice of free spawn points against given occupants, and the gathering of points from
 * a tree of scene objects. The first needs no engine; the second builds its tree in one.
 */
#include "support/EngineTest.h"
#include "world/spawnpoints/SpawnPoints.h"

#include <gtest/gtest.h>

namespace vexmoor
{

TEST(SpawnPoints, FreePointsComeFirstAndTheFarthestOnlyWhenNoneIsFree)
{
    std::vector<SpawnPointInfo> points;
    for (const auto& [id, x] : {std::pair{"a", 4.0f}, {"b", 10.0f}, {"c", 30.0f}, {"d", 7.0f}, {"e", 40.0f}})
        points.push_back({{x, 0, 0}, {}, id});

    // A point is free when it is more than 10 from every occupant. In the third case c and e are
    // free, and a and b fill up in list order. In the last none is free, so the distance to the
    // nearest occupant decides: b 10, e 9, d 7.
    const struct
    {
        std::vector<Vector3> Occupants;
        int Count;
        std::string Chosen;
    } cases[] = {
        {{}, 3, "abc"},
        {{{0, 0, 0}}, 1, "ce"}, // "b" is exactly 10 away
        {{{0, 0, 0}}, 4, "ceab"},
        {{{0, 0, 0}, {31, 0, 0}}, 3, "bed"},
    };
    for (const auto& [occupants, count, expected] : cases)
    {
        std::string chosen;
        for (const SpawnPointInfo& point : SelectFreePoints(points, occupants, count, 10))
            chosen += point.Id;
        EXPECT_EQ(chosen, expected);
    }
    EXPECT_THROW(SelectFreePoints(points, {}, 6, 10), std::invalid_argument);
}

using SpawnMarkers = EngineTest;

// Children follow their parent directly, and an inactive marker hides everything below it.
TEST_F(SpawnMarkers, EveryActiveMarkerBelowTheParentIsAPointInHierarchyOrder)
{
    GameObject& parent = Instantiate(R"({"children": [
        {"name": "a", "position": [1, 2, 3], "children": [{"name": "b"}]},
        {"name": "off", "active": false, "children": [{"name": "under off"}]},
        {"name": "c"}]})");
    std::string ids;
    for (const SpawnPointInfo& point : PointsBelow(parent))
        ids += point.Id + " ";
    EXPECT_EQ(ids, "a b c ");
    EXPECT_EQ(PointsBelow(parent).front().Position, Vector3(1, 2, 3));
}

} // namespace vexmoor
