/*
 * Covers how rooms are created, filtered, listed and filled, with several players talking to one
 * relay. Players enter a lobby first, then ask for a room, and Settle lets the answer arrive
 * before anything is checked. Refusals leave a player in the lobby, so one test can try several
 * requests in a row.
 */
#include "MemoryRelayTest.h"

namespace vexmoor::realtime
{
namespace
{

using testing::ElementsAre;
using Matchmaking = MemoryRelayTest;

TEST_F(Matchmaking, ARoomCanBeCreatedFromInsideAFailureNotice)
{
    A.SetNickname("Ann");
    // The new room is requested while the failure is still being reported, so the client must
    // already accept requests at that point.
    A.OnJoinFailed += {&Owner, [&] { A.CreateRoom({4, {{"C0", "Name"}}, {}}); }};
    A.OnRoomJoined += {&Owner, [&] {
                           EXPECT_TRUE(A.IsMaster());
                           EXPECT_EQ(A.RoomProperty("C0"), "Name");
                           EXPECT_EQ(A.CurrentRoom()->FindPlayer(1)->Nickname, "Ann");
                       }};
    EnterLobby(A);
    A.JoinRandomRoom("C4 = 'FALSE'");
    Settle();
    EXPECT_THAT(A.Heard, ElementsAre("failed NoMatch in JoinedLobby", "created", "joined"));

    EnterLobby(B);
    // OR is not part of the filter grammar, so the whole filter is refused instead of matching
    // everything.
    B.JoinRandomRoom("C0 = 'Name' OR 1 = 1");
    Settle();
    B.JoinRoom("none such");
    Settle();
    B.JoinRoom(B.RoomList().at(0).Name);
    Settle();
    EXPECT_THAT(B.Heard, ElementsAre("failed BadFilter in JoinedLobby", "failed NoSuchRoom in JoinedLobby", "joined"));
}

TEST_F(Matchmaking, TheOldestRoomThatMatchesNowGivesItsLastSeatOnce)
{
    TestPlayer& first = AddPlayer();
    TestPlayer& second = AddPlayer();
    Host(A, {2, {{"C4", "FALSE"}}, {}});
    Host(B, {2, {}, {}});
    Host(C, {2, {{"C4", "FALSE"}}, {}});
    A.SetRoomProperties({{"C4", "TRUE"}});
    B.SetRoomProperties({{"C4", "FALSE"}});
    EnterLobby(first);
    EnterLobby(second);
    // A's room is the oldest but no longer matches. B's matches only since its change, yet still
    // goes before C's, because age counts from creation. The first player takes its second and
    // last seat, so the second player gets C's.
    first.JoinRandomRoom("C4 = 'FALSE'");
    second.JoinRandomRoom("C4 = 'FALSE'");
    Settle();
    ASSERT_TRUE(first.CurrentRoom() && second.CurrentRoom());
    EXPECT_EQ(first.CurrentRoom()->Name(), B.CurrentRoom()->Name());
    EXPECT_EQ(second.CurrentRoom()->Name(), C.CurrentRoom()->Name());
}

TEST_F(Matchmaking, RoomsAreKeptApartByApplicationVersionRegionAndLobby)
{
    Host(A);
    // Each row differs from "", "", "eu", "lobby" in a single field, so each field is shown to
    // separate rooms by itself.
    const std::array<std::string, 4> others[] = {
        {"other", "", "eu", "lobby"}, {"", "2", "eu", "lobby"}, {"", "", "us", "lobby"}, {"", "", "eu", "other"}};
    for (const auto& [application, version, region, lobby] : others)
    {
        B.Configure({application, version});
        EnterLobby(B, region, lobby);
        B.JoinRandomRoom("");
        Settle();
        EXPECT_THAT(B.TakeNotices(), ElementsAre("failed NoMatch in JoinedLobby"));
    }
}

TEST_F(Matchmaking, TheLobbyListFollowsItsRooms)
{
    EnterLobby(C);
    // The last list names the properties the lobby may see. "later" is named before it has a value
    // and appears once set, while "hidden" stays out.
    Host(A, {8, {{"shown", 1}, {"hidden", 2}}, {"shown", "later"}});
    Join(B);
    Settle();
    A.SetRoomProperties({{"later", "TRUE"}});
    Settle();
    ASSERT_EQ(C.RoomList().size(), 1u);
    EXPECT_EQ(C.RoomList()[0].PlayerCount, 2);
    EXPECT_EQ(C.RoomList()[0].MaxPlayers, 8);
    EXPECT_EQ(C.RoomList()[0].ListedProperties.ToUpdate(), (PropertyUpdate{{"later", "TRUE"}, {"shown", 1}}));

    A.LeaveRoom();
    B.Disconnect();
    Settle();
    EXPECT_EQ(A.State(), EClientState::ConnectedToMaster);
    EXPECT_TRUE(C.RoomList().empty());
}

TEST_F(Matchmaking, ActorNumbersAreNeverReusedAndStayBelowTheBots)
{
    Host(A);
    // A is actor 1, so B's first visit gives 2 and every return gives the next number. After
    // ActorLimit - 1 none is left, and the room counts as full whoever has gone.
    for (int actor = 2; actor < ActorLimit; ++actor)
    {
        Join(B);
        ASSERT_EQ(B.LocalActor(), actor);
    }
    EnterLobby(B);
    B.JoinRoom(A.CurrentRoom()->Name());
    Settle();
    EXPECT_THAT(B.Heard, ElementsAre("failed RoomFull in JoinedLobby"));
}

} // namespace
} // namespace vexmoor::realtime
