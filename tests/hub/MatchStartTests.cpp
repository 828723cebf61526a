#include "hub/start/IStartModeGameController.h"
#include "network/connection/INetworkConnector.h"
#include "support/game/GameTest.h"

namespace vexmoor
{

namespace
{

using MatchStartTest = GameTest;

TEST_F(MatchStartTest, ASecondStartWhileTheFirstIsUnderWayLoadsTheBattleOnce)
{
    GameClient& anna = AddClientIn(ESceneType::Base);
    auto& starter = anna.Get<IStartModeGameController>();
    starter.StartGame(EGameMode::Deathmatch);
    starter.StartGame(EGameMode::Deathmatch);

    ASSERT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Game); }, 30));
    EXPECT_FALSE(RunUntil([&] { return !anna.IsIn(ESceneType::Game); }, 3)) << "The battle was loaded again.";
}

TEST_F(MatchStartTest, AStartOutsideTheLobbyDoesNothing)
{
    GameClient& anna = AddClientIn(ESceneType::Base);
    anna.Get<INetworkConnector>().Disconnect();

    EXPECT_NO_THROW(anna.Get<IStartModeGameController>().StartGame(EGameMode::Deathmatch));
    RunSeconds(3);
    EXPECT_TRUE(anna.IsIn(ESceneType::Base));
}

} // namespace

} // namespace vexmoor
