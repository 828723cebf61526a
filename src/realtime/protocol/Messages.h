#pragma once

// Everything that client and relay say to each other. On the wire a message is its index in `Message` as one byte,
// then its fields in order. Messages inside a room go both ways in the same form: the relay fills in `Sender`,
// whatever the client put there, and passes them on.

#include "realtime/protocol/Types.h"

#include <boost/describe/class.hpp>

namespace vexmoor::realtime
{

/// Raise it with every change to this file.
inline constexpr std::uint32_t ProtocolVersion = 1;

BOOST_DESCRIBE_STRUCT(Record, (), (Code, Data))
BOOST_DESCRIBE_STRUCT(RecordArray, (), (Code, Items))
BOOST_DESCRIBE_STRUCT(NetworkObject, (), (Id, Path, Position, Rotation, Data))
BOOST_DESCRIBE_STRUCT(Region, (), (Code, Address))
BOOST_DESCRIBE_STRUCT(RoomOptions, (), (MaxPlayers, Properties, ListedKeys))

namespace message
{

// Client to relay.

struct Hello
{
    std::uint32_t Protocol = ProtocolVersion;
    std::string AppId;
    std::string Version;
    std::string Region; // Empty for the name server.
};
BOOST_DESCRIBE_STRUCT(Hello, (), (Protocol, AppId, Version, Region))

struct Ping
{
    std::int64_t ClientMicroseconds = 0;
};
BOOST_DESCRIBE_STRUCT(Ping, (), (ClientMicroseconds))

struct JoinLobby
{
    std::string Name;
};
BOOST_DESCRIBE_STRUCT(JoinLobby, (), (Name))

struct CreateRoom
{
    std::string Nickname;
    RoomOptions Options;
};
BOOST_DESCRIBE_STRUCT(CreateRoom, (), (Nickname, Options))

struct JoinRoom
{
    std::string Nickname;
    std::string Name;
};
BOOST_DESCRIBE_STRUCT(JoinRoom, (), (Nickname, Name))

struct JoinRandomRoom
{
    std::string Nickname;
    std::string Filter;
};
BOOST_DESCRIBE_STRUCT(JoinRandomRoom, (), (Nickname, Filter))

struct LeaveRoom
{
};
BOOST_DESCRIBE_STRUCT(LeaveRoom, (), ())

// Relay to client.

struct Welcome
{
    std::vector<Region> Regions; // An empty address stands for this relay, which need not know its public one.
};
BOOST_DESCRIBE_STRUCT(Welcome, (), (Regions))

struct Pong
{
    std::int64_t ClientMicroseconds = 0;
    std::int64_t RelayMicroseconds = 0;
};
BOOST_DESCRIBE_STRUCT(Pong, (), (ClientMicroseconds, RelayMicroseconds))

struct RoomEntry
{
    std::string Name;
    std::uint8_t MaxPlayers = 0;
    std::uint8_t PlayerCount = 0;
    PropertyUpdate Properties;
};
BOOST_DESCRIBE_STRUCT(RoomEntry, (), (Name, MaxPlayers, PlayerCount, Properties))

/// The answer to `JoinLobby`, and again whenever the list has changed.
struct RoomList
{
    std::vector<RoomEntry> Rooms;
};
BOOST_DESCRIBE_STRUCT(RoomList, (), (Rooms))

struct JoinFailed
{
    EJoinFailure Reason = EJoinFailure::NoMatch;
};
BOOST_DESCRIBE_STRUCT(JoinFailed, (), (Reason))

struct RoomCreated
{
};
BOOST_DESCRIBE_STRUCT(RoomCreated, (), ())

struct PlayerEntered
{
    std::uint16_t Actor = 0;
    std::string Nickname;
    PropertyUpdate Properties;
};
BOOST_DESCRIBE_STRUCT(PlayerEntered, (), (Actor, Nickname, Properties))

/// The room's objects follow, each as an `Instantiate`.
struct RoomJoined
{
    std::string Name;
    std::uint8_t MaxPlayers = 0;
    std::uint16_t Actor = 0;
    std::uint16_t Master = 0;
    PropertyUpdate Properties;
    std::vector<PlayerEntered> Players;
};
BOOST_DESCRIBE_STRUCT(RoomJoined, (), (Name, MaxPlayers, Actor, Master, Properties, Players))

struct RoomLeft
{
};
BOOST_DESCRIBE_STRUCT(RoomLeft, (), ())

struct PlayerLeft
{
    std::uint16_t Actor = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerLeft, (), (Actor))

struct MasterChanged
{
    std::uint16_t Actor = 0;
};
BOOST_DESCRIBE_STRUCT(MasterChanged, (), (Actor))

// Both ways, inside a room.

/// Goes back to the writer too, which learns from it where its write fell in the room's order.
struct SetProperties
{
    std::uint16_t Sender = 0;
    std::uint16_t Actor = 0; // Whose properties; 0 for the room's.
    PropertyUpdate Update;
};
BOOST_DESCRIBE_STRUCT(SetProperties, (), (Sender, Actor, Update))

struct RaiseEvent
{
    std::uint16_t Sender = 0;
    ETarget Target = ETarget::Others;
    std::uint8_t Code = 0;
    Value Content;
};
BOOST_DESCRIBE_STRUCT(RaiseEvent, (), (Sender, Target, Code, Content))

struct Instantiate
{
    NetworkObject Object;
};
BOOST_DESCRIBE_STRUCT(Instantiate, (), (Object))

struct Destroy
{
    ObjectId Object = 0;
};
BOOST_DESCRIBE_STRUCT(Destroy, (), (Object))

struct Call
{
    ObjectId Object = 0;
    ETarget Target = ETarget::Others;
    std::string Name;
    Values Arguments;
};
BOOST_DESCRIBE_STRUCT(Call, (), (Object, Target, Name, Arguments))

struct State
{
    ObjectId Object = 0;
    std::uint32_t SentAt = 0;
    Values Content;
};
BOOST_DESCRIBE_STRUCT(State, (), (Object, SentAt, Content))

} // namespace message

/// `Hello` stays first and keeps its first field, so that any version can refuse any other.
using Message =
    std::variant<message::Hello, message::Ping, message::JoinLobby, message::CreateRoom, message::JoinRoom,
                 message::JoinRandomRoom, message::LeaveRoom, message::Welcome, message::Pong, message::RoomList,
                 message::JoinFailed, message::RoomCreated, message::PlayerEntered, message::RoomJoined,
                 message::RoomLeft, message::PlayerLeft, message::MasterChanged, message::SetProperties,
                 message::RaiseEvent, message::Instantiate, message::Destroy, message::Call, message::State>;

} // namespace vexmoor::realtime
