/*
 * Wires the lobby together when its scene is built. One builder registers the window controllers
 * under their types and opens the main menu, another turns the results reported by settings pages,
 * shops and the rank window into moves of the window state machine, and a third keeps music and
 * sound volumes in step with the shared data. The pages only report a result; the mapping here
 * decides which window comes next.
 */
#include "hub/lobbywindows/LobbyBuilders.h"

#include "economy/bank/IShopBankController.h"
#include "economy/rank/IRankWindowController.h"
#include "economy/skinshop/IShopSkinsController.h"
#include "frame/audio/IAudioController.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/profile/SharedData.h"
#include "hub/lobbywindows/LobbyWindowsController.h"
#include "hub/menu/MainMenu.h"
#include "hub/rooms/RoomCreatorController.h"
#include "hub/rooms/RoomSelectorController.h"
#include "hub/selectmode/SelectMode.h"
#include "hub/settings/SettingsControlsController.h"
#include "hub/settings/SettingsGeneralController.h"
#include "hub/settings/SettingsLanguageController.h"
#include "hub/settings/SettingsServerController.h"
#include "hub/settings/SettingsViewFilterController.h"
#include "network/connection/INetworkConnector.h"
#include "services/ads/IAds.h"

#include <limits>

namespace vexmoor
{

using enum ELobbyWindowType;

// All the windows are registered before the state machine is started at MainMenu, so the targets
// are in place when the first switch happens.
void WindowControllerBuilderLobby::Build()
{
    auto& controller = Get<IWindowController<ELobbyWindowType>>();
    auto& tabBar = Get<ILobbyWindowsController>();
    controller.AddWindow(MainMenu, Get<IMainMenuController>());
    controller.AddWindow(RoomCreatorWindow, Get<IRoomCreatorController>());
    controller.AddWindow(RoomSelectorWindow, Get<IRoomSelectorController>());
    controller.AddWindow(ShopBank, Get<IShopBankController>());
    controller.AddWindow(ShopSkins, Get<IShopSkinsController>());
    // The tab bar itself is registered as the General window; the same object is told at the end
    // to select MainMenu.
    controller.AddWindow(General, tabBar);
    controller.AddWindow(SelectMode, Get<ISelectModeController>());
    controller.AddWindow(RankWindow, Get<IRankWindowController>());
    controller.AddWindow(SettingsGeneral, Get<ISettingsGeneralController>());
    controller.AddWindow(SettingsServer, Get<ISettingsServerController>());
    controller.AddWindow(SettingsLanguage, Get<ISettingsLanguageController>());
    controller.AddWindow(SettingsControlls, Get<ISettingsControlsController>());
    controller.AddWindow(SettingsViewFilter, Get<ISettingsViewFilterController>());
    Get<IWindowFSM<ELobbyWindowType>>().Initialize(MainMenu);
    tabBar.SelectWindow(MainMenu);
}

void WindowFSMBuilderLobby::Build()
{
    // Gives a settings page its three exits. The page's own window type is captured by value,
    // because the callback runs after this helper has returned. For the language page OnOpen leads
    // to SettingsLanguage, OnBack to SettingsGeneral and OnClose to MainMenu.
    const auto route = [this](ISettingsWindow& page, ELobbyWindowType opened) {
        page.SubscribeWindowResult({this, [this, opened](ESettingsWindowResult result) {
                                        switch (result)
                                        {
                                        case ESettingsWindowResult::OnOpen:
                                            return Advance(opened);
                                        case ESettingsWindowResult::OnClose:
                                            return Advance(MainMenu);
                                        case ESettingsWindowResult::OnBack:
                                            return Advance(SettingsGeneral);
                                        }
                                    }});
    };
    // The general page is also where OnBack leads, so for this page OnOpen and OnBack end at the
    // same window.
    route(Get<ISettingsGeneralController>(), SettingsGeneral);
    route(Get<ISettingsControlsController>(), SettingsControlls);
    route(Get<ISettingsLanguageController>(), SettingsLanguage);
    route(Get<ISettingsServerController>(), SettingsServer);
    route(Get<ISettingsViewFilterController>(), SettingsViewFilter);

    // The two shops lead into each other: OnBank here goes to ShopBank, and OnSkins from the bank
    // comes back to ShopSkins.
    Get<IShopSkinsController>().SubscribeWindowResult({this, [this](EShopSkinsWindowResult result) {
                                                           switch (result)
                                                           {
                                                           case EShopSkinsWindowResult::OnBank:
                                                               return Advance(ShopBank);
                                                           case EShopSkinsWindowResult::OnSkins:
                                                               return Advance(ShopSkins);
                                                           case EShopSkinsWindowResult::OnClose:
                                                               return Advance(MainMenu);
                                                           }
                                                       }});
    Get<IShopBankController>().SubscribeWindowResult({this, [this](EShopBankWindowResult result) {
                                                          switch (result)
                                                          {
                                                          case EShopBankWindowResult::OnOpen:
                                                              return Advance(ShopBank);
                                                          case EShopBankWindowResult::OnSkins:
                                                              return Advance(ShopSkins);
                                                          case EShopBankWindowResult::OnClose:
                                                              return Advance(MainMenu);
                                                          }
                                                      }});
    // Open leads to the rank window, and every other result falls back to the main menu.
    Get<IRankWindowController>().SubscribeWindowResult(
        {this,
         [this](ERankWindowResult result) { Advance(result == ERankWindowResult::Open ? RankWindow : MainMenu); }});
}

void WindowFSMBuilderLobby::Advance(ELobbyWindowType window)
{
    // Looked up at each move rather than kept, so subscribing the callbacks doesn't need the state
    // machine yet.
    Get<IWindowFSM<ELobbyWindowType>>().Advance(window);
}

void LobbyAudioControllerBuilder::Build()
{
    // Set once directly, as the subscription on the next line covers only later changes.
    ApplyVolumes();
    _sharedData.OnChange += {this, &LobbyAudioControllerBuilder::ApplyVolumes};
    _audio.PlayMusic("LobbyMusic", MusicVolume, true);
}

void LobbyAudioControllerBuilder::Dispose()
{
    // Ends the subscription made in Build, so that changes after the scene is left no longer reach
    // this object.
    _sharedData.OnChange.RemoveAll(this);
}

// Sets both volumes without asking which value changed, so it serves as the first setup and as the
// change listener.
void LobbyAudioControllerBuilder::ApplyVolumes()
{
    _audio.SetMusicVolume(_sharedData.MusicVolume);
    _audio.SetSoundsVolume(_sharedData.SoundVolume);
}

} // namespace vexmoor
