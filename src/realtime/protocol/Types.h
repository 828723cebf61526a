#pragma once

#include "engine/core/Enum.h"
#include "realtime/protocol/Value.h"

namespace vexmoor::realtime
{

/// Actor numbers start at 1 and stay below this, where the game's bot ids start.
inline constexpr int ActorLimit = 1000;

/// The owner's actor number in the high half, so that a client can name a new object without asking the relay.
using ObjectId = std::uint32_t;

constexpr ObjectId MakeObjectId(int owner, std::uint16_t serial)
{
    return static_cast<ObjectId>(owner) << 16 | serial;
}

constexpr int OwnerOf(ObjectId id)
{
    return static_cast<int>(id >> 16);
}

/// The description that every client builds its copy of a networked object from.
struct NetworkObject
{
    ObjectId Id = 0;
    std::string Path; // The owner chose it: check it before loading.
    Vector3 Position{};
    Quaternion Rotation{};
    Value Data;

    int Owner() const { return OwnerOf(Id); }
};

struct Region
{
    std::string Code;
    std::string Address; // "host:port"
};

struct RoomOptions
{
    std::uint8_t MaxPlayers = 0; // 0: as many as the relay allows.
    PropertyUpdate Properties;
    std::vector<std::string> ListedKeys; // The properties that the lobby's room list shows.
};

enum class ETarget : std::uint8_t
{
    All,
    Others
};
BOOST_DESCRIBE_ENUM(ETarget, All, Others)

enum class EJoinFailure : std::uint8_t
{
    NoMatch,
    BadFilter,
    NoSuchRoom,
    RoomFull,
    TooManyRooms,
    ConnectionLost
};
BOOST_DESCRIBE_ENUM(EJoinFailure, NoMatch, BadFilter, NoSuchRoom, RoomFull, TooManyRooms, ConnectionLost)

} // namespace vexmoor::realtime
