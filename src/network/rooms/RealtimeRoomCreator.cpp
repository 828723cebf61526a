/*
 * Creates a room in two steps and reports the result once the client is in it. CreateJoinRoom
 * checks the state, keeps the callback and sends the request with the room's first properties.
 * When the join is confirmed, OnRoomJoined opens the room to matchmaking and the room list, then
 * runs the callback; a failed creation runs it with false.
 */
#include "network/rooms/RealtimeRoomCreator.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "network/rooms/NetworkProperties.h"
#include "realtime/client/Client.h"

namespace vexmoor
{

using Room = NetworkProperties::Room;

RealtimeRoomCreator::RealtimeRoomCreator(realtime::Client& client) : _client(client)
{
    client.OnRoomJoined += {this, &RealtimeRoomCreator::OnRoomJoined};
    client.OnJoinFailed += {this, [this](realtime::EJoinRequest request, realtime::EJoinFailure) {
                                // Failed joins belong to the room joiner, which hears the same
                                // event. Without this test they would be logged and answered here
                                // as failed creations.
                                if (request != realtime::EJoinRequest::Create)
                                    return;
                                Log::Error("Realtime create room failed");
                                std::exchange(_onResult, nullptr)(false);
                            }};
}

void RealtimeRoomCreator::CreateJoinRoom(std::string roomName, std::string mapKey, int maxPlayers, EGameMode gameMode,
                                         int elo, int abTestTimeGroupId, Action<bool> onResultCallback)
{
    _onResult = std::move(onResultCallback);
    if (_client.State() != realtime::EClientState::JoinedLobby)
        throw std::logic_error(fmt::format(
            "Error. Current network state: {}. Need state ClientState.JoinedLobby from create room", _client.State()));

    // maxPlayers must fit in a byte, as the cast wraps: 300 would become 44. RoomIsClosed and
    // GamePropertySetted are listed although they have no value yet, so that the lobby sees them
    // once OnRoomJoined writes them.
    _client.CreateRoom({.MaxPlayers = static_cast<uint8_t>(maxPlayers),
                        .Properties = {{Room::RoomName, std::move(roomName)},
                                       {Room::MapKey, std::move(mapKey)},
                                       {Room::GameMode, EnumName(gameMode)},
                                       {Room::ELO, elo},
                                       {Room::ABTestTimeGroupId, abTestTimeGroupId}},
                        .ListedKeys = {Room::RoomName, Room::MapKey, Room::GameMode, Room::RoomIsClosed,
                                       Room::GamePropertySetted, Room::ELO, Room::ABTestTimeGroupId}});
}

void RealtimeRoomCreator::OnRoomJoined()
{
    // This also hears joins to rooms that others made, where a player who is not the master must
    // leave the properties alone.
    if (_client.IsMaster())
    {
        // Only now can matchmaking find the room.
        _client.SetRoomProperties({{Room::RoomIsClosed, "FALSE"}, {Room::GamePropertySetted, "TRUE"}});
        _client.SetQueueRunning(false);
    }
    // Emptied before it runs, so that a request begun inside the callback keeps its own. For a
    // join that the room joiner asked for, the callback here is normally empty, so calling an
    // empty one has to be harmless.
    std::exchange(_onResult, nullptr)(true);
}

} // namespace vexmoor
