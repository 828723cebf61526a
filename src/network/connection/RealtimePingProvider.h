/*
 * Declares the component that tells the client's current ping and measures regions in routines on
 * its own object.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "network/connection/INetworkConnector.h"
#include "network/setup/NetworkValue.h"

namespace vexmoor
{

class RealtimePingProvider final : public Component, public INetworkPingProvider<RegionCode>
{
public:
    explicit RealtimePingProvider(realtime::Client& client) : _client(client) {}

    // The regions are copied before this returns, so the span need not outlive the call.
    void GetPings(std::span<const RegionCode> regions, Action<const Pings&> getPingCallbacks, float timeOut) override;
    int GetPing() const override;
    void Dispose() override;

private:
    Routine Measure(std::vector<RegionCode> regions, Action<const Pings&> report, float timeOut);

    realtime::Client& _client;
    // Holds finished measurements too, until the next GetPings clears them out.
    std::vector<RoutineHandle> _measurements;
};

} // namespace vexmoor
