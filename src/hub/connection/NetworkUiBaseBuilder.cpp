#include "hub/connection/NetworkUiBaseBuilder.h"

#include "contracts/hub/IBaseWindowFSM.h"
#include "frame/config/IConfigsProvider.h"
#include "hub/menu/MainMenu.h"
#include "hub/settings/SettingsServerController.h"
#include "network/connection/INetworkConnector.h"
#include "services/ads/IAds.h"

#include <limits>

namespace vexmoor
{

void NetworkUiBaseBuilder::Build()
{
    if (!_connector.JoinedInLobby())
        Reconnect();

    _backgroundTimeout = _config.GetFloatValue(EConfigProperty::DisconnectApplicationPauseTimeoutLobby);
    _disconnects.SetDisconnectBackgroundTimeout(_backgroundTimeout);

    _isReconnecting = false;
    _disconnects.SetDisconnectCallback({this, &NetworkUiBaseBuilder::OnDisconnect});
    _ads.SetOnShowAd({this, &NetworkUiBaseBuilder::OnShowAd});
    _serverSettings.InitializeRegions(PlayedRegions);
}

void NetworkUiBaseBuilder::Dispose()
{
    // The observer and the ads outlive the hub, which would otherwise go on answering them from its next scene.
    if (std::exchange(_isDisposed, true))
        return;
    _disconnects.SetDisconnectCallback(nullptr);
}

void NetworkUiBaseBuilder::Reconnect()
{
    _windows.Switch(EBaseWindowType::MainMenu);
    _menu.SetBattleButtonInteractable(false);
    _autoConnector.ConnectToBestServer(PlayedRegions, {this, [this] {
                                                           _menu.SetBattleButtonInteractable(true);
                                                           _isReconnecting = false;
                                                       }});
}

void NetworkUiBaseBuilder::OnDisconnect()
{
    if (_isDisposed || _isReconnecting)
        return;
    Reconnect();
    _isReconnecting = true;
}

void NetworkUiBaseBuilder::OnShowAd(bool showing)
{
    // The ads keep their listeners, so a disposed hub has to stay quiet by itself.
    if (_isDisposed)
        return;
    _disconnects.SetDisconnectBackgroundTimeout(showing ? std::numeric_limits<float>::max() : _backgroundTimeout);
}

} // namespace vexmoor
