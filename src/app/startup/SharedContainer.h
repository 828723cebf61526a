#pragma once

#include "frame/navigation/InfrastructureTemplate.h"

namespace vexmoor
{

/// The application container: it owns every service that lives across scenes, and is the only place that binds one.
class SharedContainer final : public ISharedContainer,
                              public IApplicationPauseListener,
                              public IApplicationQuitListener,
                              public IDisposable
{
public:
    SharedContainer(Engine& engine, IEngineAPI& engineApi, bool isDevelopmentBuild);

    Container& GetContainer() { return _container; }

    void Inject(Container& sceneContainer) override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    /// Drops what a battle has subscribed to in the network and remote-data services, which stay usable.
    void Dispose() override;

private:
    template <class T> T& Get() { return _container.Resolve<T>(); }

    void BindServices();
    void LoadData();
    void StartOnlineServices(bool isDevelopmentBuild);

    Arena _arena;
    Container _container;
};

} // namespace vexmoor
