/*
 * Checks that the relay holds its rules against a peer that bypasses the client library, and that
 * a busy but honest master stays within them. Raw peers send hand-made messages beside ordinary
 * players. The tests then look at what the players hear and at the reason with which the relay
 * closed an offender's link. Time is simulated, so a test has to advance or settle the network
 * before it looks.
 */
#include "MemoryRelayTest.h"

namespace vexmoor::realtime
{
namespace
{

using testing::ElementsAre;
using Trust = MemoryRelayTest;

TEST_F(Trust, TheRelayStampsSendersAndDropsWhatIsNotTheirsToSend)
{
    FillRoom();
    const ObjectId victim = A.Spawn();
    RawPeer cheat(AddMachine(), RelayAddress);
    cheat.JoinAnyRoom();
    ForgetNotices();
    Network.Advance(100ms);

    // The first five speak for player 1 or its objects and must vanish. The last two are of kinds
    // that a player may send, so they go through, and the claimed sender 1 of the event becomes 4,
    // the cheat's own number.
    cheat.Send(message::Call{victim, ETarget::All, "Die", {}});
    cheat.Send(message::State{victim, 0, {0}});
    cheat.Send(message::Destroy{victim});
    cheat.Send(message::Instantiate{{MakeObjectId(1, 9), "Forged"}});
    cheat.Send(message::SetProperties{1, 1, {{"kills", -1}}});
    cheat.Send(message::RaiseEvent{1, ETarget::Others, 100, {}});
    cheat.Send(message::SetProperties{2, 0, {{"key", 1}}});
    Network.Advance(100ms); // With no true state after it, a forged one would be the latest.
    B.Dispatch();
    EXPECT_THAT(B.Heard, ElementsAre("event 100 from 4", "room key"));
    EXPECT_THAT(B.HealthsAndTimes, testing::Each(testing::Pair(100, testing::_)));
}

TEST_F(Trust, APeerThatBreaksARuleIsDroppedWhileItsRoomPlaysOn)
{
    const auto repeat = [](RawPeer& peer, int count, const std::function<Message(int)>& make) {
        for (int index = 0; index < count; ++index)
            peer.Send(make(index));
    };
    const std::string big(100'000, 'x');
    struct Case
    {
        const char* Name;
        ECloseReason Reason;
        std::function<void(RawPeer&, std::uint16_t actor)> Offend;
    };
    const Case cases[] = {
        {"garbage", ECloseReason::Malformed, [](RawPeer& peer, auto) { peer.SendBytes(Bytes{255, 1, 2}); }},
        {"posing as the relay", ECloseReason::Malformed,
         [](RawPeer& peer, auto actor) { peer.Send(message::MasterChanged{actor}); }},
        {"out of turn", ECloseReason::Malformed, [](RawPeer& peer, auto) { peer.Send(message::CreateRoom{}); }},
        {"another protocol", ECloseReason::WrongVersion, [](RawPeer& peer, auto) { peer.Send(message::Hello{0}); }},
        {"messages", ECloseReason::OverLimit,
         [&](RawPeer& peer, auto) { repeat(peer, 21'000, [](int) { return message::Destroy{}; }); }},
        {"bytes", ECloseReason::OverLimit,
         [&](RawPeer& peer, auto) { repeat(peer, 30, [&](int) { return message::Call{.Name = big}; }); }},
        {"player properties", ECloseReason::OverLimit,
         [&](RawPeer& peer, auto actor) { peer.Send(message::SetProperties{0, actor, {{"key", big}}}); }},
        {"room properties", ECloseReason::OverLimit,
         [&](RawPeer& peer, auto) {
             // Each write has a key of its own, so the sizes add up: five fit and the sixth goes
             // over.
             repeat(peer, 6, [&](int key) { return message::SetProperties{0, 0, {{std::to_string(key), big}}}; });
         }},
        {"objects", ECloseReason::OverLimit,
         [&](RawPeer& peer, auto actor) {
             // Serials 0 to 32 under the peer's own number, so it is the count of objects that
             // offends and not their owner.
             repeat(peer, 33, [&](int serial) { return message::Instantiate{{MakeObjectId(actor, serial)}}; });
         }},
    };

    Host(A);
    // A is player 1 and numbers are not reused, so the nine offenders are 2 to 10. The number goes
    // up before the offence, which needs it for the peer's own properties and objects.
    std::uint16_t actor = 1;
    for (const Case& offence : cases)
    {
        SCOPED_TRACE(offence.Name);
        RawPeer peer(AddMachine(), RelayAddress);
        peer.JoinAnyRoom();
        offence.Offend(peer, ++actor);
        Settle();
        EXPECT_EQ(peer.Ending, offence.Reason);
        EXPECT_EQ(A.Heard.back(), "left " + std::to_string(actor));
    }
    // Objects go with the player who made them, while the room properties that an offender wrote
    // before its drop stay for B to find.
    EXPECT_TRUE(A.CurrentRoom()->Objects().empty());
    Join(B);
    EXPECT_EQ(B.CurrentRoom()->RoomProperties().size(), 5u) << "The write that went over the limit was kept";
}

TEST_F(Trust, AMasterMaySendAnEventForEachBotInEachFrame)
{
    FillRoom();
    // 60 events in each 10ms frame are 6,000 a second and 30,000 in all. That is more than the
    // 21,000 messages that get a peer dropped when sent in one burst, so the total alone must not
    // count as an offence.
    for (int frame = 0; frame < 500; ++frame)
    {
        for (int bot = 0; bot < 60; ++bot)
            A.RaiseEvent(111, Record{67, Bytes(10)}, ETarget::All);
        RunFor(FrameTime);
    }
    Settle();
    EXPECT_EQ(A.EventContents.size(), 500u * 60);
}

TEST_F(Trust, ConnectionsRoomsAndSilentStrangersAreLimited)
{
    RelayLimits limits;
    limits.MaxPeersPerOrigin = 1;
    limits.MaxRooms = 1;
    RestartRelay(limits);
    MemoryTransport& machine = AddMachine();
    RawPeer silent(machine, RelayAddress);
    RawPeer surplus(machine, RelayAddress);
    Settle();
    EXPECT_FALSE(silent.Ending);
    EXPECT_EQ(surplus.Ending, ECloseReason::Refused);
    // Silence is the only offence here: the peer was let in and never sent a message.
    RunFor(11s);
    EXPECT_EQ(silent.Ending, ECloseReason::TimedOut);

    limits.MaxPeersPerOrigin = 2;
    RestartRelay(limits);
    Host(A);
    EnterLobby(B);
    // A's room takes the only place, so B is refused but stays in the lobby and can ask again.
    B.CreateRoom({});
    Settle();
    // A was alone in its room, so its leaving ends the room and makes place for B's.
    A.Disconnect();
    B.CreateRoom({});
    Settle();
    EXPECT_THAT(B.Heard, ElementsAre("failed TooManyRooms in JoinedLobby", "created", "joined"));
}

} // namespace
} // namespace vexmoor::realtime
