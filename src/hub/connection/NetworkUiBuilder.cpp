/*
 * Keeps a menu scene connected: Build hooks into disconnects and ads, and a loss leads through
 * OnDisconnect to Reconnect, which locks the battle button until the connector calls back. Two
 * flags decide whether a later callback is still acted on.
 */
#include "hub/connection/NetworkUiBuilder.h"

#include "frame/config/IConfigsProvider.h"
#include "hub/menu/MainMenu.h"
#include "hub/settings/SettingsServerController.h"
#include "network/connection/INetworkConnector.h"
#include "services/ads/IAds.h"

#include <limits>

namespace vexmoor
{

void NetworkUiBuilder::Build()
{
    if (!_connector.JoinedInLobby())
        Reconnect();

    _backgroundTimeout = _config.GetFloatValue(EConfigProperty::DisconnectApplicationPauseTimeoutLobby);
    _disconnects.SetDisconnectBackgroundTimeout(_backgroundTimeout);

    _isReconnecting = false;
    _disconnects.SetDisconnectCallback({this, &NetworkUiBuilder::OnDisconnect});
    _ads.SetOnShowAd({this, &NetworkUiBuilder::OnShowAd});
    _serverSettings.InitializeRegions(PlayedRegions);
}

void NetworkUiBuilder::Dispose()
{
    if (std::exchange(_isDisposed, true))
        return;
    _disconnects.SetDisconnectCallback(nullptr);
}

void NetworkUiBuilder::Reconnect()
{
    OnConnecting();
    _menu.SetBattleButtonInteractable(false);
    // The flag is cleared here so that the next loss can start a new search.
    _autoConnector.ConnectToBestServer(PlayedRegions, {this, [this] {
                                                           _menu.SetBattleButtonInteractable(true);
                                                           _isReconnecting = false;
                                                       }});
}

void NetworkUiBuilder::OnDisconnect()
{
    // A loss reported while a search is running must not start a second one.
    if (_isDisposed || _isReconnecting)
        return;
    Reconnect();
    _isReconnecting = true;
}

void NetworkUiBuilder::OnShowAd(bool showing)
{
    // The ads keep their listeners until the scene is freed, so a disposed scene has to stay quiet by itself.
    if (_isDisposed)
        return;
    // With float's maximum as the timeout, an ad of any length stays below it; closing the ad
    // restores the configured value.
    _disconnects.SetDisconnectBackgroundTimeout(showing ? std::numeric_limits<float>::max() : _backgroundTimeout);
}

} // namespace vexmoor
