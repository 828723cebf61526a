/*
 * Turns the client's state changes into callbacks. Each connecting step sends its request and then
 * starts a routine that watches, frame by frame, for the state the step should reach. One wait
 * exists at a time, held in _wait, so a new step silently drops the callbacks of the one before
 * it. Configure comes before the steps, because it loads the timeout that the waits use.
 */
#include "network/connection/RealtimeConnector.h"

#include "engine/core/Enum.h"
#include "engine/scene/Engine.h"
#include "realtime/client/Client.h"

namespace vexmoor
{

using realtime::EClientState;

// Read from the client's present state, so this and JoinedInRoom are never both true.
bool RealtimeConnector::JoinedInLobby() const
{
    return _client.State() == EClientState::JoinedLobby;
}

bool RealtimeConnector::JoinedInRoom() const
{
    return _client.State() == EClientState::Joined;
}

std::optional<std::string> RealtimeConnector::RoomName() const
{
    const auto* room = _client.CurrentRoom();
    return room ? std::optional(room->Name()) : std::nullopt;
}

void RealtimeConnector::Configure(std::string_view configPath)
{
    // The settings are kept after the client is configured, as WaitForState reads TimeOut from
    // them.
    _settings = RealtimeSettings::LoadFrom(GetEngine().GetResources(), configPath);
    _client.Configure({.AppId = _settings.AppId,
                       .Version = _settings.Version,
                       .DisconnectTimeout = std::chrono::milliseconds(_settings.DisconnectTimeout),
                       .TransportLogLevel = _settings.DebugLevel,
                       .LogLevel = _settings.RealtimeLogLevel});
}

void RealtimeConnector::SetNickname(std::string playerNickname)
{
    _client.SetNickname(std::move(playerNickname));
}

void RealtimeConnector::ConnectToNameServer(Action<> onConnectedComplete, Action<> onFailConnect)
{
    _client.ConnectToNameServer();
    Await(EClientState::ConnectedToNameServer, std::move(onConnectedComplete), std::move(onFailConnect));
}

void RealtimeConnector::ConnectToGameServer(RegionCode regionCode, Action<> onConnectedComplete, Action<> onFailConnect)
{
    // The region is sent as the name of its enum member, so renaming a member changes what the
    // client asks for.
    _client.ConnectToRegion(EnumName(regionCode));
    Await(EClientState::ConnectedToMaster, std::move(onConnectedComplete), std::move(onFailConnect));
}

void RealtimeConnector::ConnectAndJoinLobby(std::string lobbyName, Action<> onConnectedComplete, Action<> onFailConnect)
{
    _client.JoinLobby(std::move(lobbyName));
    Await(EClientState::JoinedLobby, std::move(onConnectedComplete), std::move(onFailConnect));
}

void RealtimeConnector::LeaveAndJoinLobby(std::string lobbyName, Action<> onConnectedComplete, Action<> onFailConnect)
{
    _client.LeaveRoom();
    // Leaving a room leads back to the master server, and only from there is the lobby joined. The
    // lambda holds copies because it runs after this call has returned. Each half has the full
    // timeout to itself, and either can report the failure.
    Await(EClientState::ConnectedToMaster,
          {this, [=, this] { ConnectAndJoinLobby(lobbyName, onConnectedComplete, onFailConnect); }}, onFailConnect);
}

void RealtimeConnector::SetMessageQueueRunningState(bool state)
{
    _client.SetQueueRunning(state);
}

void RealtimeConnector::Disconnect()
{
    _client.Disconnect();
}

void RealtimeConnector::SetOfflineMode(bool offline)
{
    _client.SetOfflineMode(offline);
}

void RealtimeConnector::Await(EClientState state, Action<> onSuccess, Action<> onFailure)
{
    // A wait left over from an abandoned attempt would time out later and cut the new connection.
    _wait.Stop();
    _wait = Object().StartRoutine(WaitForState(state, std::move(onSuccess), std::move(onFailure)));
}

Routine RealtimeConnector::WaitForState(EClientState state, Action<> onSuccess, Action<> onFailure)
{
    bool reached = false;
    // Counts down by frame time. With a TimeOut of 1 and frames of 0.25 seconds it looks four
    // times, and the check after the loop still accepts a state reached in the last frame.
    for (float timer = _settings.TimeOut; timer > 0;)
    {
        reached = _client.State() == state;
        // Zero ends the loop, but only after the wait for one more frame below.
        timer = reached ? 0 : timer - GetEngine().DeltaTime();
        co_await NextFrame();
    }
    // The step is decided a frame after its state was reached. A request made in that frame (a battle started the
    // moment the lobby is joined) has moved the client on over a sound link, and cutting it would lose that request.
    if (_client.State() == state || (reached && _client.State() != EClientState::Disconnected))
        onSuccess();
    else
    {
        // Disconnecting comes before the callback, or it would cut a connection that the callback
        // starts.
        _client.Disconnect();
        onFailure();
    }
}

} // namespace vexmoor
