#pragma once

#include "network/connection/INetworkConnector.h"

namespace vexmoor
{

class IAnalyticsEvents;
class SharedData;

/// Name server, then the saved region or else the nearest, then the lobby. Its scene updates it every frame.
class AutoConnector final : public IAutoConnector, public Tracked
{
public:
    AutoConnector(INetworkConnector& connector, INetworkPingProvider<RegionCode>& pingProvider, SharedData& sharedData,
                  IAnalyticsEvents& analyticsEvents);

    void ConnectToBestServer(std::span<const RegionCode> regions, Action<> onComplete) override;
    void CustomUpdate(float deltaTime) override;

private:
    void ChooseRegion();
    void TakeNearestRegion(const INetworkPingProvider<RegionCode>::Pings& pings);
    void ConnectToPreferredRegion();
    void JoinLobby();
    void TryAgain() { _tryConnect = true; }

    INetworkConnector& _connector;
    INetworkPingProvider<RegionCode>& _pingProvider;
    SharedData& _sharedData;
    IAnalyticsEvents& _analyticsEvents;
    std::vector<RegionCode> _regions;
    Action<> _onComplete;
    bool _tryConnect = false;
};

} // namespace vexmoor
