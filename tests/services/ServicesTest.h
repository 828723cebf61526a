#pragma once

#include "engine/device/Device.h"
#include "engine/outside/IAnalyticsSdk.h"
#include "frame/container/Container.h"
#include "frame/deployment/DeploymentSettings.h"
#include "support/EngineTest.h"
#include "support/RecordedLinks.h"
#include "support/core/TemporaryFolder.h"

namespace vexmoor
{

class PluginsBootstrapper;

/// The online services, bound as the application binds them, over a profile of their own and a clock that is set.
class ServicesTest : public EngineTest
{
protected:
    ServicesTest();

    /// Starts the services. Called again, it drops them without a quit notice and starts new ones on the same profile.
    void Start();
    template <class T> T& Get() { return _container->Resolve<T>(); }
    PluginsBootstrapper& Plugins() { return *_plugins; }
    void Skip(TimeSpan time) { device.SetUtcNow(device.UtcNow() + time); }

    /// Runs frames, leaving a real server the time to answer, until the condition holds.
    [[nodiscard]] bool AwaitServer(const std::function<bool()>& condition);
    /// The analytics reports since the last call, each as `name {parameters}` or `error: text`.
    std::vector<std::string> TakeReports();
    /// A remote document as it lies on the file host.
    std::string Envelope(const std::string& plain);
    static std::string DownloadTarget(const std::string& fileId) { return "/uc?id=" + fileId + "&export=download"; }

    TemporaryFolder profile;
    Device& device = engine.Get<Device>();
    RecordedLinks& links = engine.Add<ILinkOpener, RecordedLinks>();
    std::string fileHostUrl;

private:
    Arena _arena;
    Container* _container = nullptr;
    PluginsBootstrapper* _plugins = nullptr;
};

} // namespace vexmoor
