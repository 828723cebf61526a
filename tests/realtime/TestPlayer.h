#pragma once

#include "realtime/client/Client.h"
#include "realtime/protocol/Codec.h"

#include <functional>

namespace vexmoor::realtime
{

using namespace std::chrono_literals;
using Notices = std::vector<std::string>;

/// A client that writes its notices down as short lines.
class TestPlayer : public Client, public Tracked
{
public:
    TestPlayer(ITransport& transport, const Address& nameServer);

    Notices TakeNotices() { return std::exchange(Heard, {}); }
    /// Makes an object that streams `Health`.
    ObjectId Spawn();

    Notices Heard;
    Values EventContents;
    int Health = 100;
    /// States are too many for `Heard`.
    std::vector<std::pair<int, std::uint32_t>> HealthsAndTimes;
};

/// Players who run frame by frame, on whatever network a subclass provides.
class PlayerGroup
{
public:
    virtual ~PlayerGroup() = default;

    void RunFor(Duration time);
    /// Throws when it takes longer than `limit`.
    void RunUntil(const std::function<bool()>& done, Duration limit = 30s);

    void EnterLobby(TestPlayer& player, const std::string& region = "eu", const std::string& lobby = "lobby");
    /// These two start from anywhere, and clear the player's notices once it is in the room.
    void Host(TestPlayer& player, const RoomOptions& options = {});
    void Join(TestPlayer& player, const std::string& filter = "");

protected:
    static constexpr Duration FrameTime = 10ms;

    virtual void PassFrameTime() = 0;

    std::vector<std::unique_ptr<TestPlayer>> _players;
};

/// A peer that sends whatever it likes.
class RawPeer final : private ILinkHandler
{
public:
    RawPeer(ITransport& transport, const Address& relay);

    void Send(const Message& message) { SendBytes(Encode(message)); }
    void SendBytes(Packet packet) { _link->Send(packet, EDelivery::Reliable); }
    void JoinAnyRoom();

    /// For a `MemoryTransport` only.
    std::optional<ECloseReason> Ending;

private:
    void OnPacket(Packet) override {}
    std::optional<ECloseReason> OnTick() override { return std::nullopt; }
    void OnClosed(ECloseReason reason) override { Ending = reason; }

    std::unique_ptr<ILink> _link;
};

} // namespace vexmoor::realtime
