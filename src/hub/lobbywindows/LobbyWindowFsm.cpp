/*
 * Holds the table of allowed moves between lobby windows and turns each move into closing
 * everything and showing the windows that belong together. The constructor registers one callback
 * for each pair in the table. Advance hands a request to the state machine, whose callback runs
 * Enter, and then tells the listeners of OnChangeWindow.
 */
#include "hub/lobbywindows/LobbyWindowFsm.h"

namespace vexmoor
{

namespace
{

using enum ELobbyWindowType;

struct Transitions
{
    ELobbyWindowType From;
    std::initializer_list<ELobbyWindowType> To;
};

// A pair missing here has no transition registered: SettingsViewFilter, for example, can be
// entered from SettingsGeneral alone.
const Transitions AllowedTransitions[] = {
    {MainMenu,
     {ShopBank, SettingsGeneral, RoomSelectorWindow, SettingsServer, SettingsLanguage, ShopSkins, SelectMode,
      RankWindow}},
    {ShopBank, {MainMenu, ShopSkins, SelectMode, SettingsGeneral}},
    {ShopSkins, {MainMenu, ShopBank, SelectMode, SettingsGeneral}},
    {SettingsGeneral,
     {SettingsLanguage, SettingsServer, SettingsControlls, MainMenu, ShopBank, ShopSkins, SettingsViewFilter}},
    {SettingsLanguage, {SettingsGeneral, MainMenu, ShopBank}},
    {SettingsServer, {SettingsGeneral, MainMenu, ShopBank}},
    {SettingsControlls, {SettingsGeneral, MainMenu, ShopBank}},
    {SettingsViewFilter, {MainMenu, SettingsGeneral}},
    {RoomSelectorWindow, {MainMenu, RoomCreatorWindow}},
    {RoomCreatorWindow, {RoomSelectorWindow}},
    {SelectMode, {MainMenu}},
    {RankWindow, {MainMenu}},
};

/// What stays up beside a window that is entered.
std::vector<ELobbyWindowType> WindowsShownWith(ELobbyWindowType entered)
{
    switch (entered)
    {
    case MainMenu:
        return {MainMenu, General};
    case ShopBank:
    case ShopSkins:
        return {General, entered};
    case SelectMode:
        return {MainMenu, SelectMode};
    default:
        return {entered};
    }
}

} // namespace

LobbyWindowFsm::LobbyWindowFsm(IWindowController<ELobbyWindowType>& windows) : _windows(windows)
{
    for (const auto& [from, targets] : AllowedTransitions)
        for (const ELobbyWindowType to : targets)
            _fsm.AddTransition(from, to, {this, [this, to] { Enter(to); }});
}

void LobbyWindowFsm::Advance(ELobbyWindowType windowType)
{
    _fsm.Advance(windowType);
    OnChangeWindow(windowType);
}

void LobbyWindowFsm::Enter(ELobbyWindowType windowType)
{
    // Closing comes first because the new set may hold a window that is already up: going from
    // MainMenu to SelectMode closes MainMenu and shows it again beneath the selection.
    _windows.CloseAllWindows();
    for (const ELobbyWindowType shown : WindowsShownWith(windowType))
        _windows.ShowWindow(shown);
}

} // namespace vexmoor
