/*
 * Connects the main menu's battle and bank buttons to the lobby's window changes.
 */
#include "hub/lobbywindows/LobbyMainMenuBuilder.h"

#include "frame/config/GameModeProvider.h"
#include "hub/start/IStartModeGameController.h"

namespace vexmoor
{

void MainMenuControllerBuilder::Build()
{
    _menu.SubscribeButtons(EMainMenuButton::StartGame, {this, [this] { StartGame(); }});
    _menu.SubscribeButtons(EMainMenuButton::Bank, {this, [this] { _windows.Advance(ELobbyWindowType::ShopBank); }});
}

void MainMenuControllerBuilder::StartGame()
{
    // With no mode on the selection window opens as well, so front() is never called on an empty
    // list.
    const auto enabled = _modes.GetAllEnableMode();
    if (enabled.size() == 1)
        _starter.StartGame(enabled.front());
    else
        _windows.Advance(ELobbyWindowType::SelectMode);
}

} // namespace vexmoor
