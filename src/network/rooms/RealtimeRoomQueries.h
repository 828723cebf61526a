#pragma once

#include "engine/scene/Component.h"
#include "network/rooms/INetworkRooms.h"
#include "network/setup/NetworkValue.h"

namespace vexmoor
{

class RealtimeRoomDataProvider final : public INetworkRoomDataProvider<EGameMode>, public Tracked
{
public:
    explicit RealtimeRoomDataProvider(realtime::Client& client);

    std::string GetMapKey() const override;
    std::string GetRoomName() const override;
    /// The mode that the room had when this client joined it: any member may write the room's properties, but a
    /// room's mode never changes, and a later write must not reshape the battle around it.
    EGameMode GetGameMode() const override;

private:
    std::string GetText(std::string_view key) const;

    realtime::Client& _client;
    NetworkValue _modeAtJoin;
};

class RealtimeRoomsProvider final : public Component, public INetworkRoomsProvider
{
public:
    explicit RealtimeRoomsProvider(realtime::Client& client) : _client(client) {}

    std::vector<INetworkRoomInfo> GetRooms() const override;

private:
    realtime::Client& _client;
};

} // namespace vexmoor
