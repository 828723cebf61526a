/*
 * Takes clients through connecting, staying connected and leaving, on an in-memory network whose
 * time moves only when a test advances it. Tests make requests, let time pass with Settle or
 * RunFor, and compare the notices a player has heard, in order, with the expected list. Delays,
 * loss and cut links are set per machine, and A, B and C own machines 0, 1 and 2.
 */
#include "MemoryRelayTest.h"

namespace vexmoor::realtime
{
namespace
{

using testing::ElementsAre;
using Connecting = MemoryRelayTest;

TEST_F(Connecting, RestsAtEachStepAndIgnoresRequestsOutOfTurn)
{
    A.SetOfflineMode(true);
    A.SetQueueRunning(false);
    A.ConnectToNameServer();
    EXPECT_FALSE(A.IsOffline());
    Settle();
    EXPECT_EQ(A.StateName(), "ConnectedToNameServer");
    ASSERT_EQ(A.Regions().size(), 6u);
    EXPECT_EQ(A.Regions()[2].Code + " " + A.Regions()[2].Address, "eu relay:1");

    const auto echo = A.PingRegion(A.Regions()[0]);
    const auto unanswered = A.PingRegion({"us", "nowhere:1"});
    EXPECT_FALSE(echo->Milliseconds());
    A.ConnectToRegion("au");
    A.JoinLobby("lobby");
    A.CreateRoom({});
    Settle();
    // 20 ms to the relay and 20 ms back.
    EXPECT_EQ(echo->Milliseconds(), 40);
    EXPECT_FALSE(unanswered->Milliseconds());
    EXPECT_EQ(A.State(), EClientState::ConnectedToMaster);
    // JoinLobby and CreateRoom both came too early. Each is logged and dropped, with no failure
    // notice.
    EXPECT_EQ(Logged.Take("while it is ConnectingToMaster"), 2);
    EXPECT_THAT(A.Heard, ElementsAre());
}

TEST_F(Connecting, ClocksAgreeAndNeverStepBackThroughJitterLossAndStalls)
{
    EXPECT_GT(A.ServerTime(), 0u);
    Machines[1].Conditions() = {.Delay = 100ms, .Jitter = 10ms, .Loss = 0.2f};
    EnterLobby(A);
    EXPECT_EQ(A.RoundTripTime(), 40);
    EnterLobby(B);
    Network.Advance(60s); // No frames at all.
    EXPECT_EQ(A.RoundTripTime(), 40);
    // Two ways of 100 ms with up to 10 ms of jitter each give 200 to 220.
    EXPECT_NEAR(B.RoundTripTime(), 210, 10);

    std::uint32_t before = 0;
    for (int step = 0; step < 30'000; ++step)
    {
        Network.Advance(1ms);
        // The exchange stores the current time and hands back the previous one, so each
        // millisecond is compared with the one before.
        ASSERT_GE(B.ServerTime(), std::exchange(before, B.ServerTime()));
        ASSERT_NEAR(B.ServerTime(), static_cast<double>(Network.Now() / 1ms), 4);
    }
    A.Disconnect();
    Settle();
    EXPECT_NEAR(A.ServerTime(), B.ServerTime(), 4);

    RestartRelay();
    EnterLobby(A);
    // A's clock had passed 90 seconds. A new relay starts its own time, so the promise not to step
    // back holds within one relay only.
    EXPECT_LT(A.ServerTime(), 1000u);
}

TEST_F(Connecting, ALostLinkFailsTheJoinAndIsReportedOnce)
{
    EnterLobby(A);
    Machines[0].Conditions().Cut = true;
    A.CreateRoom({});
    RunFor(20s);
    // The pending request fails first, then the loss of the link is told once.
    EXPECT_THAT(A.Heard, ElementsAre("failed ConnectionLost in Disconnected", "lost TimedOut"));

    TheRelay.reset();
    B.ConnectToNameServer();
    Settle();
    EXPECT_THAT(B.Heard, ElementsAre("lost Unreachable"));
}

TEST_F(Connecting, TheBackgroundTimeoutEndsTheLinkUnlessItIsUnlimited)
{
    FillRoom();
    B.SetBackgroundTimeout(5);
    C.SetBackgroundTimeout(std::numeric_limits<float>::max());
    B.SetInBackground(true);
    C.SetInBackground(true);
    // Four seconds stay under B's limit of five. The next run goes well past it, while C's
    // unlimited timeout keeps it in the room.
    RunFor(4s);
    EXPECT_THAT(A.Heard, ElementsAre());
    RunFor(20s);
    EXPECT_THAT(A.Heard, ElementsAre("left 2"));
    EXPECT_THAT(B.Heard, ElementsAre("lost Background"));
}

TEST_F(Connecting, DisconnectDeliversWhatWasSentAndNothingAfterIt)
{
    FillRoom();
    A.Spawn();
    ForgetNotices();
    // This handler runs inside Disconnect. By then A is no longer master, its event 2 reaches
    // nobody, and the nested Disconnect adds no second notice.
    A.OnObjectDestroying += {&Owner, [&] {
                                 EXPECT_FALSE(A.IsMaster());
                                 A.RaiseEvent(2, {}, ETarget::Others);
                                 A.Disconnect();
                             }};
    A.RaiseEvent(1, {}, ETarget::All);
    A.SetRoomProperties({{"key", 1}});
    A.Disconnect();
    EXPECT_THAT(A.TakeNotices(), ElementsAre("destroyed of 1 (me)"));
    Settle();
    EXPECT_THAT(A.Heard, ElementsAre());
    // Event 1 and the property were sent before Disconnect, so they arrive ahead of the change of
    // master.
    EXPECT_THAT(B.Heard, ElementsAre("event 1 from 1", "room key", "master 2 (me)", "destroyed of 1", "left 1"));
    EXPECT_EQ(C.Heard.at(2), "master 2");
}

TEST_F(Connecting, OfflineEverythingStaysLocalAndSilent)
{
    A.SetOfflineMode(true);
    A.SetRoomProperties({{"key", 1}});
    A.SetLocalPlayerProperties({{"key", 1}});
    A.RaiseEvent(1, {}, ETarget::All);
    const ObjectId object = A.Spawn();
    // Offline, the local player is actor 0.
    EXPECT_EQ(OwnerOf(object), 0);
    A.Call(object, "Shot", ETarget::All);
    A.Destroy(object);
    Settle();
    EXPECT_TRUE(A.RoomProperty("key").IsNone());
    EXPECT_TRUE(A.PlayerProperty(0, "key").IsNone());
    EXPECT_THAT(A.Heard, ElementsAre());
}

TEST_F(Connecting, CountsTrafficWhileAskedTo)
{
    Host(A);
    A.ResetTraffic();
    A.RaiseEvent(1, std::string(1000, 'x'), ETarget::All);
    Settle();
    const TrafficCounters counted = A.Traffic();
    EXPECT_EQ(counted.OutgoingGameMessages, 1u);
    // The one incoming message is A's own event, as All includes the sender.
    EXPECT_EQ(counted.IncomingGameMessages, 1u);
    EXPECT_GT(counted.IncomingPackets, 1u);
    EXPECT_GT(counted.OutgoingBytes, 1000u);

    A.SetTrafficCounting(false);
    A.RaiseEvent(1, {}, ETarget::All);
    Settle();
    EXPECT_EQ(A.Traffic().IncomingBytes, counted.IncomingBytes);
    EXPECT_EQ(A.Traffic().OutgoingGameMessages, 1u);
}

} // namespace
} // namespace vexmoor::realtime
