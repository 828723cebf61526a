// The client's way from nowhere into a room, and its dispatch. What happens inside a room is in ClientInRoom.cpp.
//
// Any notice may come back with the room left or the link replaced. So state is settled before a notice is raised,
// and nothing is assumed after one.

#include "realtime/client/Client.h"

#include "engine/core/Log.h"
#include "realtime/client/Connection.h"
#include "realtime/protocol/Codec.h"

#include <algorithm>

namespace vexmoor::realtime
{

namespace
{

using namespace std::chrono_literals;

// From this value up SetBackgroundTimeout keeps no limit, so a huge float never reaches the
// duration cast, where it would not fit.
constexpr float LongestBackgroundSeconds = 1e9f;
// A new link whose clock lies further back than this leads to another relay, or to one that has restarted.
constexpr Duration OtherClockGap = 1s;

// Decides what both game message counters count. Handshake, lobby and membership messages stay out
// of them.
bool IsGameMessage(const Message& content)
{
    return std::holds_alternative<message::State>(content) || std::holds_alternative<message::RaiseEvent>(content) ||
           std::holds_alternative<message::Call>(content) || std::holds_alternative<message::SetProperties>(content) ||
           std::holds_alternative<message::Instantiate>(content) || std::holds_alternative<message::Destroy>(content);
}

} // namespace

Client::Client(ITransport& transport, Address nameServer) : _transport(transport), _nameServer(std::move(nameServer)) {}

// Defined here because destroying the unique_ptr needs the complete Connection type, which the
// header only declares.
Client::~Client() = default;

void Client::SetNickname(std::string nickname)
{
    // Cut to what the relay accepts, between two characters.
    std::size_t length = std::min(nickname.size(), MaxNameLength);
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If the first byte cut off is one, the
    // cut falls inside a character and moves back to its start. An uncut name skips the loop.
    while (length > 0 && length < nickname.size() && (nickname[length] & 0xc0) == 0x80)
        --length;
    nickname.resize(length);
    _nickname = std::move(nickname);
}

// Raises the notices of the client's own property writes first, then handles the received
// messages, and reports a lost link last.
void Client::Dispatch()
{
    if (!_connection)
        return;
    CollectTraffic();

    // Only what is here now: whatever the handlers cause belongs to a later dispatch.
    const std::uint64_t mark = _connection->Mark();
    // The count is captured now, so a handler that disconnects or reconnects makes this false. It
    // is tested before each further use of the connection, which may by then be null or another
    // one.
    const auto goesOn = [this, ended = _connectionsEnded] { return _queueRunning && ended == _connectionsEnded; };
    // Counting down from the initial size leaves notices added by handlers for the next dispatch.
    // The empty check is needed as well, since LeaveRoom clears the deque without ending the
    // connection.
    for (std::size_t left = _ownWriteNotices.size(); left > 0 && !_ownWriteNotices.empty() && goesOn(); --left)
    {
        // Taken out before it is raised, because the handler may append to the deque or clear it.
        const PropertyNotice notice = std::move(_ownWriteNotices.front());
        _ownWriteNotices.pop_front();
        Guarded([&] { Raise(notice); });
    }
    while (goesOn())
    {
        std::optional<Message> message = _connection->Pop(mark);
        if (!message)
            break;
        Guarded([&] { Receive(*message); });
    }
    // Looked at only after the waiting messages, so what arrived before the loss is still
    // delivered. With the queue stopped, the loss waits too.
    if (const auto reason = goesOn() ? _connection->Ending() : std::nullopt)
        LoseConnection(*reason);
}

void Client::Flush()
{
    // Streaming comes first so that this frame's states leave with this flush. Its handlers may
    // disconnect, hence the check afterwards.
    StreamStates();
    if (_connection)
        _connection->Link().Flush();
}

void Client::ConnectToNameServer()
{
    Connect(_nameServer, "");
}

void Client::ConnectToRegion(std::string code)
{
    // Without a region list the way has two legs: the name server's Welcome fills the list and
    // then calls this method again with the remembered code.
    if (_regions.empty())
    {
        Connect(_nameServer, "");
        // Must follow Connect, whose Disconnect clears this field.
        _regionAwaitingList = std::move(code);
        return;
    }
    const auto listed = std::ranges::find(_regions, code, &Region::Code);
    // An unlisted code or an unreadable address leads to the name server, and the code is still
    // sent in the Hello.
    Connect(listed == _regions.end() ? _nameServer : Address::Parse(listed->Address).value_or(_nameServer), code);
}

void Client::Connect(const Address& address, const std::string& region)
{
    Disconnect();
    _offline = false;
    _queueRunning = true;
    _connection = std::make_unique<Connection>(_transport, address, _settings.DisconnectTimeout);
    // A new connection has no deadline yet, and the application may already be in the background.
    ApplyBackgroundDeadline();
    // The state chosen here decides how the Welcome is taken: as a region list or as the arrival
    // at a master.
    SetState(region.empty() ? EClientState::ConnectingToNameServer : EClientState::ConnectingToMaster);
    Send(message::Hello{ProtocolVersion, _settings.AppId, _settings.Version, region});
}

void Client::Disconnect()
{
    // Last readings, which stay readable.
    ServerTime();
    RoundTripTime();
    // The link's last counts have to be fetched before the connection is destroyed.
    CollectTraffic();

    _connection.reset();
    ++_connectionsEnded;
    // ServerTime dereferences the connection while this is set, so it must not outlive it. The
    // last clock offset stays, which lets the clock run on.
    _followsRelayClock = false;
    _regionAwaitingList.reset();
    _roomList.clear();
    SetState(EClientState::Disconnected);
    // Comes last because its destroy notices run handlers, which may call back in and must find
    // the client fully disconnected.
    CloseRoom();
}

void Client::LoseConnection(ECloseReason reason)
{
    if (_settings.TransportLogLevel >= ETransportLogLevel::INFO)
        Log::Info("Realtime link ended: {}", reason);
    // Read before Disconnect overwrites the state.
    const bool wasJoining = _state == EClientState::Joining;
    Disconnect();
    if (wasJoining)
        Guarded([&] { OnJoinFailed(_joinRequest, EJoinFailure::ConnectionLost); });
    Guarded([&] { OnConnectionLost(reason); });
}

void Client::SetOfflineMode(bool offline)
{
    if (offline)
        Disconnect();
    // Set after the disconnect, so handlers of its destroy notices still see the earlier mode.
    _offline = offline;
}

std::string Client::StateName() const
{
    return EnumName(_state);
}

void Client::SetBackgroundTimeout(float seconds)
{
    _backgroundTimeout.reset();
    // Negative values count as 0, which puts the deadline at the moment of going to the
    // background.
    if (seconds < LongestBackgroundSeconds)
        _backgroundTimeout = std::chrono::duration_cast<Duration>(std::chrono::duration<float>(std::max(seconds, 0.f)));
    ApplyBackgroundDeadline();
}

void Client::SetInBackground(bool inBackground)
{
    // A repeated report must not move the start of the background time forward.
    if (inBackground == _inBackgroundSince.has_value())
        return;
    _inBackgroundSince = inBackground ? std::optional(_transport.Now()) : std::nullopt;
    ApplyBackgroundDeadline();
}

void Client::ApplyBackgroundDeadline()
{
    if (!_connection)
        return;
    // The deadline runs from when the background began, even if the timeout changes later: since
    // 100 s with a timeout of 60 s gives 160 s.
    const bool limited = _inBackgroundSince && _backgroundTimeout;
    _connection->SetBackgroundDeadline(limited ? std::optional(*_inBackgroundSince + *_backgroundTimeout)
                                               : std::nullopt);
}

std::unique_ptr<IEcho> Client::PingRegion(const Region& region)
{
    return _transport.Echo(Address::Parse(region.Address).value_or(_nameServer));
}

int Client::RoundTripTime() const
{
    // Kept in a member so that it outlives the link. A round trip of 0.4 ms would truncate to 0,
    // which stands for not measured, so it is raised to 1.
    if (const auto roundTrip = _connection ? _connection->RoundTrip() : std::nullopt)
        _roundTripTime = std::max(1, static_cast<int>(*roundTrip / 1ms));
    return _roundTripTime;
}

std::uint32_t Client::ServerTime() const
{
    if (_followsRelayClock)
        _clockOffset = _connection->ClockOffset();
    // The offset is an estimate and may shrink. After a reading of 5000 ms, an estimate of 4990 ms
    // still gives 5000 until the estimate has caught up.
    if (_clockOffset)
        _latestServerTime = std::max(_latestServerTime, _transport.Now() + *_clockOffset);
    // Only the result is cut to 32 bits; the stored time keeps its full width, so the maximum
    // above still works when the result wraps after about 49.7 days.
    return std::max(1u, static_cast<std::uint32_t>(_latestServerTime / 1ms));
}

void Client::JoinLobby(std::string name)
{
    if (Expect(EClientState::ConnectedToMaster, "join a lobby") && Send(message::JoinLobby{std::move(name)}))
        SetState(EClientState::JoiningLobby);
}

void Client::CreateRoom(RoomOptions options)
{
    RequestJoin(EJoinRequest::Create, message::CreateRoom{_nickname, std::move(options)});
}

void Client::JoinRoom(std::string name)
{
    RequestJoin(EJoinRequest::ByName, message::JoinRoom{_nickname, std::move(name)});
}

void Client::JoinRandomRoom(std::string filter)
{
    RequestJoin(EJoinRequest::Random, message::JoinRandomRoom{_nickname, std::move(filter)});
}

void Client::RequestJoin(EJoinRequest kind, const Message& request)
{
    // The state moves only if the request was sent, so one that is too large leaves the client in
    // the lobby.
    if (Expect(EClientState::JoinedLobby, "enter a room") && Send(request))
    {
        _joinRequest = kind;
        SetState(EClientState::Joining);
    }
}

void Client::LeaveRoom()
{
    if (!Expect(EClientState::Joined, "leave a room"))
        return;
    Send(message::LeaveRoom{});
    // The relay's RoomLeft arrives through Dispatch, so a stopped queue would hold the client in
    // Leaving.
    _queueRunning = true;
    SetState(EClientState::Leaving);
    CloseRoom();
}

void Client::ResetTraffic()
{
    // Fetches what the link has counted so far, so that it does not turn up after the reset.
    CollectTraffic();
    _traffic = {};
}

void Client::SetTrafficCounting(bool counting)
{
    CollectTraffic();
    _countingTraffic = counting;
}

void Client::CollectTraffic()
{
    // Taken even when counting is off and then dropped; otherwise it would be added once counting
    // is switched on again.
    const LinkTraffic traffic = _connection ? _connection->Link().TakeTraffic() : LinkTraffic();
    if (_countingTraffic)
        _traffic += traffic;
}

void Client::SetState(EClientState state)
{
    if (std::exchange(_state, state) != state && _settings.LogLevel >= EClientLogLevel::Informational)
        Log::Info("Realtime client is {}", StateName());
}

bool Client::Expect(EClientState state, std::string_view request) const
{
    if (_state != state)
        Log::Warning("Realtime client cannot {} while it is {}", request, StateName());
    return _state == state;
}

// Needs a connection, which callers ensure by checking the state or the open room first. False
// means nothing was sent, and callers then skip their local changes.
bool Client::Send(const Message& message, EDelivery delivery)
{
    const Bytes packet = Encode(message);
    if (packet.size() > MaxClientMessageSize)
    {
        Log::Error("Realtime message of {} bytes was not sent: the limit is {}", packet.size(), MaxClientMessageSize);
        return false;
    }
    if (_countingTraffic && IsGameMessage(message))
        ++_traffic.OutgoingGameMessages;
    _connection->Link().Send(packet, delivery);
    return true;
}

void Client::Receive(Message& message)
{
    if (_countingTraffic && IsGameMessage(message))
        ++_traffic.IncomingGameMessages;
    if (_settings.LogLevel == EClientLogLevel::Full)
        Log::Info("Realtime client dispatches a message of kind {}", message.index());

    // A room's messages may still arrive after it was left, and are then of no interest.
    const auto receive = [this]<class T>(T& content) {
        // The overloads choose the path at compile time: a type with a ReceiveInRoom needs an open
        // room, and a type with neither overload is ignored.
        if constexpr (requires { ReceiveInRoom(content); })
        {
            if (_room)
                ReceiveInRoom(content);
        }
        else if constexpr (requires { Receive(content); })
        {
            Receive(content);
        }
    };
    std::visit(receive, message);
}

void Client::Receive(message::Welcome& welcome)
{
    if (_state == EClientState::ConnectingToNameServer)
    {
        _regions = std::move(welcome.Regions);
        for (Region& region : _regions)
        {
            // An entry without an address stands for the name server itself; filling it in gives
            // pinging and connecting an address to parse.
            if (region.Address.empty())
                region.Address = _nameServer.ToString();
        }
        SetState(EClientState::ConnectedToNameServer);
        // An empty list would send ConnectToRegion back to the name server again and again. The
        // code is passed by value, so it survives the reset of this optional during the call.
        if (_regionAwaitingList && !_regions.empty())
            ConnectToRegion(*_regionAwaitingList);
    }
    else if (_state == EClientState::ConnectingToMaster)
    {
        _followsRelayClock = true;
        // Starts the clock afresh for another relay. With a last reading of 500 s, a relay at 498
        // s resets it, while one at 499.5 s does not and the reading holds until the relay catches
        // up.
        if (_transport.Now() + _connection->ClockOffset().value() + OtherClockGap < _latestServerTime)
            _latestServerTime = {};
        SetState(EClientState::ConnectedToMaster);
    }
}

void Client::Receive(message::RoomList& list)
{
    _roomList.clear();
    for (const message::RoomEntry& entry : list.Rooms)
        _roomList.push_back({entry.Name, entry.MaxPlayers, entry.PlayerCount, Properties(entry.Properties)});
    // Only the first list completes the joining; later ones just replace the entries.
    if (_state == EClientState::JoiningLobby)
        SetState(EClientState::JoinedLobby);
}

void Client::Receive(message::JoinFailed& failure)
{
    if (_state != EClientState::Joining)
        return;
    // Back in the lobby before the notice, so a handler can request another room at once.
    SetState(EClientState::JoinedLobby);
    OnJoinFailed(_joinRequest, failure.Reason);
}

void Client::Receive(message::RoomCreated&)
{
    // Raised while still joining: there is no current room until RoomJoined.
    if (_state == EClientState::Joining)
        OnRoomCreated();
}

void Client::Receive(message::RoomJoined& joined)
{
    if (_state != EClientState::Joining)
        return;
    // The mirror exists before the notice, so handlers can already read the room and the local
    // actor.
    _room.emplace(joined);
    _roomList.clear();
    SetState(EClientState::Joined);
    OnRoomJoined();
}

void Client::Receive(message::RoomLeft&)
{
    if (_state == EClientState::Leaving)
        SetState(EClientState::ConnectedToMaster);
}

} // namespace vexmoor::realtime
