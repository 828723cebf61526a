// The lobby, which only the developers' start reaches: its menu with the showcase, and each window behind its tabs
// and buttons.

#include "Tour.h"

#include "support/Fingers.h"

namespace vexmoor
{

// The stops share one client and build on each other: each starts from the windows the previous
// one left open, so their order matters. Stop swallows a failure, so one missed window can make
// later stops fail too.
void TourLobby(Tour& tour)
{
    GameClient& client = tour.AddClient({.Start = EStartTarget::Lobby});
    tour.Stop("lobby", [&] {
        tour.ReachScene(client, ESceneType::Lobby);
        tour.playground.RunSeconds(2);
        tour.Shoot(client, "lobby");
    });
    // Unlike Tour::Window, this leaves the window open after its picture. The next visit's taps
    // therefore begin by closing it where needed.
    const auto visit = [&](std::string_view name, std::vector<std::string> taps, const std::string& window) {
        tour.Stop(name, [&] {
            for (const std::string& tap : taps)
            {
                tour.TapWhenReady(client, tap, 2);
                tour.playground.RunFrames(10);
            }
            if (!client.Touch().IsShown(window))
                throw std::runtime_error(window + " is not shown");
            tour.Shoot(client, name);
        });
    };
    visit("lobby-rooms", {"TabRooms"}, "Rooms");
    visit("lobby-room-creator", {"Rooms/Create"}, "RoomCreator");
    // The room creator was opened from the rooms window, so both are closed, innermost first,
    // before the shop's tab is tapped.
    visit("lobby-skins-shop", {"RoomCreator/Close", "Rooms/Close", "TabShop"}, "ShopSkins");
    visit("lobby-bank", {"ShopSkins/OpenBank"}, "ShopBank");
    visit("lobby-select-mode", {"TabMenu", "MainMenu/Battle"}, "SelectMode");
    visit("lobby-settings", {"SelectMode/Close", "SettingsButton"}, "SettingsGeneral");
    tour.Window(client, "lobby-settings-language", "OpenLanguage", "SettingsLanguage", "SettingsLanguage/Back");
    tour.Window(client, "lobby-settings-region", "OpenServer", "SettingsServer", "SettingsServer/Back");
}

} // namespace vexmoor
