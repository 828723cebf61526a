/*
 * Declares the component that takes the realtime client to the name server, a game server or a
 * lobby. Connecting takes many frames, so each connecting method is given a pair of callbacks, and
 * Await and WaitForState take such a pair together with the client state to wait for.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "network/connection/INetworkConnector.h"
#include "network/setup/NetworkValue.h"
#include "network/setup/RealtimeSettings.h"

namespace vexmoor
{

class RealtimeConnector final : public Component, public INetworkConnector
{
public:
    explicit RealtimeConnector(realtime::Client& client) : _client(client) {}

    bool JoinedInLobby() const override;
    bool JoinedInRoom() const override;
    std::optional<std::string> RoomName() const override;

    void Configure(std::string_view configPath) override;
    void SetNickname(std::string playerNickname) override;
    void ConnectToNameServer(Action<> onConnectedComplete, Action<> onFailConnect) override;
    void ConnectToGameServer(RegionCode regionCode, Action<> onConnectedComplete, Action<> onFailConnect) override;
    void ConnectAndJoinLobby(std::string lobbyName, Action<> onConnectedComplete, Action<> onFailConnect) override;
    void LeaveAndJoinLobby(std::string lobbyName, Action<> onConnectedComplete, Action<> onFailConnect) override;
    void SetMessageQueueRunningState(bool state) override;
    void Disconnect() override;
    void SetOfflineMode(bool offline) override;

private:
    void Await(realtime::EClientState state, Action<> onSuccess, Action<> onFailure);
    Routine WaitForState(realtime::EClientState state, Action<> onSuccess, Action<> onFailure);

    // Held by reference, so the client must outlive this component.
    realtime::Client& _client;
    RealtimeSettings _settings;
    // One handle, so there is room to keep track of just one wait at a time.
    RoutineHandle _wait;
};

} // namespace vexmoor
