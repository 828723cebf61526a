#include "hub/lobbywindows/LobbyBuilders.h"

#include "economy/bank/IShopBankController.h"
#include "economy/rank/IRankWindowController.h"
#include "economy/skinshop/IShopSkinsController.h"
#include "frame/audio/IAudioController.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/profile/SharedData.h"
#include "hub/lobbywindows/LobbyWindowsController.h"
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

void WindowControllerBuilderLobby::Build()
{
    _controller.AddWindow(MainMenu, _windows.MainMenu);
    _controller.AddWindow(RoomCreatorWindow, _windows.RoomCreator);
    _controller.AddWindow(RoomSelectorWindow, _windows.RoomSelector);
    _controller.AddWindow(ShopBank, _windows.ShopBank);
    _controller.AddWindow(ShopSkins, _windows.ShopSkins);
    _controller.AddWindow(General, _windows.TabBar);
    _controller.AddWindow(SelectMode, _windows.SelectMode);
    _controller.AddWindow(RankWindow, _windows.Rank);
    _controller.AddWindow(SettingsGeneral, _windows.SettingsGeneral);
    _controller.AddWindow(SettingsServer, _windows.SettingsServer);
    _controller.AddWindow(SettingsLanguage, _windows.SettingsLanguage);
    _controller.AddWindow(SettingsControlls, _windows.SettingsControls);
    _controller.AddWindow(SettingsViewFilter, _windows.SettingsViewFilter);
    _fsm.Initialize(MainMenu);
    _windows.TabBar.SelectWindow(MainMenu);
}

void WindowFSMBuilderLobby::Build()
{
    const auto route = [this](ISettingsWindow& page, ELobbyWindowType opened) {
        page.SubscribeWindowResult({this, [this, opened](ESettingsWindowResult result) {
                                        switch (result)
                                        {
                                        case ESettingsWindowResult::OnOpen:
                                            return _fsm.Advance(opened);
                                        case ESettingsWindowResult::OnClose:
                                            return _fsm.Advance(MainMenu);
                                        case ESettingsWindowResult::OnBack:
                                            return _fsm.Advance(SettingsGeneral);
                                        }
                                    }});
    };
    route(_windows.SettingsGeneral, SettingsGeneral);
    route(_windows.SettingsControls, SettingsControlls);
    route(_windows.SettingsLanguage, SettingsLanguage);
    route(_windows.SettingsServer, SettingsServer);
    route(_windows.SettingsViewFilter, SettingsViewFilter);

    _windows.ShopSkins.SubscribeWindowResult({this, [this](EShopSkinsWindowResult result) {
                                                  switch (result)
                                                  {
                                                  case EShopSkinsWindowResult::OnBank:
                                                      return _fsm.Advance(ShopBank);
                                                  case EShopSkinsWindowResult::OnSkins:
                                                      return _fsm.Advance(ShopSkins);
                                                  case EShopSkinsWindowResult::OnClose:
                                                      return _fsm.Advance(MainMenu);
                                                  }
                                              }});
    _windows.ShopBank.SubscribeWindowResult({this, [this](EShopBankWindowResult result) {
                                                 switch (result)
                                                 {
                                                 case EShopBankWindowResult::OnOpen:
                                                     return _fsm.Advance(ShopBank);
                                                 case EShopBankWindowResult::OnSkins:
                                                     return _fsm.Advance(ShopSkins);
                                                 case EShopBankWindowResult::OnClose:
                                                     return _fsm.Advance(MainMenu);
                                                 }
                                             }});
    _windows.Rank.SubscribeWindowResult({this, [this](ERankWindowResult result) {
                                             _fsm.Advance(result == ERankWindowResult::Open ? RankWindow : MainMenu);
                                         }});
}

void LobbyAudioControllerBuilder::Build()
{
    ApplyVolumes();
    _sharedData.OnChange += {this, &LobbyAudioControllerBuilder::ApplyVolumes};
    _audio.PlayMusic("LobbyMusic", MusicVolume, true);
}

void LobbyAudioControllerBuilder::Dispose()
{
    _sharedData.OnChange.RemoveAll(this);
}

void LobbyAudioControllerBuilder::ApplyVolumes()
{
    _audio.SetMusicVolume(_sharedData.MusicVolume);
    _audio.SetSoundsVolume(_sharedData.SoundVolume);
}

} // namespace vexmoor
