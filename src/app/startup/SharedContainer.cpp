/*
 * Builds the services that outlive a single scene and hands them to scene containers. The
 * constructor fixes the order: bind, load the local data, sync the clock, then start the runtime,
 * plugins, analytics and A/B tests. Later, Inject offers a chosen list of these services to a
 * scene's container, and pause and quit calls are passed to the services that need them. All of it
 * works on one container, whose objects live in the arena.
 */
#include "app/startup/SharedContainer.h"

#include "economy/offerwall/AppRuntimeController.h"
#include "economy/skins/ShopSkinsDataProvider.h"
#include "economy/skins/ShopSkinsStorage.h"
#include "economy/skins/SkinsDataProvider.h"
#include "frame/access/EngineTimeProvider.h"
#include "frame/access/IEngineAPI.h"
#include "frame/access/IEngineResourceProvider.h"
#include "frame/config/ConfigsProvider.h"
#include "frame/navigation/SceneNavigation.h"
#include "frame/profile/IPlayerPrefsSecure.h"
#include "frame/profile/SharedData.h"
#include "frame/profile/SharedRestartGameData.h"
#include "network/connection/INetworkConnector.h"
#include "network/events/INetworkEventSystem.h"
#include "network/objects/INetworkObjects.h"
#include "network/properties/INetworkProperties.h"
#include "network/rooms/EloMatchmakingRules.h"
#include "network/setup/RealtimeBootstrapper.h"
#include "network/time/INetworkTimeProvider.h"
#include "services/abtests/IABTests.h"
#include "services/ads/IAds.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "services/cipher/ISecurityDataProvider.h"
#include "services/plugins/PluginsBootstrapper.h"
#include "services/plugins/ServiceBindings.h"
#include "services/remote/IExternalData.h"
#include "services/translator/ITranslator.h"
#include "services/video/IShowVideo.h"

namespace vexmoor
{

// The container is given the arena, so the arena must stay declared before it: members are built
// in that order and destroyed in reverse.
SharedContainer::SharedContainer(Engine& engine, IEngineAPI& engineApi, bool isDevelopmentBuild)
    : _container(engine, _arena)
{
    _container.BindInstance<IEngineAPI>(engineApi);
    _container.Bind<IEngineResourceProvider, EngineResourceProvider>();
    BindSecureStore(_container);
    BindServices();
    // Works on the bootstrapper bound in BindServices, so it cannot move above that call.
    Get<INetworkBootstrapper>().Bind();
    LoadData();
    Get<IEngineTimeProvider>().SyncDateTimeFromServer();
    Get<IAppRuntime>().Initialize();
    // Comes last, when the profile, the configs and the server time have been dealt with.
    StartOnlineServices(isDevelopmentBuild);
}

// Names the implementation behind each interface. Loading and starting are left to the later steps
// of the constructor, so a service that needs data should not expect it at this point.
void SharedContainer::BindServices()
{
    _container.Bind<ISharedDataLoader, SharedDataLoader>();
    _container.Bind<ISceneNavigation<ESceneType>, SceneNavigation>();
    _container.Bind<IEngineTimeProvider, EngineTimeProvider>();
    _container.Bind<IConfigsProvider<EConfigProperty>, ConfigsProvider>();
    _container.Bind<ISharedRestartGameDataController, SharedRestartGameDataController>();

    _container.Bind<IShopSkinsDataProvider, ShopSkinsDataProvider>();
    _container.Bind<ISkinsDataProvider, SkinsDataProvider>();
    _container.Bind<IShopSkinsStorage, ShopSkinsStorage>();
    _container.Bind<IAppRuntime, AppRuntimeController>();

    _container.Bind<PluginsBootstrapper>();
    BindAnalyticsEventsAndABTests(_container);

    _container.Bind<INetworkBootstrapper, RealtimeBootstrapper>();
    _container.Bind<IMatchmakingRules, EloMatchmakingRules>();
}

void SharedContainer::LoadData()
{
    // The loaded profile becomes one object in the arena, bound as an instance. SharedData has no
    // other binding here, so resolving it, or injecting it into a scene, has to wait until this
    // line has run.
    _container.BindInstance<SharedData>(_arena.Make<SharedData>(Get<ISharedDataLoader>().Load()));
    Get<IConfigsProvider<EConfigProperty>>().LoadData("Jsons/MainConfig");
    Get<IShopSkinsDataProvider>().LoadData("Jsons/ShopSkins");
    Get<IShopSkinsStorage>().Load();
}

void SharedContainer::StartOnlineServices(bool isDevelopmentBuild)
{
    // The development flag goes to the plugins only; analytics and A/B tests are started the same
    // way in either build.
    Get<PluginsBootstrapper>().Bind(isDevelopmentBuild);
    Get<IAnalyticsEvents>().Initialize();
    Get<IABTestsGroupsStorage>().Load();
}

// A scene gets just the interfaces named in these lists. A new shared service has to be bound
// above and also listed here before an installer can resolve it; the profile loader and the
// network and plugins bootstrappers are left out and stay internal to this class.
void SharedContainer::Inject(Container& sceneContainer)
{
    sceneContainer
        .BindFrom<INetworkConnector, INetworkDiconnectObserver, INetworkRoomCreator<EGameMode>, INetworkRoomsProvider,
                  INetworkRoomJoiner<EGameMode>, INetworkObjectCreator, INetworkObjectEventProvider,
                  INetworkRoomDataProvider<EGameMode>, INetworkTimeProvider, INetworkPingProvider<RegionCode>,
                  INetworkEventSystem, INetworkProperties, INetworkMatchmaking<EGameMode>, IMatchmakingRules>(
            _container);

    // SharedData is among these, so a scene such as login reads its volumes from the profile
    // loaded at startup.
    sceneContainer
        .BindFrom<SharedData, IEngineResourceProvider, ISceneNavigation<ESceneType>, IEngineAPI, IEngineTimeProvider,
                  IConfigsProvider<EConfigProperty>, ISharedRestartGameDataController, IPlayerPrefsSecure>(_container);

    sceneContainer.BindFrom<IShopSkinsDataProvider, ISkinsDataProvider, IShopSkinsStorage, IAppRuntime>(_container);

    sceneContainer.BindFrom<IAnalyticsEvents, IABTestsGroupsStorage, IABTestsInternalDataProvider,
                            IABTestsExternalDataProvider, IABTestLandingAreaTime, IAnalytics, ITranslator, IAds,
                            IShowVideo, IExternalStringStorage, IExternalTextureStorage, IExternalDataLoader,
                            IExternalDataProvider, IExternalConfigProvider, ISecurityDataProvider>(_container);
}

// Called by Bootstrapper before the current scene's installer is told. Analytics events get pauses
// but are not part of OnAppQuit.
void SharedContainer::OnAppPause(bool paused)
{
    Get<IAppRuntime>().OnAppPause(paused);
    Get<IAnalyticsEvents>().OnAppPause(paused);
    Get<PluginsBootstrapper>().OnAppPause(paused);
}

void SharedContainer::OnAppQuit()
{
    Get<IAppRuntime>().OnAppQuit();
    Get<PluginsBootstrapper>().OnAppQuit();
}

// Reaches only the two bootstrappers; the container and its bindings stay as they are.
void SharedContainer::Dispose()
{
    _container.DisposeEach<INetworkBootstrapper, PluginsBootstrapper>();
}

} // namespace vexmoor
