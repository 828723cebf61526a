/*
 * Plugs the choice of window into NetworkUiBuilder, which handles the link itself and calls
 * OnConnecting at the start of each attempt to connect.
 */
#pragma once

#include "hub/connection/NetworkUiBuilder.h"

namespace vexmoor
{

class IBaseWindowFSM;

/// The hub's main menu comes back while the link is down.
class NetworkUiBaseBuilder final : public NetworkUiBuilder
{
public:
    NetworkUiBaseBuilder(IConfigsProvider<EConfigProperty>& config, INetworkDiconnectObserver& disconnects,
                         INetworkConnector& connector, IAutoConnector& autoConnector, IAds& ads,
                         ISettingsServerController& serverSettings, IMainMenuController& menu, IBaseWindowFSM& windows)
        : NetworkUiBuilder(config, disconnects, connector, autoConnector, ads, serverSettings, menu), _windows(windows)
    {
    }

private:
    void OnConnecting() override;

    // Held by reference, so the window switcher has to outlive this builder.
    IBaseWindowFSM& _windows;
};

} // namespace vexmoor
