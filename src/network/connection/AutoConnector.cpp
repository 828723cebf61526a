/*
 * Drives the connector step by step to the lobby, each step starting the next from its success
 * callback. ConnectToBestServer only stores the request; CustomUpdate starts the attempt on the
 * next frame. Any failure sets the same flag again, so the whole chain restarts from the name
 * server, with no limit on attempts.
 */
#include "network/connection/AutoConnector.h"

#include "frame/profile/SharedData.h"
#include "services/analytics/IAnalyticsEvents.h"

namespace vexmoor
{

namespace
{

constexpr std::string_view ConfigPath = "Jsons/RealtimeConfig";
constexpr const char* LobbyName = "lobby";
constexpr float RegionListTimeOut = 3;

} // namespace

AutoConnector::AutoConnector(INetworkConnector& connector, INetworkPingProvider<RegionCode>& pingProvider,
                             SharedData& sharedData, IAnalyticsEvents& analyticsEvents)
    : _connector(connector), _pingProvider(pingProvider), _sharedData(sharedData), _analyticsEvents(analyticsEvents)
{
}

void AutoConnector::ConnectToBestServer(std::span<const RegionCode> regions, Action<> onComplete)
{
    _connector.Configure(ConfigPath);
    // Copied, because the pings are asked for frames later, when the caller's list may be gone.
    _regions.assign(regions.begin(), regions.end());
    _onComplete = std::move(onComplete);
    _tryConnect = true;
}

void AutoConnector::CustomUpdate(float /*deltaTime*/)
{
    // The flag is cleared before the call, so that a failure reported during it still leads to
    // another attempt.
    if (std::exchange(_tryConnect, false))
        _connector.ConnectToNameServer({this, &AutoConnector::ChooseRegion}, {this, &AutoConnector::TryAgain});
}

void AutoConnector::ChooseRegion()
{
    if (_sharedData.PreferredRegion == RegionCode::none)
        _pingProvider.GetPings(_regions, {this, &AutoConnector::TakeNearestRegion}, RegionListTimeOut);
    else
        ConnectToPreferredRegion();
}

void AutoConnector::TakeNearestRegion(const INetworkPingProvider<RegionCode>::Pings& pings)
{
    // No value means that the region list did not come in time, while an empty list means that no
    // region answered; the latter falls back to eu.
    if (!pings)
    {
        TryAgain();
        return;
    }
    const RegionCode nearest = pings->empty() ? RegionCode::eu : pings->front().first;
    // Saved before connecting, so a retry or a later start skips the pings and goes straight to
    // this region.
    _sharedData.PreferredRegion = nearest;
    _sharedData.Save();
    _analyticsEvents.SendEventPreferredRegion(nearest);
    ConnectToPreferredRegion();
}

void AutoConnector::ConnectToPreferredRegion()
{
    _connector.ConnectToGameServer(_sharedData.PreferredRegion, {this, &AutoConnector::JoinLobby},
                                   {this, &AutoConnector::TryAgain});
}

void AutoConnector::JoinLobby()
{
    _connector.SetNickname(_sharedData.PlayerNickname);
    // The callback is passed as a copy and kept, since a failed join needs it again on the next
    // attempt.
    _connector.ConnectAndJoinLobby(LobbyName, _onComplete, {this, &AutoConnector::TryAgain});
}

} // namespace vexmoor
