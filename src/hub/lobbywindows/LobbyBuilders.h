#pragma once

// The lobby's set-up steps that join its windows: which window stands for which type, where each window's buttons
// lead, what a lost link does to the menu, and the music.

#include "battle/builders/SceneBuilders.h"
#include "battle/builders/WindowBuilders.h"
#include "contracts/hub/LobbyWindowTypes.h"
#include "frame/common/IDisposable.h"
#include "frame/container/SceneService.h"
#include "frame/windows/IWindow.h"
#include "hub/connection/NetworkUiBuilder.h"

namespace vexmoor
{

class IAds;
class IAudioController;
class IAutoConnector;
class INetworkConnector;
class INetworkDiconnectObserver;
class IMainMenuController;
class ISettingsServerController;
class SharedData;
enum class EConfigProperty;
template <class T> class IConfigsProvider;

/// Tells the lobby's window controller which window stands for which type, and opens the main menu.
class WindowControllerBuilderLobby final : public IWindowControllerBuilder, public SceneService
{
public:
    using SceneService::SceneService;

    void Build() override;
};

/// Leads each settings page, shop and the rank window to the window that its buttons ask for.
class WindowFSMBuilderLobby final : public IWindowFSMBuilder, public SceneService
{
public:
    using SceneService::SceneService;

    void Build() override;

private:
    void Advance(ELobbyWindowType window);
};

/// The lobby's main menu comes back while the link is down.
class NetworkUiLobbyBuilder final : public NetworkUiBuilder
{
public:
    NetworkUiLobbyBuilder(IConfigsProvider<EConfigProperty>& config, INetworkDiconnectObserver& disconnects,
                          INetworkConnector& connector, IAutoConnector& autoConnector, IAds& ads,
                          ISettingsServerController& serverSettings, IMainMenuController& menu,
                          IWindowFSM<ELobbyWindowType>& windows)
        : NetworkUiBuilder(config, disconnects, connector, autoConnector, ads, serverSettings, menu), _windows(windows)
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
