#include "contracts/hub/LobbyWindowTypes.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/windows/IWindow.h"
#include "network/connection/INetworkConnector.h"
#include "network/rooms/INetworkRooms.h"
#include "support/Fingers.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using LobbyModeSelectTest = GameTest;

/// The lobby turns Survival and Deathmatch on, so its battle button asks which; the mode chosen is the one played.
TEST_F(LobbyModeSelectTest, TheBattleButtonOffersTheModesAndTheOneChosenStartsOnce)
{
    EmptyScene(ESceneType::Base);
    GameClient& anna = AddClient({.Start = EStartTarget::Lobby});
    ASSERT_TRUE(
        RunUntil([&] { return anna.IsIn(ESceneType::Lobby) && anna.Get<INetworkConnector>().JoinedInLobby(); }, 30));

    anna.Touch().Tap("MainMenu/Battle");
    RunSeconds(0.5f);
    EXPECT_EQ(anna.Get<IWindowFSM<ELobbyWindowType>>().CurrentState(), ELobbyWindowType::SelectMode);
    EXPECT_TRUE(anna.Touch().CanPress("SelectMode/Survival"));
    EXPECT_TRUE(anna.Touch().CanPress("SelectMode/Deathmatch"));
    // The training range is offered only in a debug build.
    const auto& config = anna.GetBootstrapper().ApplicationContainer().Resolve<IConfigsProvider<EConfigProperty>>();
    EXPECT_EQ(anna.Touch().IsShown("SelectMode/Polygon"), config.GetBooleanValue(EConfigProperty::IsDebugBuild));

    anna.Touch().Tap("SelectMode/Deathmatch");
    // A second tap, on either card, could start a second match.
    EXPECT_FALSE(anna.Touch().CanPress("SelectMode/Deathmatch"));
    EXPECT_FALSE(anna.Touch().CanPress("SelectMode/Survival"));
    ASSERT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Game); }, 30));
    EXPECT_EQ(anna.Get<INetworkRoomDataProvider<EGameMode>>().GetGameMode(), EGameMode::Deathmatch);
}

} // namespace
} // namespace vexmoor
