#include "battle/exit/BattleExitBuilders.h"
#include "engine/core/Log.h"
#include "frame/config/IConfigsProvider.h"
#include "network/connection/INetworkConnector.h"
#include "network/properties/INetworkProperties.h"
#include "network/rooms/NetworkProperties.h"
#include "services/ads/IAds.h"

#include <limits>

namespace vexmoor
{

namespace
{

constexpr float Never = std::numeric_limits<float>::max();

} // namespace

void GameNetworkRulesBuilder::Build()
{
    const auto& config = Get<IConfigsProvider<EConfigProperty>>();
    const int maxPingForOnlinePlay = config.GetIntegerValue(EConfigProperty::MaxPingForOnlinePlay);
    _pauseTimeout = static_cast<float>(config.GetIntegerValue(EConfigProperty::DisconnectApplicationPauseTimeoutGame));
    auto& observer = Get<INetworkDiconnectObserver>();

    // A slow client plays on, alone with the bots: nobody else joins, and it is never thrown out.
    if (maxPingForOnlinePlay < Get<INetworkPingProvider<RegionCode>>().GetPing())
    {
        Log::Error("High ping! The game is in a closed room. Disable by ping - disabled.");
        observer.SetDisconnectByPingEnable(false);
        observer.SetDisconnectBackgroundTimeout(Never);
        Get<INetworkProperties>().SetProperty(NetworkProperties::Room::RoomIsClosed, "TRUE");
        return;
    }
    observer.SetDisconnectBackgroundTimeout(_pauseTimeout);
    observer.SetDisconnectByPingEnable(config.GetBooleanValue(EConfigProperty::DisconnectByPingEnable));
    observer.SetMaxPingForDisconnect(config.GetIntegerValue(EConfigProperty::DisconnectMaxPing),
                                     config.GetFloatValue(EConfigProperty::DisconnectMaxPingTimeOut));
    Get<IAds>().SetOnShowAd({this, &GameNetworkRulesBuilder::OnShowAd});
}

void GameNetworkRulesBuilder::OnShowAd(bool isShowing)
{
    // An ad sends the game to the background, and must not cost the player the battle.
    Get<INetworkDiconnectObserver>().SetDisconnectBackgroundTimeout(isShowing ? Never : _pauseTimeout);
}

} // namespace vexmoor
