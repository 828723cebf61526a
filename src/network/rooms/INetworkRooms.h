#pragma once

#include "engine/core/Callback.h"
#include "frame/common/GameEnums.h"
#include "frame/common/IDisposable.h"

#include <string>
#include <vector>

namespace vexmoor
{

class Random;

/// The display name of a room that nobody has named: "Room" and four digits.
std::string RandomRoomName(Random& random);

class IMatchmakingRules
{
public:
    virtual ~IMatchmakingRules() = default;

    /// Selects the open rooms that this player may be matched into.
    virtual std::string GetSqlFilter(EGameMode gameMode, int maxPlayers) const = 0;
};

// Each result callback runs at most once, with whether the player is now in a room. From then on the room's messages
// wait until the battle's scene has loaded.

template <class Mode> class INetworkRoomCreator : public virtual IDisposable
{
public:
    /// Throws outside the lobby.
    virtual void CreateJoinRoom(std::string roomName, std::string mapKey, int maxPlayers, Mode gameMode, int elo,
                                int abTestTimeGroupId, Action<bool> onResultCallback) = 0;
};

template <class Mode> class INetworkRoomJoiner : public virtual IDisposable
{
public:
    virtual void JoinToRandomRoom(Mode gameMode, std::string sqlFilter, Action<bool> resultCallback) = 0;
    virtual void JoinToRoom(std::string roomId, Action<bool> resultCallback) = 0;
};

template <class Mode> class INetworkMatchmaking
{
public:
    virtual ~INetworkMatchmaking() = default;

    virtual void SetNetworkRoomJoiner(INetworkRoomJoiner<Mode>& joiner) = 0;
    virtual void SetNetworkRoomCreator(INetworkRoomCreator<Mode>& creator) = 0;
    /// Joins a room that passes the filter, or else creates one.
    virtual void JoinOrCreateRoom(std::string mapKey, int maxPlayers, Mode gameMode, std::string sqlFilter, int elo,
                                  int abTestTimeGroupId, Action<bool> resultCallback) = 0;
};

/// About the room that the player is in; each throws outside a room.
template <class Mode> class INetworkRoomDataProvider
{
public:
    virtual ~INetworkRoomDataProvider() = default;

    virtual std::string GetMapKey() const = 0;
    virtual std::string GetRoomName() const = 0;
    virtual Mode GetGameMode() const = 0;
};

/// One entry of the lobby's room list.
struct RealtimeRoomInfo
{
    /// What it is joined by.
    std::string Id;
    std::string RoomName;
    std::string MapKey;
    /// For the room list to fill in.
    std::string MapName;
    int MaxPlayers = 0;
    int CountPlayers = 0;
    bool RoomIsClosed = false;
};
using INetworkRoomInfo = RealtimeRoomInfo;

class INetworkRoomsProvider
{
public:
    virtual ~INetworkRoomsProvider() = default;

    /// The lobby's rooms whose creators have finished setting them up.
    virtual std::vector<INetworkRoomInfo> GetRooms() const = 0;
};

} // namespace vexmoor
