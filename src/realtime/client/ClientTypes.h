#pragma once

#include "realtime/protocol/Properties.h"
#include "realtime/protocol/Types.h"
#include "realtime/transport/ITransport.h"

namespace vexmoor::realtime
{

enum class EClientState
{
    Disconnected,
    ConnectingToNameServer,
    ConnectedToNameServer,
    ConnectingToMaster,
    ConnectedToMaster,
    JoiningLobby,
    JoinedLobby,
    Joining,
    Joined,
    Leaving,
};
BOOST_DESCRIBE_ENUM(EClientState, Disconnected, ConnectingToNameServer, ConnectedToNameServer, ConnectingToMaster,
                    ConnectedToMaster, JoiningLobby, JoinedLobby, Joining, Joined, Leaving)

enum class EJoinRequest
{
    Create,
    ByName,
    Random
};

/// From INFO on, the end of a link is logged with its reason.
enum class ETransportLogLevel
{
    OFF,
    ERROR,
    WARNING,
    INFO,
    ALL
};
BOOST_DESCRIBE_ENUM(ETransportLogLevel, OFF, ERROR, WARNING, INFO, ALL)

/// Informational adds changes of state, Full every message dispatched.
enum class EClientLogLevel
{
    ErrorsOnly,
    Informational,
    Full
};
BOOST_DESCRIBE_ENUM(EClientLogLevel, ErrorsOnly, Informational, Full)

struct ClientSettings
{
    std::string AppId;
    std::string Version;
    std::chrono::milliseconds DisconnectTimeout{10'000}; // The silence after which the link counts as lost.
    ETransportLogLevel TransportLogLevel = ETransportLogLevel::ERROR;
    EClientLogLevel LogLevel = EClientLogLevel::ErrorsOnly;
};

/// An entry of the lobby's room list.
struct RoomInfo
{
    std::string Name;
    int MaxPlayers = 0;
    int PlayerCount = 0;
    Properties ListedProperties;
};

struct TrafficCounters : LinkTraffic
{
    /// Events, calls, states, property writes, instantiations and destructions.
    std::uint64_t IncomingGameMessages = 0;
    std::uint64_t OutgoingGameMessages = 0;
};

using PropertyKeys = std::vector<std::string>;

} // namespace vexmoor::realtime
