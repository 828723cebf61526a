/*
 * Takes each connection from its greeting through a lobby into a room and back, and decides what
 * it may send at each stage. A packet goes from `OnPacket` to `Judge`, which charges the session's
 * budgets, decodes it and picks the `Handle` overload for its type. An empty verdict keeps the
 * peer, and a reason drops it. Sessions point straight at their lobby and room, so every way out
 * goes through `LeaveRoomAndLobby`, which clears both pointers. Greeting timeouts, deserted
 * lobbies and changed room lists wait for `OnTick`.
 */
#include "realtime/relay/Switchboard.h"

#include "realtime/protocol/Codec.h"

#include <fmt/format.h>

#include <algorithm>

namespace vexmoor::realtime
{

namespace
{

using namespace std::chrono_literals;

// List changes within one interval reach the visitors as a single list.
constexpr Duration HousekeepingInterval = 250ms;
constexpr Duration GreetingTimeout = 10s;
constexpr std::size_t MaxListedKeys = 16;
// Matchmaking walks lists of rooms, so one request counts as this many messages.
constexpr double RequestCost = 100;

bool IsShort(std::string_view name)
{
    return name.size() <= MaxNameLength;
}

} // namespace

Switchboard::Switchboard(const ITransport& clock, IPeers& peers, RelayOptions options)
    : _clock(clock), _peers(peers), _options(std::move(options)), _startedAt(clock.Now()), _nextHousekeeping(_startedAt)
{
}

void Switchboard::OnConnected(PeerId peer, const std::string& origin)
{
    const RelayLimits& limits = _options.Limits;
    const Duration now = _clock.Now();
    const Session fresh{peer, origin, now, {limits.MessagesPerSecond, now}, {limits.BytesPerSecond, now}};
    Session& session = _sessions.emplace(peer, fresh).first->second;
    // The session is stored and counted before the check, so a refused peer goes through `Drop`
    // like any other and its count is taken back there.
    if (++_peersByOrigin[origin] > limits.MaxPeersPerOrigin || _sessions.size() > limits.MaxPeers)
        Drop(session, ECloseReason::Refused);
}

void Switchboard::OnPacket(PeerId peer, Packet packet)
{
    Session& session = _sessions.at(peer);
    // `Drop` destroys the session, so nothing may use the reference afterwards.
    if (const Verdict verdict = Judge(session, packet))
        Drop(session, *verdict);
}

void Switchboard::OnClosed(PeerId peer, ECloseReason reason)
{
    Forget(_sessions.at(peer), reason);
}

void Switchboard::OnTick()
{
    const Duration now = _clock.Now();
    if (now < _nextHousekeeping)
        return;
    _nextHousekeeping = now + HousekeepingInterval;

    for (auto next = _sessions.begin(); next != _sessions.end();)
    {
        // Steps on before a possible `Drop`, which erases this entry.
        Session& session = (next++)->second;
        if (session.Stage == EStage::Stranger && now - session.ConnectedAt > GreetingTimeout)
            Drop(session, ECloseReason::TimedOut);
    }
    // A session that points at a lobby is either its visitor or a member of one of its rooms, so
    // no session still points at a deserted one.
    std::erase_if(_lobbies, [](const auto& entry) { return entry.second.IsDeserted(); });
    for (auto& [key, lobby] : _lobbies)
        lobby.PublishListIfChanged();
}

// Catches the message types without an overload of their own. Those that `Room::Take` accepts go
// to the sender's room.
template <class T> Switchboard::Verdict Switchboard::Handle(Session& session, T& other)
{
    if constexpr (requires { session.CurrentRoom->Take(session.Actor, other); })
    {
        if (session.Stage != EStage::InRoom)
            return ECloseReason::Malformed;
        if constexpr (std::is_same_v<T, message::SetProperties>)
        {
            const auto isListed = [&](const auto& entry) { return session.CurrentRoom->IsListed(entry.first); };
            // Looked at before `Take`, which moves the update away.
            if (std::ranges::any_of(other.Update, isListed))
                session.CurrentLobby->MarkListChanged();
        }
        return session.CurrentRoom->Take(session.Actor, std::move(other)) ? Verdict() : ECloseReason::OverLimit;
    }
    else
    {
        return ECloseReason::Malformed; // Only a relay sends these.
    }
}

Switchboard::Verdict Switchboard::Judge(Session& session, Packet packet)
{
    const Duration now = _clock.Now();
    // The size is tested first, and a failed test keeps the later budgets from being charged. At
    // 10,000 messages per second the budget starts at 20,000.
    if (packet.size() > MaxClientMessageSize || !session.MessageAllowance.Spend(1, now) ||
        !session.ByteAllowance.Spend(static_cast<double>(packet.size()), now))
        return ECloseReason::OverLimit;

    std::optional<Message> message = Decode(packet);
    if (!message)
        return ECloseReason::Malformed;
    return std::visit([&](auto& content) { return Handle(session, content); }, *message);
}

Switchboard::Verdict Switchboard::Handle(Session& session, message::Hello& hello)
{
    // Tested before the rest, so that a peer with another protocol hears about the version and not
    // about a malformed message.
    if (hello.Protocol != ProtocolVersion)
        return ECloseReason::WrongVersion;
    // A second greeting also ends here, because the first one changed the stage.
    if (session.Stage != EStage::Stranger || !IsShort(hello.AppId) || !IsShort(hello.Version) || !IsShort(hello.Region))
        return ECloseReason::Malformed;
    // Has to read the region before the next line moves the greeting away.
    session.Stage = hello.Region.empty() ? EStage::AtNameServer : EStage::AtMaster;
    session.Greeting = std::move(hello);

    message::Welcome welcome;
    for (const char* code : RegionCodes)
    {
        const auto other = _options.RegionAddresses.find(code);
        welcome.Regions.push_back({code, other == _options.RegionAddresses.end() ? "" : other->second.ToString()});
    }
    Send(session, welcome);
    return {};
}

// Answered at any stage. It does not count as a greeting, so a peer that merely pings still times
// out.
Switchboard::Verdict Switchboard::Handle(Session& session, message::Ping& ping)
{
    Send(session, message::Pong{ping.ClientMicroseconds, (_clock.Now() - _startedAt).count()}, EDelivery::Unordered);
    return {};
}

Switchboard::Verdict Switchboard::Handle(Session& session, message::JoinLobby& request)
{
    if (const Verdict verdict = CheckRequest(session, EStage::AtMaster, request.Name))
        return verdict;
    const LobbyKey key{session.Greeting.AppId, session.Greeting.Version, session.Greeting.Region, request.Name};
    session.Stage = EStage::InLobby;
    // Finds the existing lobby or makes a new one. The reference stays with the session until it
    // leaves.
    session.CurrentLobby = &_lobbies.try_emplace(key, _peers).first->second;
    session.CurrentLobby->AddVisitor(session.Peer);
    return {};
}

Switchboard::Verdict Switchboard::Handle(Session& session, message::CreateRoom& request)
{
    if (const Verdict verdict = CheckRequest(session, EStage::InLobby, request.Nickname))
        return verdict;
    const RoomOptions& options = request.Options;
    // Builds a temporary `Properties` just to measure it, so that an oversized room is refused
    // before it exists.
    if (options.ListedKeys.size() > MaxListedKeys || !std::ranges::all_of(options.ListedKeys, IsShort) ||
        Properties(options.Properties).Footprint() > _options.Limits.MaxRoomPropertyBytes)
        return ECloseReason::OverLimit;
    // Counts the rooms of all lobbies together.
    if (_roomCount >= _options.Limits.MaxRooms)
        return FailJoin(session, EJoinFailure::TooManyRooms);

    // The start time keeps names apart between relays and between runs of one.
    std::string name = fmt::format("{:08x}-{}", static_cast<std::uint32_t>(_startedAt.count()), ++_roomsMade);
    // The room keeps a reference to the limits, which is why they come from the member `_options`.
    // With a start count of 255, the third room is named "000000ff-3".
    Room& room = session.CurrentLobby->AddRoom(std::move(name), std::move(request.Options), _options.Limits);
    ++_roomCount;
    // Sent before `Seat`, so it goes out ahead of `RoomJoined`.
    Send(session, message::RoomCreated{});
    return Seat(session, room, std::move(request.Nickname));
}

Switchboard::Verdict Switchboard::Handle(Session& session, message::JoinRoom& request)
{
    if (const Verdict verdict = CheckRequest(session, EStage::InLobby, request.Nickname))
        return verdict;
    Room* room = session.CurrentLobby->FindByName(request.Name);
    if (!room || !room->HasSeat())
        return FailJoin(session, room ? EJoinFailure::RoomFull : EJoinFailure::NoSuchRoom);
    return Seat(session, *room, std::move(request.Nickname));
}

Switchboard::Verdict Switchboard::Handle(Session& session, message::JoinRandomRoom& request)
{
    if (const Verdict verdict = CheckRequest(session, EStage::InLobby, request.Nickname))
        return verdict;
    const std::optional<RoomFilter> filter = RoomFilter::Parse(request.Filter);
    if (!filter)
        return FailJoin(session, EJoinFailure::BadFilter);
    Room* room = session.CurrentLobby->FindMatch(*filter);
    // `FindMatch` has already made sure of a seat.
    return room ? Seat(session, *room, std::move(request.Nickname)) : FailJoin(session, EJoinFailure::NoMatch);
}

Switchboard::Verdict Switchboard::Handle(Session& session, message::LeaveRoom&)
{
    if (session.Stage != EStage::InRoom)
        return ECloseReason::Malformed;
    LeaveRoomAndLobby(session, ECloseReason::Closed);
    // Leaving a room leaves the lobby too, so the client has to join a lobby again before it can
    // ask for another room.
    session.Stage = EStage::AtMaster;
    Send(session, message::RoomLeft{});
    return {};
}

Switchboard::Verdict Switchboard::CheckRequest(Session& session, EStage stage, std::string_view name) const
{
    if (session.Stage != stage || !IsShort(name))
        return ECloseReason::Malformed;
    // Comes on top of the one message that `Judge` charged, so a request costs 101. A full budget
    // of 20,000 covers 198 requests in one burst.
    return session.MessageAllowance.Spend(RequestCost, _clock.Now()) ? Verdict() : ECloseReason::OverLimit;
}

// The room must have a free seat. Both join handlers see to that, and a newly created room is
// empty.
Switchboard::Verdict Switchboard::Seat(Session& session, Room& room, std::string nickname)
{
    // A seated player is no visitor any more and gets no further room lists.
    session.CurrentLobby->RemoveVisitor(session.Peer);
    session.CurrentLobby->MarkListChanged();
    session.Stage = EStage::InRoom;
    session.CurrentRoom = &room;
    // The nickname is copied and not moved, because the report below still needs it.
    session.Actor = room.Join(session.Peer, nickname);
    // The nickname is escaped, so that it cannot forge a line.
    Report(fmt::format("{} joined room {} as actor {} {:?}", session.Origin, room.Name(), session.Actor, nickname));
    return {};
}

// A failed join is no offence: the empty verdict keeps the peer connected and in its lobby, where
// it can try again.
Switchboard::Verdict Switchboard::FailJoin(const Session& session, EJoinFailure reason)
{
    if (reason != EJoinFailure::NoMatch)
        Report(fmt::format("{} was refused a room: {}", session.Origin, reason));
    Send(session, message::JoinFailed{reason});
    return {};
}

void Switchboard::LeaveRoomAndLobby(Session& session, ECloseReason reason)
{
    // Both pointers are cleared first, so a repeated call finds nothing left to do.
    Lobby* lobby = std::exchange(session.CurrentLobby, nullptr);
    Room* room = std::exchange(session.CurrentRoom, nullptr);
    if (!room)
    {
        if (lobby)
            lobby->RemoveVisitor(session.Peer);
        return;
    }
    // Reported while the room still exists, since its name is part of the line.
    Report(fmt::format("{} left room {} as actor {}: {}", session.Origin, room->Name(), session.Actor, reason));
    room->Leave(session.Actor);
    lobby->MarkListChanged();
    if (room->IsEmpty())
    {
        // Destroys the room, so `room` must not be used after this.
        lobby->RemoveRoom(*room);
        --_roomCount;
    }
}

// Ends with the session erased. `OnClosed` looks its peer up with `at`, which throws for an
// unknown one, so it must not be called for a peer that was dropped here.
void Switchboard::Drop(Session& session, ECloseReason reason)
{
    Report(fmt::format("{} was dropped: {}", session.Origin, reason));
    _peers.Drop(session.Peer, reason);
    Forget(session, reason);
}

void Switchboard::Forget(Session& session, ECloseReason reason)
{
    LeaveRoomAndLobby(session, reason);
    // Erased at zero, so that the map holds no origins without a connection.
    if (--_peersByOrigin[session.Origin] == 0)
        _peersByOrigin.erase(session.Origin);
    // Passes a copy of the key, as the original lies inside the entry that is being erased.
    _sessions.erase(PeerId(session.Peer));
}

void Switchboard::Send(const Session& session, const Message& message, EDelivery delivery)
{
    _peers.Send({&session.Peer, 1}, Encode(message), delivery);
}

void Switchboard::Report(const std::string& line) const
{
    // The log is optional, and calling an empty `std::function` would throw.
    if (_options.Log)
        _options.Log(line);
}

} // namespace vexmoor::realtime
