/*
 * Checks what players who share a room see of each other's events, calls, properties, objects and
 * states, also when links are slow or lossy or a player has stopped its queue. A test fills a
 * room, lets a player act, runs simulated time and compares the short lines in `Heard`. A property
 * write changes the writer's own copy at once, while its notice waits for a dispatch, which
 * `RunFor` does in each frame and some tests do by hand.
 */
#include "MemoryRelayTest.h"

namespace vexmoor::realtime
{
namespace
{

using testing::ElementsAre;
using InRoom = MemoryRelayTest;

TEST_F(InRoom, EveryKindOfMessageKeepsOneOrderUnderLoss)
{
    FillRoom();
    // Jitter lets a later packet overtake an earlier one, and three in ten are lost, so the order
    // below holds only if the link restores it.
    for (MemoryTransport& machine : Machines)
        machine.Conditions() = {.Delay = 50ms, .Jitter = 50ms, .Loss = 0.3f};
    const ObjectId object = A.Spawn();
    A.RaiseEvent(1, {}, ETarget::Others);
    A.Call(object, "Shot", ETarget::Others, {1, 2});
    A.SetLocalPlayerProperties({{"kills", 1}, {"deaths", 0}});
    A.RaiseEvent(2, {}, ETarget::All);
    A.Call(object, "Die", ETarget::All);
    EXPECT_THAT(A.TakeNotices(), ElementsAre("made Player of 1"));
    RunFor(5s);
    // Event 1 and Shot went to `Others`, so A hears only its property write and the two messages
    // to `All`.
    EXPECT_THAT(A.Heard, ElementsAre("player 1 kills,deaths", "event 2 from 1", "call Die/0 from 1"));
    A.Destroy(object);
    RunFor(5s);
    EXPECT_THAT(B.Heard, ElementsAre("made Player of 1", "event 1 from 1", "call Shot/2 from 1",
                                     "player 1 kills,deaths", "event 2 from 1", "call Die/0 from 1", "destroyed of 1"));
    EXPECT_EQ(C.Heard, B.Heard);
}

TEST_F(InRoom, AWriteCountsAtOnceAndNotifiesEveryoneOnceEvenWhenUnchanged)
{
    FillRoom();
    for (int repeat = 0; repeat < 2; ++repeat)
    {
        B.SetRoomProperties({{"zone", 1}, {"empty", ""}});
        EXPECT_EQ(B.RoomProperty("zone"), 1);
        EXPECT_THAT(B.Heard, ElementsAre());
        B.Dispatch();
        EXPECT_THAT(B.Heard, ElementsAre("room zone,empty"));
        Settle();
        // B had its notice in the dispatch above; a second line for it here would mean that a
        // write notifies its own writer twice.
        for (TestPlayer* player : {&A, &B, &C})
            EXPECT_THAT(player->TakeNotices(), ElementsAre("room zone,empty"));
    }
    A.SetRoomProperties({{"zone", Value()}});
    Settle();
    EXPECT_EQ(C.CurrentRoom()->RoomProperties().ToUpdate(), (PropertyUpdate{{"empty", ""}}));
}

TEST_F(InRoom, RacingWritesNeverUndoANewerLocalOneAndEndAlike)
{
    FillRoom();
    Machines[0].Conditions().Delay = 200ms;
    A.SetRoomProperties({{"key", "old"}});
    B.SetRoomProperties({{"key", "rival"}});
    RunFor(100ms);
    // B's `rival` reaches the relay between A's two writes, but A must not fall back to it, or to
    // its own `old`, in any of the 100 frames, one second in all.
    A.SetRoomProperties({{"key", "new"}});
    for (int frame = 0; frame < 100; ++frame)
    {
        RunFor(FrameTime);
        ASSERT_EQ(A.RoomProperty("key"), "new");
    }
    EXPECT_EQ(B.RoomProperty("key"), "new");

    // A writes 100ms before B, but its slower link brings the write to the relay second, and the
    // order of arrival decides for everyone.
    A.SetRoomProperties({{"key", "reaches the relay last"}});
    RunFor(100ms);
    B.SetRoomProperties({{"key", "written last"}});
    RunFor(1s);
    for (TestPlayer* player : {&A, &B, &C})
    {
        EXPECT_EQ(player->RoomProperty("key"), "reaches the relay last");
        // Three writes by A and two by B: each player is told of each one once, even where its
        // value was not kept.
        EXPECT_EQ(player->Heard.size(), 5u);
    }
}

TEST_F(InRoom, ALateJoinerGetsPropertiesAndLiveObjectsButNoEvents)
{
    Host(A);
    A.Destroy(A.Spawn());
    const ObjectId object = A.Instantiate("Player", {1, 2, 3}, {}, "skin").value().Id;
    A.SetRoomProperties({{"start", 1.5f}});
    A.SetLocalPlayerProperties({{"kills", 3}});
    A.RaiseEvent(1, {}, ETarget::All);
    A.Call(object, "Shot", ETarget::All);

    // With the queue stopped at the moment of joining, properties can be read already, but objects
    // wait until it runs again.
    B.OnRoomJoined += {&Owner, [&] { B.SetQueueRunning(false); }};
    Join(B);
    Settle();
    EXPECT_EQ(B.RoomProperty("start"), 1.5f);
    EXPECT_EQ(B.PlayerProperty(1, "kills"), 3);
    EXPECT_TRUE(B.CurrentRoom()->Objects().empty());
    B.SetQueueRunning(true);
    Settle();
    EXPECT_THAT(B.Heard, ElementsAre("made Player of 1"));
    EXPECT_EQ(B.CurrentRoom()->FindObject(object)->Position, Vector3(1, 2, 3));
    EXPECT_EQ(B.CurrentRoom()->FindObject(object)->Data, "skin");
}

TEST_F(InRoom, StatesStreamUnchangedWithTheirTimeOfSending)
{
    FillRoom();
    A.Spawn();
    RunFor(2s);
    EXPECT_GE(B.HealthsAndTimes.size(), 30u);
    EXPECT_TRUE(A.HealthsAndTimes.empty());
    B.HealthsAndTimes.clear();
    RunUntil([&] { return !B.HealthsAndTimes.empty(); });
    EXPECT_NEAR(B.ServerTime() - B.HealthsAndTimes[0].second, 40, 2);
}

TEST_F(InRoom, AStoppedQueueKeepsMessagesThinsStatesAndStillSends)
{
    FillRoom();
    const ObjectId object = A.Spawn();
    ForgetNotices();
    B.SetQueueRunning(false);
    B.HealthsAndTimes.clear();
    RunFor(30s);
    A.Health = 0;
    Settle();
    A.Call(object, "Die", ETarget::Others);
    B.RaiseEvent(1, {}, ETarget::Others);
    B.SetRoomProperties({{"key", 1}});
    Settle();
    EXPECT_THAT(A.Heard, ElementsAre("event 1 from 2", "room key"));
    EXPECT_THAT(B.Heard, ElementsAre());

    // States went on while the queue stood, and only the latest is kept. It was sent after the
    // call, so it must not be delivered before it.
    B.OnCall += {&Owner, [&] { EXPECT_TRUE(B.HealthsAndTimes.empty()) << "A later state came before the call"; }};
    B.SetQueueRunning(true);
    B.Dispatch();
    // B's own write is queued on the spot, while the call still has to cross the network, so the
    // write comes first.
    EXPECT_THAT(B.Heard, ElementsAre("room key", "call Die/0 from 1"));
    EXPECT_THAT(B.HealthsAndTimes, ElementsAre(testing::Pair(0, testing::_)));
}

TEST_F(InRoom, AHandlerMayThrowOrReconnectInTheMiddleOfADispatch)
{
    FillRoom();
    B.OnEvent += {&Owner, [&](std::uint8_t code, const Value&, int) {
                      // The error is logged and the dispatch goes on to event 2, whose handler
                      // leaves the room; event 3 must then not be heard.
                      if (code == 1)
                          throw std::runtime_error("bad handler");
                      B.ConnectToNameServer();
                  }};
    for (const std::uint8_t code : {1, 2, 3})
        A.RaiseEvent(code, {}, ETarget::Others);
    Settle();
    EXPECT_EQ(Logged.Take("bad handler"), 1);
    EXPECT_THAT(B.Heard, ElementsAre("event 1 from 1", "event 2 from 1"));
    EXPECT_EQ(B.State(), EClientState::ConnectedToNameServer);
}

TEST_F(InRoom, AnOversizedMessageIsRefusedBeforeItCanCostTheLink)
{
    FillRoom();
    // The text alone fills the limit, so the key pushes the message over it. A refused write must
    // not leave even the local value that a write otherwise sets at once.
    A.SetRoomProperties({{"key", std::string(MaxClientMessageSize, 'x')}});
    Settle();
    EXPECT_EQ(Logged.Take("was not sent"), 1);
    EXPECT_TRUE(A.RoomProperty("key").IsNone());
    EXPECT_THAT(A.Heard, ElementsAre());
}

} // namespace
} // namespace vexmoor::realtime
