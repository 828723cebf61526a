/*
 * Switches the windows to the main menu whenever a reconnect starts.
 */
#include "hub/connection/NetworkUiBaseBuilder.h"

#include "contracts/hub/IBaseWindowFSM.h"

namespace vexmoor
{

void NetworkUiBaseBuilder::OnConnecting()
{
    _windows.Switch(EBaseWindowType::MainMenu);
}

} // namespace vexmoor
