#pragma once

#include "engine/core/Event.h"
#include "realtime/client/ClientTypes.h"
#include "realtime/client/CustomTypes.h"
#include "realtime/client/RoomMirror.h"

#include <deque>

namespace vexmoor::realtime
{

class Connection;

/// The game's end of the realtime service; main thread only. Every call returns at once, and the outcome shows in
/// `State` and the notices during a later `Dispatch`. A handler may call anything here, `Disconnect` included.
/// A request in the wrong state is logged and ignored; outside a room, sends and writes do nothing and reads give none.
class Client
{
public:
    Client(ITransport& transport, Address nameServer);
    ~Client();

    /// Holds from the next connection on.
    void Configure(ClientSettings settings) { _settings = std::move(settings); }
    /// Holds from the next join on.
    void SetNickname(std::string nickname);
    const std::string& Nickname() const { return _nickname; }
    CustomTypes& Types() { return _types; }

    /// Each frame: `Dispatch` early, to raise the notices of what has come; `Flush` last, to stream states and send.
    void Dispatch();
    void Flush();
    /// Stopping takes effect within the current dispatch. Messages then wait, a lost link's notice among them.
    void SetQueueRunning(bool running) { _queueRunning = running; }

    /// Connecting works from any state: it drops the old link, ends offline mode and starts the queue.
    void ConnectToNameServer();
    /// A region that the name server does not list is served by the name server's own relay.
    void ConnectToRegion(std::string code);
    /// Delivers what was sent, leaves the room with its destroy notices, and raises no `OnConnectionLost`.
    void Disconnect();
    /// Switching it on disconnects.
    void SetOfflineMode(bool offline);
    bool IsOffline() const { return _offline; }
    EClientState State() const { return _state; }
    std::string StateName() const;

    /// The link ends when the application stays in the background for longer. The largest float means never.
    void SetBackgroundTimeout(float seconds);
    void SetInBackground(bool inBackground);

    /// Empty until the name server has first answered; kept from then on.
    const std::vector<Region>& Regions() const { return _regions; }
    /// Poll the result; destroy it to give up.
    std::unique_ptr<IEcho> PingRegion(const Region& region);
    /// In milliseconds; at least 1 once a relay has answered, 0 before.
    int RoundTripTime() const;
    /// The relay's clock in milliseconds. It is above 0, runs on after a disconnect and never steps back on one relay.
    std::uint32_t ServerTime() const;

    void JoinLobby(std::string name);
    const std::vector<RoomInfo>& RoomList() const { return _roomList; }
    /// These three act in the joined lobby. The relay names a new room.
    void CreateRoom(RoomOptions options);
    void JoinRoom(std::string name);
    void JoinRandomRoom(std::string filter);
    /// Leads back to `ConnectedToMaster`, and starts the queue to get there.
    void LeaveRoom();

    /// Null outside a room. Do not keep it.
    const RoomMirror* CurrentRoom() const { return _room ? &*_room : nullptr; }
    /// Both are 0 outside a room.
    int LocalActor() const { return _room ? _room->LocalActor() : 0; }
    int MasterActor() const { return _room ? _room->MasterActor() : 0; }
    bool IsMaster() const { return _room && LocalActor() == MasterActor(); }

    const Value& RoomProperty(std::string_view key) const;
    const Value& PlayerProperty(int actor, std::string_view key) const;
    /// Readable at once; every client gets one notice, this one in its next dispatch, changed or not.
    void SetRoomProperties(PropertyUpdate update);
    void SetLocalPlayerProperties(PropertyUpdate update);

    void RaiseEvent(std::uint8_t code, Value content, ETarget target);

    /// Raises `OnObjectInstantiated` before it returns. Offline it only gives a description with owner 0; outside a
    /// room, none.
    std::optional<NetworkObject> Instantiate(std::string path, const Vector3& position, const Quaternion& rotation,
                                             Value data = {});
    /// These two do nothing unless the object is the local player's.
    void Destroy(ObjectId id);
    void Call(ObjectId id, std::string name, ETarget target, Values arguments = {});

    const TrafficCounters& Traffic() const { return _traffic; }
    void ResetTraffic();
    void SetTrafficCounting(bool counting);

    Event<ECloseReason> OnConnectionLost; // Also when a connection could not be made.
    Event<> OnRoomCreated;                // `OnRoomJoined` follows.
    Event<> OnRoomJoined;
    /// The state is `JoinedLobby` again, or `Disconnected` when the reason is `ConnectionLost`.
    Event<EJoinRequest, EJoinFailure> OnJoinFailed;

    /// Each with an actor number. A departure raises: master changed, the leaver's objects destroyed, player left.
    Event<int> OnPlayerEntered;
    Event<int> OnPlayerLeft;
    Event<int> OnMasterChanged;

    Event<const PropertyKeys&> OnRoomPropertiesChanged;
    Event<int, const PropertyKeys&> OnPlayerPropertiesChanged;
    Event<std::uint8_t, const Value&, int> OnEvent; // Code, content, sender.

    Event<const NetworkObject&> OnObjectInstantiated;
    Event<const NetworkObject&, bool> OnObjectDestroying;                  // With whether it is the local player's.
    Event<const NetworkObject&, const std::string&, const Values&> OnCall; // The sender is always the owner.
    /// Asks, 20 times a second, for the values of each own object. When none are appended, nothing is sent.
    Event<const NetworkObject&, Values&> OnWriteState;
    Event<const NetworkObject&, const Values&, std::uint32_t> OnState; // With the `ServerTime` of its sending.

private:
    struct PropertyNotice
    {
        int Actor; // 0 for the room.
        PropertyKeys Keys;

        static PropertyNotice Of(const message::SetProperties& write);
    };

    void Connect(const Address& address, const std::string& region);
    void SetState(EClientState state);
    bool Expect(EClientState state, std::string_view request) const;
    void RequestJoin(EJoinRequest kind, const Message& request);
    bool Send(const Message& message, EDelivery delivery = EDelivery::Reliable);
    void CollectTraffic();
    void ApplyBackgroundDeadline();
    void LoseConnection(ECloseReason reason);

    void Receive(Message& message);
    void Receive(message::Welcome& welcome);
    void Receive(message::RoomList& list);
    void Receive(message::JoinFailed& failure);
    void Receive(message::RoomCreated&);
    void Receive(message::RoomJoined& joined);
    void Receive(message::RoomLeft&);

    void ReceiveInRoom(message::PlayerEntered& player);
    void ReceiveInRoom(message::PlayerLeft& player);
    void ReceiveInRoom(message::MasterChanged& master);
    void ReceiveInRoom(message::SetProperties& write);
    void ReceiveInRoom(message::RaiseEvent& event);
    void ReceiveInRoom(message::Instantiate& instantiation);
    void ReceiveInRoom(message::Destroy& destruction);
    void ReceiveInRoom(message::Call& call);
    void ReceiveInRoom(message::State& state);

    bool Owns(ObjectId id) const;
    void WriteProperties(int actor, PropertyUpdate update);
    void Raise(const PropertyNotice& notice);
    void StreamStates();
    void CloseRoom();

    ITransport& _transport;
    const Address _nameServer;
    ClientSettings _settings;
    std::string _nickname;
    CustomTypes _types;

    std::unique_ptr<Connection> _connection;
    std::uint64_t _connectionsEnded = 0; // Tells a dispatch that its link has been replaced under it.
    EClientState _state = EClientState::Disconnected;
    bool _offline = false;
    bool _queueRunning = true;
    std::vector<Region> _regions;
    std::optional<std::string> _regionAwaitingList;
    std::vector<RoomInfo> _roomList;
    EJoinRequest _joinRequest = EJoinRequest::Random;

    std::optional<RoomMirror> _room;
    std::deque<PropertyNotice> _ownWriteNotices;
    Duration _nextStreaming{};

    std::optional<Duration> _backgroundTimeout;
    std::optional<Duration> _inBackgroundSince;
    bool _followsRelayClock = false;
    mutable std::optional<Duration> _clockOffset;
    mutable Duration _latestServerTime{};
    mutable int _roundTripTime = 0;
    TrafficCounters _traffic;
    bool _countingTraffic = true;
};

} // namespace vexmoor::realtime
