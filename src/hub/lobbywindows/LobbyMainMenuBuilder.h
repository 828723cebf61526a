#pragma once

#include "contracts/hub/LobbyWindowTypes.h"
#include "frame/windows/IWindow.h"
#include "hub/menu/MainMenu.h"

namespace vexmoor
{

class IGameModeProvider;
class IStartModeGameController;

/// In the lobby the battle button starts the only mode that is on, or lets the player pick one when there are more.
class MainMenuControllerBuilder final : public IMainMenuControllerBuilder, public Tracked
{
public:
    MainMenuControllerBuilder(IMainMenuController& menu, IWindowFSM<ELobbyWindowType>& windows,
                              IGameModeProvider& modes, IStartModeGameController& starter)
        : _menu(menu), _windows(windows), _modes(modes), _starter(starter)
    {
    }

    void Build() override;

private:
    void StartGame();

    IMainMenuController& _menu;
    IWindowFSM<ELobbyWindowType>& _windows;
    IGameModeProvider& _modes;
    IStartModeGameController& _starter;
};

} // namespace vexmoor
