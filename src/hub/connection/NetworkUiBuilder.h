#pragma once

#include "engine/core/Event.h"
#include "hub/connection/INetworkUiBuilder.h"

namespace vexmoor
{

class IAds;
class IAutoConnector;
class INetworkConnector;
class INetworkDiconnectObserver;
class ISettingsServerController;
enum class EConfigProperty;
template <class T> class IConfigsProvider;
class IMainMenuController;

/// While a scene of menus is open it reconnects after every loss, and the main menu's battle button waits for the link.
/// Its callbacks go to app-wide services, which outlive the scene, so they are given up when it is left. The scene says
/// which window its menu comes back to.
class NetworkUiBuilder : public INetworkUiBuilder, public Tracked
{
public:
    void Build() final;
    void Dispose() final;

protected:
    NetworkUiBuilder(IConfigsProvider<EConfigProperty>& config, INetworkDiconnectObserver& disconnects,
                     INetworkConnector& connector, IAutoConnector& autoConnector, IAds& ads,
                     ISettingsServerController& serverSettings, IMainMenuController& menu)
        : _config(config), _disconnects(disconnects), _connector(connector), _autoConnector(autoConnector), _ads(ads),
          _serverSettings(serverSettings), _menu(menu)
    {
    }

    /// The menu comes back while the link is sought.
    virtual void OnConnecting() = 0;

private:
    void Reconnect();
    void OnDisconnect();
    void OnShowAd(bool showing);

    IConfigsProvider<EConfigProperty>& _config;
    INetworkDiconnectObserver& _disconnects;
    INetworkConnector& _connector;
    IAutoConnector& _autoConnector;
    IAds& _ads;
    ISettingsServerController& _serverSettings;
    IMainMenuController& _menu;
    float _backgroundTimeout = 0;
    bool _isReconnecting = false;
    bool _isDisposed = false;
};

} // namespace vexmoor
