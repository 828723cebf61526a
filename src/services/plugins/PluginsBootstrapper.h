#pragma once

#include "engine/core/Handle.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

class AnalyticsServiceController;
class Container;
class IAds;

/// Binds the wrappers of the online services in the application's container, and passes them its pause and quit.
/// The container must hold DeploymentSettings, the signed store, SharedData, IEngineAPI and IEngineResourceProvider,
/// and the engine its outside systems.
class PluginsBootstrapper final : public Tracked,
                                  public virtual IApplicationPauseListener,
                                  public virtual IApplicationQuitListener,
                                  public virtual IDisposable
{
public:
    explicit PluginsBootstrapper(Container& container) : _container(container) {}

    void Bind(bool isDebugBuild);
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    /// Forgets the downloads that still wait. Every service stays usable.
    void Dispose() override;

private:
    void BindAds(bool isDebugBuild);
    void BindAnalytics();
    void BindTranslator();
    void BindCustomVideo();
    void BindRemoteData();

    Container& _container;
    IAds* _ads = nullptr;
    AnalyticsServiceController* _analytics = nullptr;
};

} // namespace vexmoor
