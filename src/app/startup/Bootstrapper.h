#pragma once

#include "app/startup/ApplicationOptions.h"
#include "engine/scene/Component.h"
#include "frame/navigation/ISceneNavigation.h"

namespace vexmoor
{

namespace realtime
{
class ITransport;
}

class Container;
class DebugPanelsController;

/// The root of the game. It builds the application container and opens the login scene; from then on it hands each
/// frame, pause and quit to the current scene's installer. Its object survives scene loads and runs every routine that
/// is started through IEngineAPI.
class Bootstrapper final : public Component
{
public:
    /// Starts the game in an engine that has no scene yet. Outside systems that the engine was given already are kept.
    /// Throws when the profile or a data file is unusable.
    static Bootstrapper& Start(Engine& engine, realtime::ITransport& transport, const ApplicationOptions& options);

    Container& ApplicationContainer() const;
    /// Of the installer that was made last.
    Container& SceneContainer() const;

private:
    void Initialize(const ApplicationOptions& options);
    void ConfigureNavigation(const std::vector<SceneRow>& scenes);
    Scene EntryFor(const SceneRow& row);
    void BindDebug();
    void LeaveHubForStartTarget();

    bool RunsFirst() const override { return true; }
    void OnUpdate(float deltaTime) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    SharedContainer* _sharedContainer = nullptr;
    ISceneNavigation<ESceneType>* _sceneNavigation = nullptr;
    Handle<InfrastructureTemplate> _currentInfrastructure;
    DebugPanelsController* _debugPanelsController = nullptr;
    EStartTarget _startTarget = EStartTarget::Hub;
};

} // namespace vexmoor
