#pragma once

#include "TestPlayer.h"
#include "realtime/relay/Relay.h"
#include "realtime/transport/MemoryTransport.h"
#include "support/core/CapturedLog.h"

#include <gmock/gmock.h>

namespace vexmoor::realtime
{

/// A relay and three players, A, B and C, each on its own machine and 20 ms from the relay.
class MemoryRelayTest : public testing::Test, protected PlayerGroup
{
protected:
    ~MemoryRelayTest() override { _players.clear(); }

    MemoryTransport& AddMachine()
    {
        MemoryTransport& machine = Machines.emplace_back(Network);
        machine.Conditions().Delay = 20ms;
        return machine;
    }

    TestPlayer& AddPlayer() { return *_players.emplace_back(std::make_unique<TestPlayer>(AddMachine(), RelayAddress)); }

    void RestartRelay(const RelayLimits& limits = {})
    {
        TheRelay.emplace(RelayMachine, RelayOptions{.Listen = RelayAddress, .Limits = limits});
    }

    void Settle() { RunFor(500ms); }

    /// A, B and C become actors 1, 2 and 3 of one room, with no notices left over.
    void FillRoom()
    {
        Host(A);
        Join(B);
        Join(C);
        ForgetNotices();
    }

    void ForgetNotices()
    {
        Settle();
        for (const auto& player : _players)
            player->Heard.clear();
    }

    void PassFrameTime() override { Network.Advance(FrameTime); }

    const Address RelayAddress{"relay", 1};
    CapturedLog Logged;
    MemoryNetwork Network;
    MemoryTransport RelayMachine{Network};
    std::optional<Relay> TheRelay{std::in_place, RelayMachine, RelayOptions{.Listen = RelayAddress}};
    std::deque<MemoryTransport> Machines;
    CallbackOwner Owner;
    TestPlayer& A = AddPlayer();
    TestPlayer& B = AddPlayer();
    TestPlayer& C = AddPlayer();
};

} // namespace vexmoor::realtime
