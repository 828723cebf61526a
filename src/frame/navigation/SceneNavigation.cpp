#include "frame/navigation/SceneNavigation.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "frame/access/IEngineAPI.h"

namespace vexmoor
{

namespace
{

/// Long enough for the loading screen to be drawn before the work starts.
constexpr float LoadDelay = 0.1f;
/// Where the engine holds a load until it may be shown.
constexpr float HeldProgress = 0.9f;

} // namespace

SceneNavigation::SceneNavigation(Engine& engine, IEngineAPI& engineApi)
    : _engine(engine), _engineScenes(engine.Scenes()), _engineApi(engineApi)
{
    engine.Get<Graphics>().OnShown += {this, &SceneNavigation::OnFrameShown};
}

void SceneNavigation::AddScene(ESceneType sceneType, Scene scene)
{
    if (!_scenes.try_emplace(sceneType, std::move(scene)).second)
        throw std::logic_error(fmt::format("Error. Scene, for sceneType: {} - exist", sceneType));
    Log::Info("SceneNavigation: added scene - {}", sceneType);
}

void SceneNavigation::SetLoadingScene(ESceneType sceneType, Scene scene)
{
    _loadingSceneName = sceneType;
    _loadingScene = std::move(scene);
}

void SceneNavigation::LoadScene(ESceneType sceneType)
{
    Scene& scene = EntryOf(sceneType);
    if (_engineScenes.ActiveName() == EnumName(sceneType))
    {
        if (!_currentLoadedScene)
        {
            _currentLoadedScene = &scene;
            Install(sceneType);
        }
        return;
    }
    BeginLoad(sceneType);
    _engineScenes.OnLoaded += {this, &SceneNavigation::OnSceneLoaded};
    RequestLoad(EnumName(sceneType));
}

void SceneNavigation::LoadSceneAsync(ESceneType sceneType)
{
    _sceneLoadingProgress = 0;
    EntryOf(sceneType);
    BeginLoad(sceneType);
    _engineScenes.OnLoaded += {this, &SceneNavigation::OnLoadingScreenShown};
    RequestLoad(EnumName(_loadingSceneName));
}

void SceneNavigation::StopLoadScene()
{
    _engineApi.StopAllRoutines();
    _engineScenes.OnLoaded.RemoveAll(this);
    _asyncOperation.reset();
    _currentLoadingScene.reset();
    DisposeCurrentInstaller();
    _sceneIsLoading = false;
}

void SceneNavigation::CustomUpdate(float /*deltaTime*/)
{
    if (_asyncOperation)
        _sceneLoadingProgress = _asyncOperation->Progress() / HeldProgress;
}

Scene& SceneNavigation::EntryOf(ESceneType sceneType)
{
    const auto found = _scenes.find(sceneType);
    if (found == _scenes.end())
        throw std::logic_error(fmt::format("Error. Scene, for sceneType: {} - not exist", sceneType));
    return found->second;
}

void SceneNavigation::BeginLoad(ESceneType sceneType)
{
    if (_currentLoadingScene)
        throw std::logic_error(fmt::format("Error. Current loading scene: {}. Skip this load", *_currentLoadingScene));
    _currentLoadingScene = sceneType;
    DisposeCurrentInstaller();
}

void SceneNavigation::DisposeCurrentInstaller()
{
    if (_currentLoadedScene && _currentLoadedScene->Infrastructure())
        _currentLoadedScene->Infrastructure()->Dispose();
}

void SceneNavigation::RequestLoad(const std::string& name)
{
    try
    {
        _engineScenes.Load(name);
    }
    catch (const DataError& error)
    {
        // The engine reads the file at once; a damaged one ends the load here, before anything waits for it.
        _engineScenes.OnLoaded.RemoveAll(this);
        _currentLoadingScene.reset();
        ReportFailedLoad(error);
    }
}

void SceneNavigation::Install(ESceneType sceneType)
{
    Guarded([&] {
        try
        {
            EntryOf(sceneType).CreateInfrastucture().Initialization();
            Log::Info("SceneNavigation: installed scene - {}", sceneType);
            // A scene installed at a frame's end is first drawn in the next; one installed earlier may be drawn in
            // this frame already, but waiting for the next never times a start short.
            _awaitedFirstFrame.emplace(sceneType, _engine.FrameCount() + 1);
        }
        catch (const DataError& error)
        {
            // A scene whose tables are damaged is as unusable as one whose own file is.
            ReportFailedLoad(error);
        }
    });
}

void SceneNavigation::ReportFailedLoad(const DataError& error)
{
    Log::Write(ELogLevel::Error, error.what());
    _engineScenes.OnLoadFailed(error.what());
}

void SceneNavigation::OnSceneLoaded(const std::string& name)
{
    if (!_currentLoadingScene || name != EnumName(*_currentLoadingScene))
        return;
    // The load is over before the installer runs: one that throws must not leave every later load refused.
    _engineScenes.OnLoaded.RemoveAll(this);
    const ESceneType sceneType = *std::exchange(_currentLoadingScene, std::nullopt);
    _currentLoadedScene = &EntryOf(sceneType);
    Install(sceneType);
}

void SceneNavigation::OnFrameShown(std::uint64_t drawnInFrame)
{
    if (!_awaitedFirstFrame || drawnInFrame < _awaitedFirstFrame->second)
        return;
    // Whoever times a start waits for this line.
    Log::Info("SceneNavigation: shown scene - {}", std::exchange(_awaitedFirstFrame, std::nullopt)->first);
}

void SceneNavigation::OnLoadingScreenShown()
{
    _engineScenes.OnLoaded.RemoveAll(this);
    _sceneIsLoading = true;
    // Only made, never initialised: as a loading screen the scene must not re-join a battle.
    _loadingScene.value().CreateInfrastucture();
    _engineApi.StartRoutineDelegate(LoadSceneAsyncRoutine(_currentLoadingScene.value()));
}

Routine SceneNavigation::LoadSceneAsyncRoutine(ESceneType sceneType)
{
    co_await WaitSeconds(LoadDelay);

    _asyncOperation = _engineScenes.LoadAsync(EnumName(sceneType));
    _asyncOperation->AllowActivation(false);
    while (_asyncOperation->Progress() < HeldProgress)
        co_await NextFrame();
    _asyncOperation->AllowActivation(true);
    while (!_asyncOperation->IsDone())
        co_await NextFrame();

    Scene& scene = EntryOf(sceneType);
    // An installer that gives up calls StopLoadScene, which ends this routine at the wait below.
    Install(sceneType);
    co_await NextFrame();

    _currentLoadedScene = &scene;
    _currentLoadingScene.reset();
    _asyncOperation.reset();
    _sceneIsLoading = false;
}

} // namespace vexmoor
