#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"
#include "frame/navigation/ISceneNavigation.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace vexmoor
{

class DataError;
class IEngineAPI;
class Engine;
class SceneLoad;
class SceneManager;

class SceneNavigation final : public ISceneNavigation<ESceneType>, public Tracked
{
public:
    SceneNavigation(Engine& engine, IEngineAPI& engineApi);

    bool SceneIsLoading() const override { return _sceneIsLoading; }
    float SceneLoadingProgress() const override { return _sceneLoadingProgress; }

    void AddScene(ESceneType sceneType, Scene scene) override;
    void SetLoadingScene(ESceneType sceneType, Scene scene) override;
    void LoadScene(ESceneType sceneType) override;
    void LoadSceneAsync(ESceneType sceneType) override;
    void StopLoadScene() override;
    void CustomUpdate(float deltaTime) override;

private:
    Scene& EntryOf(ESceneType sceneType);
    void BeginLoad(ESceneType sceneType);
    void DisposeCurrentInstaller();
    /// A scene file that cannot be read is reported as a failed load.
    void RequestLoad(const std::string& name);
    void Install(ESceneType sceneType);
    void ReportFailedLoad(const DataError& error);
    void OnSceneLoaded(const std::string& name);
    void OnLoadingScreenShown();
    void OnFrameShown(std::uint64_t drawnInFrame);
    Routine LoadSceneAsyncRoutine(ESceneType sceneType);

    Engine& _engine;
    SceneManager& _engineScenes;
    IEngineAPI& _engineApi;
    std::map<ESceneType, Scene> _scenes;
    std::optional<Scene> _loadingScene;
    ESceneType _loadingSceneName{};

    /// The target of the pending load.
    std::optional<ESceneType> _currentLoadingScene;
    Scene* _currentLoadedScene = nullptr;
    std::shared_ptr<SceneLoad> _asyncOperation;
    bool _sceneIsLoading = false;
    float _sceneLoadingProgress = 0;
    /// The scene last installed, until a frame drawn from the engine's frame after its installation is shown.
    std::optional<std::pair<ESceneType, std::uint64_t>> _awaitedFirstFrame;
};

} // namespace vexmoor
