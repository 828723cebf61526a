#pragma once

#include "engine/core/Event.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"
#include "network/properties/INetworkProperties.h"

namespace vexmoor
{

/// The subscriptions, which work alike for the room and for a player.
class RealtimeProperties : public Component, public INetworkProperties
{
public:
    bool LocalPlayerIsMaster() const override;
    void SubscribeChangeProperty(std::string_view propName, Action<> onChange) override;
    void UnSubscribeChangeProperty(std::string_view propName, Action<> onChange) override;
    void Dispose() override { _subscribers.clear(); }

protected:
    realtime::Client& Client() const;
    void NotifyChanged(const std::vector<std::string>& keys) const;

private:
    StringMap<Event<>> _subscribers;
};

class RealtimeRoomProperties final : public RealtimeProperties
{
public:
    void SetProperty(std::string_view propName, NetworkValue value) override;
    const NetworkValue& GetProperty(std::string_view propName) const override;
    void ClearProperties() override;

private:
    void OnCreated() override;
};

/// The properties of the player who owns this networked object. Only that player's client can write them.
class RealtimePlayerProperties final : public RealtimeProperties
{
public:
    void SetProperty(std::string_view propName, NetworkValue value) override;
    const NetworkValue& GetProperty(std::string_view propName) const override;
    /// Clears the local player's.
    void ClearProperties() override;

private:
    void OnCreated() override;

    int _owner = 0;
};

} // namespace vexmoor
