/*
 * Declares the component that enters existing rooms, either by filter or by id. Requests return at
 * once, and the answer comes later through client events.
 */
#pragma once

#include "engine/scene/Component.h"
#include "network/rooms/INetworkRooms.h"
#include "network/setup/NetworkValue.h"
#include "realtime/client/ClientTypes.h"

namespace vexmoor
{

class RealtimeRoomJoiner final : public Component, public INetworkRoomJoiner<EGameMode>
{
public:
    explicit RealtimeRoomJoiner(realtime::Client& client);

    void JoinToRandomRoom(EGameMode gameMode, std::string sqlFilter, Action<bool> resultCallback) override;
    void JoinToRoom(std::string roomId, Action<bool> resultCallback) override;
    // An answer that arrives after this reaches no caller; the client subscriptions stay for the
    // next join.
    void Dispose() override { _onResult = nullptr; }

private:
    void OnRoomJoined();
    void OnJoinFailed(realtime::EJoinRequest request, realtime::EJoinFailure failure);
    void Fail(std::string_view logText);

    realtime::Client& _client;
    // One slot shared by both kinds of join, so only one request can be waiting at a time.
    Action<bool> _onResult;
};

} // namespace vexmoor
