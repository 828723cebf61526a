/*
 * Declares the event system that runs on the realtime client, which it holds by reference and
 * which must outlive it; the events to subscribe to are inherited from the interface.
 */
#pragma once

#include "engine/scene/Component.h"
#include "network/events/INetworkEventSystem.h"

namespace vexmoor
{

class RealtimeEventSystem final : public Component, public INetworkEventSystem
{
public:
    explicit RealtimeEventSystem(realtime::Client& client);

    bool LocalPlayerIsMaster() const override;
    bool IsMaster(int actorNumber) const override;
    const realtime::CustomTypes& Records() const override;
    // Sends whether or not this client is the master; only MasterRaiseEvent checks that.
    void RaiseEvent(ENetworkEvents eventId, NetworkValue content, ETargetGroup targetGroup) override;
    void MasterRaiseEvent(ENetworkEvents eventId, NetworkValue content, ETargetGroup targetGroup) override;
    /// Drops all subscribers but those of OnReciveEvent, who remove themselves.
    void Dispose() override;

private:
    // Hooked to the client's OnEvent by the constructor.
    void Receive(uint8_t code, const NetworkValue& content, int sender) const;

    realtime::Client& _client;
};

} // namespace vexmoor
