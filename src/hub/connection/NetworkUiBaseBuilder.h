#pragma once

#include "hub/connection/NetworkUiBuilder.h"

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

/// The hub's main menu while the link is down: the battle button waits for it.
class NetworkUiBaseBuilder final : public NetworkUiBuilder
{
public:
    NetworkUiBaseBuilder(IConfigsProvider<EConfigProperty>& config, INetworkDiconnectObserver& disconnects,
                         INetworkConnector& connector, IAutoConnector& autoConnector, IAds& ads,
                         ISettingsServerController& serverSettings, IMainMenuController& menu, IBaseWindowFSM& windows)
        : NetworkUiBuilder(config, disconnects, connector, autoConnector, ads, serverSettings), _menu(menu),
          _windows(windows)
    {
    }

private:
    void OnConnecting() override;
    void OnConnected() override;

    IMainMenuController& _menu;
    IBaseWindowFSM& _windows;
};

} // namespace vexmoor
