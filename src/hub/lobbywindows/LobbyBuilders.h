#pragma once

// The lobby's set-up steps that join its windows: which window stands for which type, where each window's buttons
// lead, what a lost link does to the menu, and the music.

#include "battle/builders/SceneBuilders.h"
#include "battle/builders/WindowBuilders.h"
#include "contracts/hub/LobbyWindowTypes.h"
#include "frame/common/IDisposable.h"
#include "frame/windows/IWindow.h"
#include "hub/connection/INetworkUiBuilder.h"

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

/// While the lobby is open it reconnects after every loss. The observer and the ads outlive the scene, so their
/// callbacks are given up when it is left.
class NetworkUiLobbyBuilder final : public INetworkUiBuilder, public Tracked
{
public:
    NetworkUiLobbyBuilder(IConfigsProvider<EConfigProperty>& config, INetworkDiconnectObserver& disconnects,
                          INetworkConnector& connector, IAutoConnector& autoConnector, IAds& ads,
                          ISettingsServerController& serverSettings, IWindowFSM<ELobbyWindowType>& windows)
        : _config(config), _disconnects(disconnects), _connector(connector), _autoConnector(autoConnector), _ads(ads),
          _serverSettings(serverSettings), _windows(windows)
    {
    }

    void Build() override;
    void Dispose() override;

private:
    void Reconnect();
    void OnDisconnect();
    void OnShowAd(bool showing);

    IConfigsProvider<EConfigProperty>& _config;
    INetworkDiconnectObserver& _disconnects;
    INetworkConnector& _connector;
    IAutoConnector& _autoConnector;
    IAds& _ads;
    ISettingsServerController& _serverSettings;
    IWindowFSM<ELobbyWindowType>& _windows;
    float _backgroundTimeout = 0;
    bool _isReconnecting = false;
    bool _isDisposed = false;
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
