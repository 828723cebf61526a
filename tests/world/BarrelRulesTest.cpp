#include "world/barrels/Barrel.h"

#include <gtest/gtest.h>

namespace vexmoor
{

namespace
{

TEST(BarrelBlast, HurtsLessWithDistanceAndNothingBeyondItsReach)
{
    const BarrelsData barrel{.Hp = 100, .MaxDamage = 100, .Radius = 5};
    // In 32-bit floats, as every client works it out: 5 m is 31, not 32.
    const std::pair<float, std::optional<int>> cases[] = {{0, 132},   {2.5f, 82},           {5, 31},           {6, 11},
                                                          {6.59f, 0}, {6.6f, std::nullopt}, {40, std::nullopt}};
    for (const auto& [distance, damage] : cases)
        EXPECT_EQ(BlastDamage(barrel, distance), damage) << distance;
}

} // namespace

} // namespace vexmoor
