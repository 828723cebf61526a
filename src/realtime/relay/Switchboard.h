#pragma once

#include "realtime/relay/Allowance.h"
#include "realtime/relay/Lobby.h"

#include <unordered_map>

namespace vexmoor::realtime
{

/// Takes each peer from its greeting through a lobby into a room, and hangs up on those who break the rules.
/// A real client never sends a message out of turn, so one that does is treated like one that sends garbage.
class Switchboard final : public IServerHandler
{
public:
    Switchboard(const ITransport& clock, IPeers& peers, RelayOptions options);

    void OnConnected(PeerId peer, const std::string& origin) override;
    void OnPacket(PeerId peer, Packet packet) override;
    void OnClosed(PeerId peer, ECloseReason reason) override;
    void OnTick() override;

private:
    enum class EStage
    {
        Stranger,
        AtNameServer,
        AtMaster,
        InLobby,
        InRoom
    };

    struct Session
    {
        PeerId Peer;
        std::string Origin;
        Duration ConnectedAt;
        Allowance MessageAllowance;
        Allowance ByteAllowance;
        EStage Stage = EStage::Stranger;
        message::Hello Greeting{};
        Lobby* CurrentLobby = nullptr; // In a room, the lobby that the room belongs to.
        Room* CurrentRoom = nullptr;
        std::uint16_t Actor = 0;
    };

    /// Application, version, region and lobby name.
    using LobbyKey = std::array<std::string, 4>;
    /// Why the sender is to be dropped, if it is.
    using Verdict = std::optional<ECloseReason>;

    Verdict Judge(Session& session, Packet packet);
    Verdict Handle(Session& session, message::Hello& hello);
    Verdict Handle(Session& session, message::Ping& ping);
    Verdict Handle(Session& session, message::JoinLobby& request);
    Verdict Handle(Session& session, message::CreateRoom& request);
    Verdict Handle(Session& session, message::JoinRoom& request);
    Verdict Handle(Session& session, message::JoinRandomRoom& request);
    Verdict Handle(Session& session, message::LeaveRoom& request);
    template <class T> Verdict Handle(Session& session, T& other);

    Verdict CheckRequest(Session& session, EStage stage, std::string_view name) const;
    Verdict Seat(Session& session, Room& room, std::string nickname);
    Verdict FailJoin(const Session& session, EJoinFailure reason);
    void LeaveRoomAndLobby(Session& session, ECloseReason reason);
    void Drop(Session& session, ECloseReason reason);
    void Forget(Session& session, ECloseReason reason);
    void Send(const Session& session, const Message& message, EDelivery delivery = EDelivery::Reliable);
    void Report(const std::string& line) const;

    const ITransport& _clock;
    IPeers& _peers;
    const RelayOptions _options;
    const Duration _startedAt;
    Duration _nextHousekeeping;
    std::map<PeerId, Session> _sessions;
    std::unordered_map<std::string, std::size_t> _peersByOrigin;
    std::map<LobbyKey, Lobby> _lobbies;
    std::size_t _roomCount = 0;
    std::uint64_t _roomsMade = 0;
};

} // namespace vexmoor::realtime
