/*
 * Starts the game and then drives it frame by frame. Start prepares the engine, puts a
 * Bootstrapper on an object that survives scene loads and initializes it: the shared container
 * first, then the navigation that is resolved from it, then the login scene. Whenever the
 * navigation makes an installer through EntryFor, that installer becomes the current one, and
 * updates, pauses and quits are passed on to it.
 */
#include "app/startup/Bootstrapper.h"

#include "app/debug/DebugPanelsController.h"
#include "app/debug/TestDebugPanel.h"
#include "app/loading/LoadingInfrastructure.h"
#include "app/startup/SharedContainer.h"
#include "engine/core/Log.h"
#include "engine/outside/OutsideSystems.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "frame/access/EngineAPI.h"
#include "hub/start/IStartModeGameController.h"
#include "realtime/client/Client.h"

namespace vexmoor
{

namespace
{

/// Until the login scene has asked the display.
constexpr int StartFrameRate = 30;

} // namespace

Bootstrapper& Bootstrapper::Start(Engine& engine, realtime::ITransport& transport, const ApplicationOptions& options)
{
    const LogScope log(engine.Options().Log);
    // The outside systems and the realtime client have to be in the engine before Initialize,
    // which builds the shared container and its services on top of them.
    AddOutsideSystems(engine, options.Profile);
    engine.Add<realtime::Client>(transport, options.Server);

    GameObject& object = engine.CreateObject("Bootstrapper");
    object.KeepAcrossScenes();
    auto& bootstrapper = object.AddComponent<Bootstrapper>();
    bootstrapper.Initialize(options);
    return bootstrapper;
}

Container& Bootstrapper::ApplicationContainer() const
{
    return _sharedContainer->GetContainer();
}

// Needs an installer to have been made, so it cannot be called before the navigation has run an
// entry.
Container& Bootstrapper::SceneContainer() const
{
    return _currentInfrastructure->GetContainer();
}

void Bootstrapper::Initialize(const ApplicationOptions& options)
{
    Engine& engine = GetEngine();
    engine.SetTargetFrameRate(StartFrameRate);
    _startTarget = options.Start;
    _sharedContainer =
        &engine.Add<SharedContainer>(engine, engine.Add<EngineAPI>(Object()), options.IsDevelopmentBuild);

    // After the container, so that the first scene is already in the player's language.
    engine.Scenes().LoadNow(EnumName(ESceneType::Login));
    ConfigureNavigation(options.Scenes);
    if (options.IsDevelopmentBuild)
        BindDebug();
    // The login scene was opened directly above, before the navigation had its entries; going
    // through the navigation is what leads to an installer for it.
    _sceneNavigation->LoadScene(ESceneType::Login);
}

void Bootstrapper::ConfigureNavigation(const std::vector<SceneRow>& scenes)
{
    _sceneNavigation = &ApplicationContainer().Resolve<ISceneNavigation<ESceneType>>();
    // Set from a row made here, so the loading scene is there even when the given list lacks it.
    _sceneNavigation->SetLoadingScene(ESceneType::Loading,
                                      EntryFor(SceneRow::Of<LoadingInfrastructure>(ESceneType::Loading)));
    for (const SceneRow& row : scenes)
        _sceneNavigation->AddScene(row.Type, EntryFor(row));
}

Scene Bootstrapper::EntryFor(const SceneRow& row)
{
    // Copies the factory pointer instead of keeping the row, which may be a temporary, as it is
    // for the loading scene. Ownership of the installer goes to the caller; only a handle stays
    // here.
    return Scene([this, make = row.MakeInstaller] {
        auto installer = make(GetEngine(), *_sharedContainer);
        _currentInfrastructure = installer.get();
        return installer;
    });
}

void Bootstrapper::BindDebug()
{
    Container& container = ApplicationContainer();
    const std::vector<IDebugPanel*> panels{&container.Create<TestDebugPanel>()};
    _debugPanelsController = &container.Create<DebugPanelsController>(panels, std::vector<IDebugGizmo*>());
}

void Bootstrapper::OnUpdate(float deltaTime)
{
    if (_currentInfrastructure)
        _currentInfrastructure->CustomUpdate(deltaTime);
    _sceneNavigation->CustomUpdate(deltaTime);
    // Null unless BindDebug has run, which happens in development builds alone.
    if (_debugPanelsController)
        _debugPanelsController->Update(deltaTime);
    // Waits until the hub is the active scene, since the start controller is resolved from the
    // scene's container.
    if (_startTarget != EStartTarget::Hub && GetEngine().Scenes().ActiveName() == EnumName(ESceneType::Base))
        LeaveHubForStartTarget();
}

void Bootstrapper::LeaveHubForStartTarget()
{
    const auto startGame = [this](EGameMode mode) {
        SceneContainer().Resolve<IStartModeGameController>().StartGame(mode);
    };
    // Resets the target before acting on it, so the jump happens once and a later return to the
    // hub stays there.
    switch (std::exchange(_startTarget, EStartTarget::Hub))
    {
    case EStartTarget::Survival:
        return startGame(EGameMode::Survival);
    case EStartTarget::Deathmatch:
        return startGame(EGameMode::Deathmatch);
    case EStartTarget::Training:
        return startGame(EGameMode::Polygon);
    case EStartTarget::Lobby:
        // The lobby is a scene of its own and is loaded directly, while the other targets start a
        // game mode from the hub.
        return _sceneNavigation->LoadScene(ESceneType::Lobby);
    case EStartTarget::Hub:
        return;
    }
}

void Bootstrapper::OnPause(bool paused)
{
    // Shared services hear of it before the scene does; OnQuit keeps the same order.
    _sharedContainer->OnAppPause(paused);
    if (_currentInfrastructure)
        _currentInfrastructure->OnAppPause(paused);
}

void Bootstrapper::OnQuit()
{
    _sharedContainer->OnAppQuit();
    if (_currentInfrastructure)
        _currentInfrastructure->OnAppQuit();
}

} // namespace vexmoor
