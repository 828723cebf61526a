#pragma once

// The lobby's set-up steps that join its windows: which window stands for which type, where each window's buttons
// lead, what a lost link does to the menu, and the music.

#include "battle/builders/SceneBuilders.h"
#include "battle/builders/WindowBuilders.h"
#include "contracts/hub/LobbyWindowTypes.h"
#include "frame/common/IDisposable.h"
#include "frame/windows/IWindow.h"
#include "hub/connection/NetworkUiBuilder.h"

namespace vexmoor
{

class IAds;
class IAudioController;
class IAutoConnector;
class ILobbyWindowsController;
class INetworkConnector;
class INetworkDiconnectObserver;
class IRankWindowController;
class IRoomCreatorController;
class IRoomSelectorController;
class ISelectModeController;
class ISettingsControlsController;
class ISettingsGeneralController;
class ISettingsLanguageController;
class ISettingsServerController;
class ISettingsViewFilterController;
class IShopBankController;
class IShopSkinsController;
class SharedData;
enum class EConfigProperty;
template <class T> class IConfigsProvider;

/// The windows that the lobby's machine opens, of the kinds this build has.
struct LobbyWindows
{
    IWindow& MainMenu;
    ILobbyWindowsController& TabBar;
    IRoomSelectorController& RoomSelector;
    IRoomCreatorController& RoomCreator;
    ISelectModeController& SelectMode;
    ISettingsGeneralController& SettingsGeneral;
    ISettingsServerController& SettingsServer;
    ISettingsLanguageController& SettingsLanguage;
    ISettingsControlsController& SettingsControls;
    ISettingsViewFilterController& SettingsViewFilter;
    IShopBankController& ShopBank;
    IShopSkinsController& ShopSkins;
    IRankWindowController& Rank;
};

class WindowControllerBuilderLobby final : public IWindowControllerBuilder
{
public:
    WindowControllerBuilderLobby(LobbyWindows windows, IWindowController<ELobbyWindowType>& controller,
                                 IWindowFSM<ELobbyWindowType>& fsm)
        : _windows(windows), _controller(controller), _fsm(fsm)
    {
    }

    void Build() override;

private:
    LobbyWindows _windows;
    IWindowController<ELobbyWindowType>& _controller;
    IWindowFSM<ELobbyWindowType>& _fsm;
};

class WindowFSMBuilderLobby final : public IWindowFSMBuilder, public Tracked
{
public:
    WindowFSMBuilderLobby(LobbyWindows windows, IWindowFSM<ELobbyWindowType>& fsm) : _windows(windows), _fsm(fsm) {}

    void Build() override;

private:
    LobbyWindows _windows;
    IWindowFSM<ELobbyWindowType>& _fsm;
};

/// The lobby's main menu comes back while the link is down.
class NetworkUiLobbyBuilder final : public NetworkUiBuilder
{
public:
    NetworkUiLobbyBuilder(IConfigsProvider<EConfigProperty>& config, INetworkDiconnectObserver& disconnects,
                          INetworkConnector& connector, IAutoConnector& autoConnector, IAds& ads,
                          ISettingsServerController& serverSettings, IWindowFSM<ELobbyWindowType>& windows)
        : NetworkUiBuilder(config, disconnects, connector, autoConnector, ads, serverSettings), _windows(windows)
    {
    }

private:
    void OnConnecting() override { _windows.Advance(ELobbyWindowType::MainMenu); }

    IWindowFSM<ELobbyWindowType>& _windows;
};

class LobbyAudioControllerBuilder final : public IAudioControllerBuilder, public Tracked
{
public:
    static constexpr float MusicVolume = 0.5f;

    LobbyAudioControllerBuilder(IAudioController& audio, SharedData& sharedData)
        : _audio(audio), _sharedData(sharedData)
    {
    }

    void Build() override;
    void Dispose() override;

private:
    void ApplyVolumes();

    IAudioController& _audio;
    SharedData& _sharedData;
};

} // namespace vexmoor
