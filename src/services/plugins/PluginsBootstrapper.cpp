/*
 * Builds the online services in the application's container, in the order ads, analytics,
 * translator, custom video, remote data. Each step binds its types, resolves or creates what must
 * run at once, and initializes it. Only ads and analytics are remembered as pointers, because the
 * pause and quit calls are passed to them later. The pointers do not own their services and stay
 * null until Bind has reached the step that sets them.
 */
#include "services/plugins/PluginsBootstrapper.h"

#include "engine/scene/Engine.h"
#include "frame/container/Container.h"
#include "frame/deployment/DeploymentSettings.h"
#include "frame/profile/SharedData.h"
#include "services/ads/MediationAdsController.h"
#include "services/ads/MediationAdsHelper.h"
#include "services/ads/MediationAdsUnits.h"
#include "services/analytics/AnalyticsServiceController.h"
#include "services/cipher/EncryptController.h"
#include "services/cipher/SecurityDataProvider.h"
#include "services/remote/ExternalConfigProvider.h"
#include "services/remote/ExternalDataProvider.h"
#include "services/remote/ExternalStringStorage.h"
#include "services/remote/ExternalTextureStorage.h"
#include "services/remote/FileHostDataLoader.h"
#include "services/translator/LocalizationTranslateController.h"
#include "services/video/ShowVideoController.h"
#include "services/video/ShowVideoView.h"
#include "services/video/VideoTextureDataProvider.h"

namespace vexmoor
{

void PluginsBootstrapper::Bind(bool isDebugBuild)
{
    BindAds(isDebugBuild);
    BindAnalytics();
    BindTranslator();
    BindCustomVideo();
    BindRemoteData();
}

void PluginsBootstrapper::OnAppPause(bool paused)
{
    // A pause can arrive before Bind has created the service, and is then dropped.
    if (_analytics)
        _analytics->OnAppPause(paused);
}

void PluginsBootstrapper::OnAppQuit()
{
    // Each pointer is checked by itself, so a quit after a partly finished Bind still disposes
    // what exists.
    if (_ads)
        _ads->Dispose();
    if (_analytics)
        _analytics->Dispose();
}

void PluginsBootstrapper::Dispose()
{
    // Only the data loaders are disposed; ads and analytics wait for OnAppQuit.
    _container.DisposeEach<IExternalDataLoader>();
}

void PluginsBootstrapper::BindAds(bool isDebugBuild)
{
    _container.Bind<MediationAdsHelper>();
    _container.Bind<IAdsInterstitial, MediationAdsInterstitial>();
    _container.Bind<IAdsRewarded, MediationAdsRewarded>();
    _container.Bind<IAds, MediationAdsController>();
    // Set before Initialize, so the logging choice is already in place when the ads start.
    _container.Resolve<MediationAdsHelper>().IsVerboseLoggingEnabled = isDebugBuild;
    _ads = &_container.Resolve<IAds>();
    // The two flags are joined into one value, which asks for both kinds of ad in a single call.
    _ads->Initialize(EAdsType::Interstitial | EAdsType::Rewarded, _container.Resolve<DeploymentSettings>().AdsSdkKey);
}

void PluginsBootstrapper::BindAnalytics()
{
    // Created as the concrete class because OnAppPause and Dispose are not part of IAnalytics. The
    // same object is then bound under the interface, so game code and the pause calls reach one
    // instance.
    _analytics = &_container.Create<AnalyticsServiceController>(
        _container.Resolve<Engine>(), _container.Resolve<DeploymentSettings>().AnalyticsApiKey);
    _container.BindInstance<IAnalytics>(*_analytics).Initialize();
}

void PluginsBootstrapper::BindTranslator()
{
    auto& player = _container.Resolve<SharedData>();
    // Reads the language at each call, so a later change is seen. The captured name is itself a
    // reference, so the lambda refers to the SharedData object and not to this function's local;
    // SharedData must outlive the translator.
    const Callback<std::string()> getLanguage{this, [&player] { return player.SystemLanguage; }};
    const Action<const std::string&> setLanguage{this, [&player](const std::string& name) {
                                                     player.SystemLanguage = name;
                                                     // Saved at once, so the choice does not depend on a
                                                     // later save.
                                                     player.Save();
                                                 }};
    auto& translator =
        _container.Create<LocalizationTranslateController>(_container.Resolve<Engine>(), getLanguage, setLanguage);
    _container.BindInstance<ITranslator>(translator).Initialize();
}

void PluginsBootstrapper::BindCustomVideo()
{
    GameObject& host = _container.Resolve<Engine>().CreateObject("_Plugins");
    // The video's host must survive scene changes, since the service built on it is bound only
    // once.
    host.KeepAcrossScenes();
    _container.Bind<IVideoTextureDataProvider, VideoTextureDataProvider>();
    _container.Bind<IShowVideo, ShowVideoController>();
    auto& video = _container.Resolve<IShowVideo>();
    // The view is built on the host before Initialize, so the controller has it when it starts.
    ShowVideoBuilder::Build(video, host);
    video.Initialize(_container.Resolve<SharedData>());
}

void PluginsBootstrapper::BindRemoteData()
{
    // SecurityDataProvider takes an IEncryptController, and ExternalDataProvider takes the two
    // storages and the loader, so these interfaces must all be bound before the resolving below.
    _container.Bind<IEncryptController, EncryptController>();
    _container.Bind<ISecurityDataProvider, SecurityDataProvider>();
    _container.Bind<IExternalStringStorage, ExternalStringStorage>();
    _container.Bind<IExternalTextureStorage, ExternalTextureStorage>();
    _container.Bind<IExternalDataLoader, FileHostDataLoader>();
    _container.Bind<IExternalDataProvider, ExternalDataProvider>();
    _container.Bind<IExternalConfigProvider, ExternalConfigProvider>();

    const auto& settings = _container.Resolve<DeploymentSettings>();
    // Loads the saved texts. Until this has run, the string storage is empty and every lookup in
    // it misses.
    _container.Resolve<IExternalStringStorage>().Initialization();
    _container.Resolve<IExternalTextureStorage>().Initialization();
    // The config provider knows only the types listed here; asking it for another one throws
    // std::out_of_range.
    _container.Resolve<IExternalConfigProvider>().Initialization(
        {{EConfigType::Offerwall, settings.OfferwallFileId}, {EConfigType::ABTests, settings.ABTestsFileId}});
}

} // namespace vexmoor
