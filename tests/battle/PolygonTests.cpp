#include "bots/entity/IBot.h"
#include "bots/registry/IBotManager.h"
#include "support/game/BattleTest.h"
#include "world/barrels/IBarrels.h"
#include "world/spawnpoints/ISpawnPointProviderPolygon.h"

namespace vexmoor
{

namespace
{

class PolygonTest : public BattleTest
{
};

TEST_F(PolygonTest, TheRangeOpensWithItsBotsAndBarrels)
{
    GameClient& anna = AddPlayer(EGameMode::Polygon);
    auto& points = anna.Get<ISpawnPointProviderPolygon>();
    size_t wayBots = 0;
    for (const WayPointsGroup& group : points.GetAllWayPointsGroups())
        wayBots += group.size();
    EXPECT_EQ(anna.Get<IBotMediator>().BotCounts(), static_cast<int>(points.GetAllStandPoints().size() + 1 + wayBots));
    EXPECT_EQ(anna.Get<IBarrelsStorage>().Count(), 60);
    RunSeconds(3);
    anna.SaveScreenshot("polygon-range");
}

} // namespace

} // namespace vexmoor
