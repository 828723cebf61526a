/*
 * Answers questions about the current room and lists the rooms of the lobby, turning loosely typed
 * properties into text and enum values. The map and the name are read live from the client, while
 * the mode comes from a copy taken at the join. Since peers can write any type, everything passes
 * through TextOf, which never throws for a wrong type.
 */
#include "network/rooms/RealtimeRoomQueries.h"

#include "engine/core/Enum.h"
#include "network/rooms/NetworkProperties.h"
#include "realtime/client/Client.h"

namespace vexmoor
{

namespace
{

using Room = NetworkProperties::Room;

/// Empty for a value that is no text.
std::string TextOf(const NetworkValue& value, std::string_view whenAbsent = {})
{
    // Text is returned as it is, a missing value gives whenAbsent, and a number or other type
    // gives an empty string even when whenAbsent is set.
    const auto* text = value.TryAs<std::string>();
    return text ? *text : std::string(value.IsNone() ? whenAbsent : "");
}

} // namespace

RealtimeRoomDataProvider::RealtimeRoomDataProvider(realtime::Client& client) : _client(client)
{
    // Overwritten at each join, so a mode from an earlier room does not carry over into the next.
    client.OnRoomJoined += {this, [this] { _modeAtJoin = _client.RoomProperty(Room::GameMode); }};
}

std::string RealtimeRoomDataProvider::GetMapKey() const
{
    return GetText(Room::MapKey);
}

std::string RealtimeRoomDataProvider::GetRoomName() const
{
    return GetText(Room::RoomName);
}

EGameMode RealtimeRoomDataProvider::GetGameMode() const
{
    // Needed although the mode is stored, because the copy outlives the room it came from.
    if (!_client.CurrentRoom())
        throw std::logic_error("Error.No joined in room");
    if (_modeAtJoin.IsNone())
        throw std::runtime_error("GameMode property is empty");
    // A mode that is present but not text becomes an empty name, which then fails the lookup below
    // unless an enum value has that name.
    const std::string name = TextOf(_modeAtJoin);
    if (const auto mode = EnumFromName<EGameMode>(name))
        return *mode;
    throw std::invalid_argument(fmt::format("Error. Unknown game mode: {}", name));
}

std::string RealtimeRoomDataProvider::GetText(std::string_view key) const
{
    if (!_client.CurrentRoom())
        throw std::logic_error("Error. No joined in room");
    // A missing property gives an empty string; only being outside a room throws.
    return TextOf(_client.RoomProperty(key));
}

std::vector<INetworkRoomInfo> RealtimeRoomsProvider::GetRooms() const
{
    std::vector<INetworkRoomInfo> rooms;
    // The creator writes GamePropertySetted after it has entered its room, so a room without it is
    // still being set up and is skipped. A closed room stays in the list with its flag set, and
    // one whose flag is missing counts as open.
    for (const realtime::RoomInfo& room : _client.RoomList())
        if (const realtime::Properties& listed = room.ListedProperties; listed.Contains(Room::GamePropertySetted))
            rooms.push_back({.Id = room.Name,
                             .RoomName = TextOf(listed.Get(Room::RoomName), "#ROOM_NAME#"),
                             .MapKey = TextOf(listed.Get(Room::MapKey), "#MAP_KEY#"),
                             .MaxPlayers = room.MaxPlayers,
                             .CountPlayers = room.PlayerCount,
                             .RoomIsClosed = TextOf(listed.Get(Room::RoomIsClosed)) == "TRUE"});
    return rooms;
}

} // namespace vexmoor
