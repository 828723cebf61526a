#include "support/game/BattleTest.h"

namespace vexmoor
{

namespace
{

using InstallerTest = BattleTest;

TEST_F(InstallerTest, TheBattleSceneStarts)
{
    GameClient& client = JoinBattle(EGameMode::Deathmatch);
    RunSeconds(3);
    EXPECT_TRUE(client.IsIn(ESceneType::Game));
}

} // namespace

} // namespace vexmoor
