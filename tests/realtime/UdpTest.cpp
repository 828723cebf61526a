// Real sockets on loopback, and the real relay program.

#include "ChildProcess.h"
#include "TestPlayer.h"
#include "UdpProxy.h"
#include "realtime/relay/Relay.h"
#include "realtime/transport/UdpTransport.h"
#include "support/core/CapturedLog.h"

#include <gmock/gmock.h>

#include <csignal>

namespace vexmoor::realtime
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

// Takes the text after the last space of the relay's next line as its address, so a relay can be
// given port 0 and still be found. In a line without a space, rfind gives npos, npos + 1 wraps to
// 0 and the whole line is parsed. The read uses the line up, and the tests count on that when they
// read the relay's later output.
Address AnnouncedAddress(const ChildProcess& relay)
{
    const std::string line = relay.ReadLine();
    return Address::Parse(line.substr(line.rfind(' ') + 1)).value();
}

class OverUdp : public testing::Test, protected PlayerGroup
{
protected:
    // The list of players belongs to the base PlayerGroup, which is destroyed after this class's
    // members. Left alone, the players would outlive the Transport they were made with, so they go
    // first, while it still exists.
    ~OverUdp() override { _players.clear(); }

    TestPlayer& AddPlayer(const Address& nameServer)
    {
        return *_players.emplace_back(std::make_unique<TestPlayer>(Transport, nameServer));
    }

    // Looks through everything in Heard, not just what arrives from now on, so a notice that is
    // already there ends the wait at once. To wait for a repeat of a notice, clear Heard first.
    void AwaitNotice(const TestPlayer& player, const std::string& notice)
    {
        RunUntil([&] { return std::ranges::count(player.Heard, notice) > 0; });
    }

    // The relay works in real time, in its own process or threads, so a frame here has to really
    // last its time.
    void PassFrameTime() override { std::this_thread::sleep_for(FrameTime); }

    CapturedLog Logged;
    UdpTransport Transport;
    // Owner of the callbacks a test adds to a player's events. It outlives the players, since the
    // destructor clears them before any member goes.
    CallbackOwner Owner;
};

// The master gets a process of its own so that SIGKILL can end it without a goodbye. The relay
// then has to notice the silence by its time-out of 3 seconds, after which the two players left in
// the test's process must carry the room on.
TEST_F(OverUdp, ARoomCarriesOnWhenItsMasterIsKilled)
{
    ChildProcess relay = ChildProcess::Relay({"--listen", "127.0.0.1:0", "--timeout", "3"});
    const Address address = AnnouncedAddress(relay);
    ChildProcess master([&] {
        TestPlayer& player = AddPlayer(address);
        // The line break in the name is here for the relay's output, which is read line by line
        // and checked at the end of the test.
        player.SetNickname("Line\nbreak");
        Host(player, {4, {{"C5", 1000}}, {}});
        player.Spawn();
        player.SetRoomProperties({{"C4", "FALSE"}});
        // Sent last and also to its sender: once the master hears it back, the relay has handled
        // the spawn and the room property sent before it. The ready line passes this on to the
        // parent, and the long run afterwards keeps the master connected until it is killed.
        player.RaiseEvent(0, {}, ETarget::All);
        AwaitNotice(player, "event 0 from 1");
        std::fputs("ready\n", stderr);
        RunFor(60s);
    });
    ASSERT_THAT(master.ReadLine(), testing::EndsWith("ready"));

    TestPlayer& second = AddPlayer(address);
    TestPlayer& third = AddPlayer(address);
    // C5 is 1000 from the hosting and fits both filters, 1000 > 750 and 1000 < 1250. C4 was set
    // after the room was made, so the search has to see later changes of the properties too.
    Join(second, "C4 = 'FALSE' AND C5 > 750");
    Join(third, "C4 = 'FALSE' AND C5 < 1250");
    // At this point the master's object is the only one, so a state means that the third player
    // has caught up with the room. Clearing Heard then makes the list below begin with what the
    // second player does.
    RunUntil([&] { return !third.HealthsAndTimes.empty(); });
    third.Heard.clear();

    // More than one UDP datagram can hold, which is under 65,536 bytes, so it has to travel in
    // parts and be put together again.
    const Value large = std::string(100'000, 'x');
    const ObjectId shooter = second.Spawn();
    // Spawned and destroyed at once: the third player must hear of two objects made and one
    // destroyed, and shooter is the one that stays.
    second.Destroy(second.Spawn());
    second.Call(shooter, "Shot", ETarget::Others, {1.5});
    second.SetLocalPlayerProperties({{"kills", 1}});
    second.SetRoomProperties({{"zone", 2}});
    second.RaiseEvent(1, large, ETarget::Others);
    AwaitNotice(third, "event 1 from 2");
    EXPECT_THAT(third.TakeNotices(),
                ElementsAre("made Player of 2", "made Player of 2", "destroyed of 2", "call Shot/1 from 2",
                            "player 2 kills", "room zone", "event 1 from 2"));
    EXPECT_EQ(third.EventContents.back(), large);

    master.Signal(SIGKILL);
    AwaitNotice(third, "left 1");
    // The order matters: the room has a new master before the objects of the old one go, and the
    // leaving is told last.
    EXPECT_THAT(third.Heard, ElementsAre("master 2", "destroyed of 1", "left 1"));

    // The main thread stalls for longer than the relay's time-out.
    std::this_thread::sleep_for(4s);
    TestPlayer& late = AddPlayer(address);
    Join(late);
    RunUntil([&] { return !late.HealthsAndTimes.empty(); });
    EXPECT_TRUE(second.IsMaster());
    // Three players means that neither the second nor the third was dropped during the stall. The
    // one object is shooter, as the master's own went with it.
    EXPECT_EQ(late.CurrentRoom()->Players().size(), 3u);
    EXPECT_EQ(late.CurrentRoom()->Objects().size(), 1u);
    EXPECT_EQ(late.RoomProperty("zone"), 2);

    relay.Signal(SIGTERM);
    // The relay's next line names actor 1 with the line break written as \n, so a nickname can't
    // split a line of the output.
    EXPECT_THAT(relay.ReadLine(), HasSubstr("as actor 1 \"Line\\nbreak\""));
    EXPECT_EQ(relay.ExitCode(), 0);
    AwaitNotice(late, "lost Closed");
}

TEST_F(OverUdp, TwoRelaysServeTwoRegionsUnderOneNameServer)
{
    // Started first, because the main relay needs this address for its region "us". Port 0 lets
    // the system choose free ports, so the two don't collide.
    ChildProcess american = ChildProcess::Relay({"--listen", "127.0.0.1:0"});
    const std::string americanAddress = AnnouncedAddress(american).ToString();
    ChildProcess main = ChildProcess::Relay({"--listen", "127.0.0.1:0", "--region", "us=" + americanAddress});
    const Address nameServer = AnnouncedAddress(main);
    TestPlayer& european = AddPlayer(nameServer);
    TestPlayer& other = AddPlayer(nameServer);
    Host(european);
    EnterLobby(other, "us");
    other.CreateRoom({});

    const auto here = other.PingRegion(other.Regions().at(2));
    const auto there = other.PingRegion(other.Regions().at(3));
    // Milliseconds() has no value until the echo is back, and the room is made in the meantime, so
    // one wait covers all three.
    RunUntil([&] { return here->Milliseconds() && there->Milliseconds() && other.CurrentRoom(); });
    EXPECT_EQ(other.Regions()[3].Address, americanAddress);
    // A round trip on loopback can take far less than a millisecond, yet a finished ping must not
    // show 0.
    EXPECT_GE(here->Milliseconds(), 1);
    // The room's name in this relay's output shows that the room was made there and not on the
    // main relay.
    EXPECT_THAT(american.ReadLine(), HasSubstr(other.CurrentRoom()->Name()));

    // Ending the main relay must cut off the player it hosts and leave the one in the "us" room
    // alone, who still hears its own event below.
    main.Signal(SIGINT);
    EXPECT_EQ(main.ExitCode(), 0);
    AwaitNotice(european, "lost Closed");
    other.RaiseEvent(1, {}, ETarget::All);
    AwaitNotice(other, "event 1 from 1");
}

TEST_F(OverUdp, ARelayThatCannotStartSaysWhyInOneLine)
{
    // Holds its port for the whole test, so the first case asks for an address that is taken.
    const Relay occupant(Transport);
    // Each case is an option, its value and a text that the complaint must contain. 99999 is above
    // 65535, the highest port.
    const std::array<std::string, 3> cases[] = {
        {"--listen", occupant.LocalAddress().ToString(), "already in use"},
        {"--listen", "127.0.0.1:99999", "Bad address '127.0.0.1:99999'"},
        {"--region", "moon=127.0.0.1:1", "Bad region 'moon"},
        {"--timeout", "soon", "--timeout"},
    };
    for (const auto& [option, value, complaint] : cases)
    {
        ChildProcess relay = ChildProcess::Relay({option, value});
        ASSERT_THAT(relay.ReadLine(), HasSubstr(complaint));
        // An empty second line means that nothing follows the complaint.
        EXPECT_EQ(relay.ReadLine(), "");
        EXPECT_EQ(relay.ExitCode(), 1);
    }
}

TEST_F(OverUdp, ReliableMessagesArriveOnceAndInOrderOverABadNetwork)
{
    const Relay relay(Transport);
    // The delay applies in each direction, so a round trip takes at least 2 x 80 = 160 ms, the
    // bound checked at the end. With a proxy on either side, a message crosses two bad ways.
    const LinkConditions bad{.Delay = 80ms, .Jitter = 40ms, .Loss = 0.2f};
    const UdpProxy senderWay(relay.LocalAddress(), bad);
    const UdpProxy receiverWay(relay.LocalAddress(), bad);
    TestPlayer& sender = AddPlayer(senderWay.LocalAddress());
    TestPlayer& receiver = AddPlayer(receiverWay.LocalAddress());
    Host(sender);
    Join(receiver);

    // The streamed value is the number of events sent so far, so it shows a state that left its place among them.
    receiver.OnState +=
        {&Owner, [&] { EXPECT_EQ(receiver.HealthsAndTimes.back().first, std::ssize(receiver.EventContents)); }};
    sender.Spawn();
    Values sent;
    for (int number = 1; number <= 300; ++number)
    {
        // Six of the 300 events (50, 100 and so on up to 300) carry 2000 numbers, so big and small
        // messages must keep their order among each other.
        sent.push_back(number % 50 == 0 ? Value(std::vector(2000, number)) : Value(number));
        sender.RaiseEvent(1, sent.back(), ETarget::Others);
        // Set after the event is sent, so a state that shows 7 belongs behind event 7. If it
        // overtook that event, the check above would find six contents instead of seven.
        sender.Health = number;
        RunFor(FrameTime);
    }
    RunUntil([&] { return receiver.EventContents.size() >= sent.size() && !receiver.HealthsAndTimes.empty(); }, 60s);
    EXPECT_EQ(receiver.EventContents, sent);
    EXPECT_GE(receiver.RoundTripTime(), 160);
}

// The relay's threads share out the peers at random, so that a room's senders and listeners mostly have different ones.
TEST_F(OverUdp, EveryoneHearsARoomInOneOrder)
{
    const Relay relay(Transport);
    std::vector<TestPlayer*> players;
    for (int index = 0; index < 8; ++index)
        players.push_back(&AddPlayer(relay.LocalAddress()));
    Host(*players[0]);
    for (TestPlayer* player : std::span(players).subspan(1))
        Join(*player);
    // Gives the notices of the joins time to arrive before they are cleared. One that came later
    // would upset the exact count below.
    RunFor(200ms);
    for (TestPlayer* player : players)
        player->Heard.clear();

    const auto senders = std::span(players).first(4);
    const auto listeners = std::span(players).subspan(4);
    constexpr std::size_t Rounds = 100;
    // Each round gives a listener 4 senders x 2 notices = 8, which makes 800 in all. The round
    // also fits the event's 8-bit code, as it ends at 99.
    for (std::size_t round = 0; round < Rounds; ++round)
    {
        for (std::size_t index = 0; index < senders.size(); ++index)
        {
            senders[index]->RaiseEvent(static_cast<std::uint8_t>(round), {}, ETarget::Others);
            // A different value for each write, 0 to 399 (round 2, index 3 gives 11), so the final
            // value tells whose write came last.
            senders[index]->SetRoomProperties({{"key", static_cast<int>(round * senders.size() + index)}});
        }
        RunFor(FrameTime);
    }
    RunUntil([&] {
        return std::ranges::all_of(listeners, [&](auto* player) { return player->Heard.size() == 8 * Rounds; });
    });
    // No particular order among the senders is expected, just the same one for each listener, and
    // the same last write.
    for (TestPlayer* listener : listeners.subspan(1))
    {
        EXPECT_EQ(listener->Heard, listeners[0]->Heard);
        EXPECT_EQ(listener->RoomProperty("key"), listeners[0]->RoomProperty("key"));
    }
}

TEST_F(OverUdp, WhatWasSentBeforeADisconnectStillArrives)
{
    const Relay relay(Transport);
    TestPlayer& leaver = AddPlayer(relay.LocalAddress());
    TestPlayer& stayer = AddPlayer(relay.LocalAddress());
    Host(stayer);
    Join(leaver);
    leaver.RaiseEvent(1, std::string(200'000, 'x'), ETarget::Others);
    // Follows at once, with no frame in between, so the large event is still to be delivered when
    // the player leaves. The stayer must get it whole and before the leaving.
    leaver.Disconnect();
    AwaitNotice(stayer, "left 2");
    EXPECT_THAT(stayer.Heard, ElementsAre("entered 2", "event 1 from 2", "left 2"));
}

TEST_F(OverUdp, PeersThatFloodSendGarbageOrNeverReadAreDropped)
{
    RelayOptions options;
    options.Limits.MaxQueuedBytes = 256 * 1024;
    options.Limits.MessagesPerSecond = 500;
    options.Limits.Timeout = 10min; // So that only its queue can get the deaf peer dropped.
    const Relay relay(Transport, options);
    TestPlayer& player = AddPlayer(relay.LocalAddress());
    Host(player);

    RawPeer babbler(Transport, relay.LocalAddress());
    babbler.JoinAnyRoom();
    babbler.SendBytes(Bytes(5000, 0xee));
    AwaitNotice(player, "left 2");

    RawPeer flooder(Transport, relay.LocalAddress());
    flooder.JoinAnyRoom();
    // Sent in one burst, far beyond the 500 messages a second allowed above.
    for (int count = 0; count < 10'000; ++count)
        flooder.Send(message::RaiseEvent{});
    AwaitNotice(player, "left 3");

    UdpProxy way(relay.LocalAddress(), {});
    RawPeer deaf(Transport, way.LocalAddress());
    deaf.JoinAnyRoom();
    // The peer has to be in the room before it goes deaf, or the events below would not be queued
    // for it.
    AwaitNotice(player, "entered 4");
    way.Deaf = true;
    // 50 x 10,000 = 500,000 bytes, well over the queue limit of 262,144, while 50 messages keep
    // the sender under its own limit of 500 a second.
    for (int count = 0; count < 50; ++count)
        player.RaiseEvent(1, std::string(10'000, 'x'), ETarget::Others);
    AwaitNotice(player, "left 4");

    // The well-behaved player must still be served after the other three were dropped.
    player.RaiseEvent(2, {}, ETarget::All);
    AwaitNotice(player, "event 2 from 1");
}

} // namespace
} // namespace vexmoor::realtime
