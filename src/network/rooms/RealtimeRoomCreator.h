/*
 * Declares the component that creates a room and tells the caller whether the player got into it.
 * It listens to the client from its construction on and holds one result callback at a time.
 */
#pragma once

#include "engine/scene/Component.h"
#include "network/rooms/INetworkRooms.h"
#include "network/setup/NetworkValue.h"

namespace vexmoor
{

class RealtimeRoomCreator final : public Component, public INetworkRoomCreator<EGameMode>
{
public:
    explicit RealtimeRoomCreator(realtime::Client& client);

    void CreateJoinRoom(std::string roomName, std::string mapKey, int maxPlayers, EGameMode gameMode, int elo,
                        int abTestTimeGroupId, Action<bool> onResultCallback) override;
    // Forgets the waiting caller but keeps the client subscriptions, so later rooms can still be
    // created.
    void Dispose() override { _onResult = nullptr; }

private:
    void OnRoomJoined();

    realtime::Client& _client;
    Action<bool> _onResult;
};

} // namespace vexmoor
