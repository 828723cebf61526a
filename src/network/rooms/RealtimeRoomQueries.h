#pragma once

#include "engine/scene/Component.h"
#include "network/rooms/INetworkRooms.h"
#include "network/setup/NetworkValue.h"

namespace vexmoor
{

class RealtimeRoomDataProvider final : public INetworkRoomDataProvider<EGameMode>
{
public:
    explicit RealtimeRoomDataProvider(realtime::Client& client) : _client(client) {}

    std::string GetMapKey() const override;
    std::string GetRoomName() const override;
    EGameMode GetGameMode() const override;

private:
    std::string GetText(std::string_view key) const;

    realtime::Client& _client;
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
