#include "hub/lobbywindows/LobbyWindowFsm.h"
#include "network/connection/INetworkConnector.h"
#include "network/rooms/INetworkRooms.h"
#include "support/game/GameTest.h"

namespace vexmoor
{
namespace
{

using LobbyRoomsTest = GameTest;

/// Two players in the lobby: one opens a room by touch, the other finds it in the list and joins it.
TEST_F(LobbyRoomsTest, OnePlayerCreatesARoomAndAnotherJoinsItFromTheList)
{
    EmptyScene(ESceneType::Base);
    GameClient& anna = AddClient({.Start = EStartTarget::Lobby});
    GameClient& boris = AddClient({.Start = EStartTarget::Lobby, .Language = ELanguage::Russian});
    const auto inLobby = [](GameClient& client) {
        return client.IsIn(ESceneType::Lobby) && client.Get<INetworkConnector>().JoinedInLobby();
    };
    ASSERT_TRUE(RunUntil([&] { return inLobby(anna) && inLobby(boris); }, 30));

    boris.Touch().Tap("TabRooms");
    EXPECT_TRUE(boris.Touch().IsShown("Rooms/NoRooms"));
    boris.SaveScreenshot("Lobby/RoomsEmpty-ru");

    anna.Touch().Tap("TabRooms");
    anna.Touch().Tap("Rooms/Create");
    EXPECT_EQ(anna.Get<IWindowFSM<ELobbyWindowType>>().CurrentState(), ELobbyWindowType::RoomCreatorWindow);
    anna.Touch().Tap("RoomCreator/Survival");
    EXPECT_FALSE(anna.Touch().CanPress("RoomCreator/Survival"));
    anna.Touch().Type("RoomCreator/RoomName", "Anna's island");
    anna.SaveScreenshot("Lobby/RoomCreator");
    anna.Touch().Tap("RoomCreator/CreateRoom");
    ASSERT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Game); }, 30));

    // The list refreshes by itself every two seconds.
    ASSERT_TRUE(RunUntil([&] { return boris.Touch().IsShown("RoomRow/Join"); }, 10));
    EXPECT_FALSE(boris.Touch().IsShown("Rooms/NoRooms"));
    boris.SaveScreenshot("Lobby/RoomsListed-ru");
    const auto rooms = boris.Get<INetworkRoomsProvider>().GetRooms();
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].RoomName, "Anna's island");

    boris.Touch().Tap("RoomRow/Join");
    ASSERT_TRUE(RunUntil([&] { return boris.IsIn(ESceneType::Game); }, 30));
    EXPECT_EQ(boris.Get<INetworkConnector>().RoomName(), anna.Get<INetworkConnector>().RoomName());
}

} // namespace
} // namespace vexmoor
