#pragma once

#include "engine/core/Event.h"
#include "hub/connection/INetworkUiBuilder.h"

namespace vexmoor
{

class IAds;
class IAutoConnector;
class IBaseWindowFSM;
class IMainMenuController;
class INetworkConnector;
class INetworkDiconnectObserver;
class ISettingsServerController;
enum class EConfigProperty;
template <class T> class IConfigsProvider;

/// While the hub is open it reconnects after every loss, and the battle button waits for the link. Its callbacks go
/// to app-wide services, so they are given up when the scene is left.
class NetworkUiBaseBuilder final : public INetworkUiBuilder, public Tracked
{
public:
    NetworkUiBaseBuilder(IConfigsProvider<EConfigProperty>& config, INetworkDiconnectObserver& disconnects,
                         INetworkConnector& connector, IAutoConnector& autoConnector, IAds& ads,
                         ISettingsServerController& serverSettings, IMainMenuController& menu, IBaseWindowFSM& windows)
        : _config(config), _disconnects(disconnects), _connector(connector), _autoConnector(autoConnector), _ads(ads),
          _serverSettings(serverSettings), _menu(menu), _windows(windows)
    {
    }

    void Build() override;
    void Dispose() override;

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
    IBaseWindowFSM& _windows;
    float _backgroundTimeout = 0;
    bool _isReconnecting = false;
    bool _isDisposed = false;
};

} // namespace vexmoor
