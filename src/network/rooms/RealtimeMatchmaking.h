/*
 * Declares matchmaking that first tries a random join and, if that fails while the client is still
 * in the lobby, has a room created instead. Both steps report through the same result callback.
 */
#pragma once

#include "engine/scene/Component.h"
#include "network/rooms/INetworkRooms.h"

namespace vexmoor
{

class RealtimeMatchmaking final : public Component, public INetworkMatchmaking<EGameMode>
{
public:
    void SetNetworkRoomJoiner(INetworkRoomJoiner<EGameMode>& joiner) override { _joiner = &joiner; }
    void SetNetworkRoomCreator(INetworkRoomCreator<EGameMode>& creator) override { _creator = &creator; }
    void JoinOrCreateRoom(std::string mapKey, int maxPlayers, EGameMode gameMode, std::string sqlFilter, int elo,
                          int abTestTimeGroupId, Action<bool> resultCallback) override;

private:
    // Neither is owned, and both must be set before JoinOrCreateRoom, which throws otherwise.
    INetworkRoomJoiner<EGameMode>* _joiner = nullptr;
    INetworkRoomCreator<EGameMode>* _creator = nullptr;
};

} // namespace vexmoor
