/*
 * Joins a random or a named room and turns the client's answer into one call of the stored
 * callback. Success holds the message queue first, while failures are logged through Fail.
 */
#include "network/rooms/RealtimeRoomJoiner.h"

#include "engine/core/Log.h"
#include "realtime/client/Client.h"

namespace vexmoor
{

RealtimeRoomJoiner::RealtimeRoomJoiner(realtime::Client& client) : _client(client)
{
    client.OnRoomJoined += {this, &RealtimeRoomJoiner::OnRoomJoined};
    client.OnJoinFailed += {this, &RealtimeRoomJoiner::OnJoinFailed};
    client.OnRoomCreated += {this, [this] { Fail("Realtime create room"); }};
}

// The mode is unused here, since the filter from EloMatchmakingRules already names it.
void RealtimeRoomJoiner::JoinToRandomRoom(EGameMode /*gameMode*/, std::string sqlFilter, Action<bool> resultCallback)
{
    _onResult = std::move(resultCallback);
    _client.JoinRandomRoom(std::move(sqlFilter));
}

void RealtimeRoomJoiner::JoinToRoom(std::string roomId, Action<bool> resultCallback)
{
    _onResult = std::move(resultCallback);
    _client.JoinRoom(std::move(roomId));
}

void RealtimeRoomJoiner::OnRoomJoined()
{
    // Held before the caller hears of the join, so that messages do not arrive ahead of the
    // battle's scene; RealtimeService lets them run again.
    _client.SetQueueRunning(false);
    std::exchange(_onResult, nullptr)(true);
}

void RealtimeRoomJoiner::OnJoinFailed(realtime::EJoinRequest request, realtime::EJoinFailure /*failure*/)
{
    using enum realtime::EJoinRequest;
    // Failed creations arrive here too, as the client has one event for all requests.
    Fail(request == Random   ? "Realtime join random failed"
         : request == ByName ? "Realtime join random room failed"
                             : "Realtime create room failed");
}

void RealtimeRoomJoiner::Fail(std::string_view logText)
{
    Log::Write(ELogLevel::Info, logText);
    // Cleared first, because the callback may start another join, whose own callback must not be
    // wiped.
    std::exchange(_onResult, nullptr)(false);
}

} // namespace vexmoor
