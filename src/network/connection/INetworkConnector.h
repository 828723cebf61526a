#pragma once

#include "engine/core/Callback.h"
#include "frame/common/GameEnums.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vexmoor
{

/// The regions that the game is played in.
inline constexpr std::array PlayedRegions{RegionCode::asia, RegionCode::ru, RegionCode::eu,
                                          RegionCode::us,   RegionCode::jp, RegionCode::cae};

/// Each step of connecting ends in one of its two callbacks; a failed step has disconnected the client. A new step
/// replaces one that is still waiting.
class INetworkConnector
{
public:
    virtual ~INetworkConnector() = default;

    virtual bool JoinedInLobby() const = 0;
    virtual bool JoinedInRoom() const = 0;
    /// The name that the service gave the room; none outside a room.
    virtual std::optional<std::string> RoomName() const = 0;

    virtual void Configure(std::string_view configPath) = 0;
    virtual void SetNickname(std::string playerNickname) = 0;
    virtual void ConnectToNameServer(Action<> onConnectedComplete, Action<> onFailConnect) = 0;
    virtual void ConnectToGameServer(RegionCode regionCode, Action<> onConnectedComplete, Action<> onFailConnect) = 0;
    virtual void ConnectAndJoinLobby(std::string lobbyName, Action<> onConnectedComplete, Action<> onFailConnect) = 0;
    virtual void LeaveAndJoinLobby(std::string lobbyName, Action<> onConnectedComplete, Action<> onFailConnect) = 0;
    virtual void SetMessageQueueRunningState(bool state) = 0;
    /// Takes effect inside the call, and no lost-connection notice follows.
    virtual void Disconnect() = 0;
    /// Offline, networked objects are made locally and nothing is sent. The next connection ends it.
    virtual void SetOfflineMode(bool offline) = 0;
};

/// Goes all the way to the lobby, starting again after any failure.
class IAutoConnector : public virtual IUpdatable
{
public:
    virtual void ConnectToBestServer(std::span<const RegionCode> regions, Action<> onComplete) = 0;
};

template <class Region> class INetworkPingProvider : public virtual IDisposable
{
public:
    /// Milliseconds by region, fastest first, without those that did not answer. None when the list of regions did
    /// not come in time.
    using Pings = std::optional<std::vector<std::pair<Region, int>>>;

    virtual void GetPings(std::span<const Region> regions, Action<const Pings&> getPingCallbacks, float timeOut) = 0;
    /// The current round trip, in milliseconds.
    virtual int GetPing() const = 0;
};

class INetworkDiconnectObserver : public virtual IDisposable
{
public:
    virtual void SetMaxPingForDisconnect(int maxPing, float timeOut) = 0;
    /// The seconds that the link survives in the background; the largest float means for ever.
    virtual void SetDisconnectBackgroundTimeout(float timeout) = 0;
    virtual void SetDisconnectByPingEnable(bool enable) = 0;
    /// Runs when the link is lost, or was given up for its ping.
    virtual void SetDisconnectCallback(Action<> onDisconnect) = 0;
};

} // namespace vexmoor
