#pragma once

#include <boost/describe/enum.hpp>

namespace vexmoor
{

/// The windows of the lobby. There is no 8; the search and award windows are not registered in the lobby.
enum class ELobbyWindowType
{
    MainMenu = 0,
    SearchGame = 1,
    RoomCreatorWindow = 2,
    RoomSelectorWindow = 3,
    ShopBank = 4,
    ShopSkins = 5,
    General = 6,
    SelectMode = 7,
    ItemAwardWindow = 9,
    RankWindow = 10,
    SettingsGeneral = 11,
    SettingsServer = 12,
    SettingsLanguage = 13,
    SettingsControlls = 14,
    SettingsViewFilter = 15,
};
BOOST_DESCRIBE_ENUM(ELobbyWindowType, MainMenu, SearchGame, RoomCreatorWindow, RoomSelectorWindow, ShopBank, ShopSkins,
                    General, SelectMode, ItemAwardWindow, RankWindow, SettingsGeneral, SettingsServer, SettingsLanguage,
                    SettingsControlls, SettingsViewFilter)

/// Whether the lobby waits for a room: while it does, nothing that starts another may be pressed.
enum class ELobbyState
{
    Normal = 0,
    Blocked = 1,
};
BOOST_DESCRIBE_ENUM(ELobbyState, Normal, Blocked)

} // namespace vexmoor
