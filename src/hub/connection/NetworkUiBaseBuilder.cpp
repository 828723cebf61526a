#include "hub/connection/NetworkUiBaseBuilder.h"

#include "contracts/hub/IBaseWindowFSM.h"
#include "hub/menu/MainMenu.h"

namespace vexmoor
{

void NetworkUiBaseBuilder::OnConnecting()
{
    _windows.Switch(EBaseWindowType::MainMenu);
    _menu.SetBattleButtonInteractable(false);
}

void NetworkUiBaseBuilder::OnConnected()
{
    _menu.SetBattleButtonInteractable(true);
}

} // namespace vexmoor
