/*
 * Puts the lobby together in one pass of Initialization: services are bound to interfaces, the
 * scene's views are joined to them, data is loaded, and only then are the services initialised,
 * the builders run and the frame updates registered. The steps find their services through the
 * container, so each relies on what earlier ones bound or loaded. The scene's storage object is
 * handed to the steps that need views and is not kept. DisposeServices is the counterpart at the
 * end of the lobby's life.
 */
#include "app/lobby/LobbyInfrastructure.h"

#include "app/common/SceneFrameBindings.h"
#include "app/lobby/LobbySceneObjectStorage.h"
#include "contracts/economy/IDailyTasksProgressStorage.h"
#include "contracts/economy/IGameStatisticStorage.h"
#include "contracts/economy/IItemAwardWindowController.h"
#include "contracts/economy/ILeagueDataProvider.h"
#include "economy/abtests/ABTestLobbyShop.h"
#include "economy/abtests/LobbyABTests.h"
#include "economy/award/ItemAwardWindowView.h"
#include "economy/bank/AdProductsCooldownController.h"
#include "economy/bank/IShopBankController.h"
#include "economy/bank/ShopBankView.h"
#include "economy/bank/ShopIAPData.h"
#include "economy/common/EconomyWindows.h"
#include "economy/offerwall/OfferwallController.h"
#include "economy/offerwall/OfferwallDataProviders.h"
#include "economy/offerwall/OfferwallInfoControllers.h"
#include "economy/offerwall/OfferwallStorage.h"
#include "economy/offerwall/OfferwallWindowController.h"
#include "economy/offerwall/OfferwallWindowView.h"
#include "economy/rank/IRankWindowController.h"
#include "economy/rank/RankWindowView.h"
#include "economy/skinshop/IShopSkinsController.h"
#include "economy/skinshop/ShopSkinsView.h"
#include "economy/tasks/DailyTasksDataProvider.h"
#include "economy/tasks/DailyTasksWindowView.h"
#include "economy/tasks/IDailyTasksWindow.h"
#include "engine/scene/Engine.h"
#include "frame/audio/IAudioController.h"
#include "frame/buildinfo/IPlayerSettingsDataProvider.h"
#include "frame/common/UiUtility.h"
#include "frame/config/GameModeProvider.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/messagebox/IMessageBox.h"
#include "frame/messagebox/MessageBoxControllerView.h"
#include "frame/profile/SharedData.h"
#include "frame/viewfilter/ViewFilter.h"
#include "hub/lobbywindows/LobbyBuilders.h"
#include "hub/lobbywindows/LobbyMainMenuBuilder.h"
#include "hub/lobbywindows/LobbyWindowFsm.h"
#include "hub/lobbywindows/LobbyWindowsController.h"
#include "hub/menu/BaseWindows.h"
#include "hub/playerinfo/LobbyPlayerInfoView.h"
#include "hub/rooms/MapSelectorController.h"
#include "hub/rooms/RoomCreatorController.h"
#include "hub/rooms/RoomSelectorController.h"
#include "hub/selectmode/SelectMode.h"
#include "hub/settings/SettingsControlsController.h"
#include "hub/settings/SettingsControlsView.h"
#include "hub/settings/SettingsGeneralController.h"
#include "hub/settings/SettingsGeneralView.h"
#include "hub/settings/SettingsLanguageController.h"
#include "hub/settings/SettingsLanguageView.h"
#include "hub/settings/SettingsServerController.h"
#include "hub/settings/SettingsServerView.h"
#include "hub/settings/SettingsViewFilterController.h"
#include "hub/settings/SettingsViewFilterView.h"
#include "hub/showcase/LobbyAvatarController.h"
#include "hub/showcase/LobbyAvatarInput.h"
#include "hub/start/MapInfoDataProvider.h"
#include "hub/start/StartModeGameController.h"
#include "network/connection/AutoConnector.h"
#include "services/abtests/ABTestLobbyShopFirstTab.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

namespace
{

constexpr int SoundSources = 20;

} // namespace

LobbyInfrastructure::LobbyInfrastructure(Engine& engine, ISharedContainer& sharedContainer)
    : InfrastructureTemplate(engine, sharedContainer, EDisposeOrder::ServicesFirst)
{
}

// The order of these calls carries the dependencies: joining needs the bindings, the data is there
// before the services initialise, and the builders run on services already initialised. A new
// service may need a line in several steps, from its binding to its release.
void LobbyInfrastructure::Initialization()
{
    const auto& objects = _engine.RequireComponent<LobbySceneObjectStorage>();
    BindServices();
    BindViews(objects);
    LoadData();
    InitializeServices(objects);
    BuildScene(objects);
    RegisterForFrames();
}

// To put another class behind an interface, its binding here is the line to change. Four helper
// calls bind whole groups, so an interface that is fetched later but not named in this method,
// such as IShopBankController, has to come from one of those groups or from the shared container.
void LobbyInfrastructure::BindServices()
{
    BindSceneFrameServices(_container);
    _container.Bind<IRoomCreatorController, RoomCreatorController>();
    // The object is created on the spot and handed over as an instance, instead of being named by
    // class as with Bind. Whatever its constructor takes from the container must be obtainable at
    // this point, so such lines cannot be moved up freely.
    _container.BindInstance<IStateController<ELobbyState>>(_container.Create<StateController<ELobbyState>>());
    _container.Bind<IMapSelector, MapSelectorController>();
    _container.Bind<IMapInfoDataProvider, MapInfoDataProvider>();
    _container.BindInstance<IWindowController<ELobbyWindowType>>(
        _container.Create<WindowController<ELobbyWindowType>>());
    _container.Bind<IMainMenuController, MainMenuController>();
    _container.Bind<IMainMenuControllerBuilder, MainMenuControllerBuilder>();
    _container.Bind<ISettingsLanguageController, SettingsLanguageController>();
    _container.Bind<ISettingsServerController, SettingsServerController>();
    _container.Bind<ILobbyPlayerInfo, LobbyPlayerInfoController>();
    _container.Bind<ILobbyWindowsController, LobbyWindowsController>();
    // The room list is the only way to the room creator.
    _container.Bind<IRoomSelectorController, RoomSelectorController>();
    // The bank, the skins shop, their award window, the icons, the statistics, the leagues and the rank window, with
    // the bank's rest times for its videos.
    BindEconomyShops(_container);
    _container.Bind<ISelectModeController, SelectModeController>();
    _container.Bind<IAutoConnector, AutoConnector>();
    _container.Bind<ISkinAvatarInputController, LobbyAvatarInputController>();
    _container.Bind<ILobbyAvatarController, LobbyAvatarController>();
    _container.Bind<IAudioControllerBuilder, LobbyAudioControllerBuilder>();
    _container.Bind<IWindowControllerBuilder, WindowControllerBuilderLobby>();
    _container.Bind<INetworkUiBuilder, NetworkUiLobbyBuilder>();
    _container.Bind<ISelectModeControllerBuilder, SelectModeControllerBuilder>();
    _container.Bind<IRoomCreatorControllerBuilder, RoomCreatorControllerBuilder>();
    BindDailyTasks(_container);
    _container.Bind<IOfferwallExternalDataProvider, OfferwallExternalDataProvider>();
    _container.Bind<IOfferwallInternalDataProvider, OfferwallInternalDataProvider>();
    _container.Bind<IOfferwallStorage, OfferwallStorage>();
    _container.Bind<IOfferwallController, OfferwallController>();
    _container.Bind<IOfferwallInfoController, OfferwallInfoControllerLobby>();
    _container.Bind<IOfferwallWindowController, OfferwallWindowController>();
    _container.Bind<IStartModeGameController, StartModeGameController>();
    _container.Bind<IGameModeProvider, GameModeProvider>();
    _container.Bind<IABTestLobbyShopFirstTab, ABTestLobbyShopFirstTab>();
    BindLobbyShopABTests(_container);
    _container.Bind<IWindowFSMBuilder, WindowFSMBuilderLobby>();
    _container.Bind<ISettingsControlsController, SettingsControlsController>();
    _container.Bind<ISettingsGeneralController, SettingsGeneralController>();
    _container.Bind<ISettingsViewFilterController, SettingsViewFilterController>();
    // The window state machine is created while the bindings are still being made, so it stands
    // last, after every binding it could ask for.
    _container.BindInstance<IWindowFSM<ELobbyWindowType>>(_container.Create<LobbyWindowFsm>());
}

// Each Join pairs a logic interface with its view. This runs before InitializeServices, so that
// events raised by a service while it starts already have a view listening. The views fetched with
// RequireComponent are not fields of the storage object, so they must be present in the scene
// themselves.
void LobbyInfrastructure::BindViews(const LobbySceneObjectStorage& objects)
{
    // The economy's windows are found by their type.
    Join<IRoomCreatorController>(objects.RoomCreatorControllerView);
    Join<IMessageBox>(objects.MessageBoxControllerView);
    Join<IMapSelector>(objects.MapSelectorControllerView);
    Join<IMainMenuController>(objects.MainMenuView);
    Join<ISettingsGeneralController>(objects.SettingsGeneralView);
    Join<ISettingsLanguageController>(objects.SettingsLanguageView);
    Join<ISettingsServerController>(objects.SettingsServerView);
    Join<ISettingsControlsController>(objects.SettingsControlsView);
    Join<ILobbyPlayerInfo>(objects.LobbyPlayerInfoView);
    Join<ILobbyWindowsController>(objects.LobbyWindowsView);
    Join<IShopBankController>(_engine.RequireComponent<ShopBankView>());
    Join<IShopSkinsController>(_engine.RequireComponent<ShopSkinsView>());
    Join<IItemAwardWindowController>(_engine.RequireComponent<ItemAwardWindowView>());
    Join<ISelectModeController>(objects.SelectModeView);
    Join<ISkinAvatarInputController>(objects.LobbyAvatarInputView);
    Join<IDailyTasksWindowController>(_engine.RequireComponent<DailyTasksWindowView>());
    Join<IDailyTaskSkipMessage>(_engine.RequireComponent<DailyTaskSkipMessageView>());
    Join<IRankWindowController>(_engine.RequireComponent<RankWindowView>());
    Join<IOfferwallInfoController>(objects.OfferwallInfoView);
    Join<IOfferwallWindowController>(objects.OfferwallWindowView);
    Join<ISettingsViewFilterController>(objects.SettingsViewFilterView);
    Join<IRoomSelectorController>(objects.RoomSelectorControllerView);
}

// Fills the providers and storages that the later steps read. The calls with a path name the
// resource to load; those without one leave the source to the service.
void LobbyInfrastructure::LoadData()
{
    const auto& sharedData = Get<SharedData>();
    // The lobby shows PlayerDangerPublic, whereas the loading scene passes PlayerDangerInternal to
    // matchmaking. They are separate fields and must not be swapped.
    Get<ILobbyPlayerInfo>().SetNickname(sharedData.PlayerNickname);
    Get<ILobbyPlayerInfo>().SetDanger(sharedData.PlayerDangerPublic);

    auto& modes = Get<IGameModeProvider>();
    modes.SetGameModeState(EGameMode::Survival, true);
    modes.SetGameModeState(EGameMode::Deathmatch, true);
    // Polygon is switched on only when the configuration reports a debug build. Otherwise the call
    // is skipped, not made with false, so the mode keeps whatever state the provider already had
    // for it.
    if (Get<IConfigsProvider<EConfigProperty>>().GetBooleanValue(EConfigProperty::IsDebugBuild))
        modes.SetGameModeState(EGameMode::Polygon, true);

    Get<IMapInfoDataProvider>().LoadData("Jsons/MapsInfo");
    Get<IAudioController>().Initialize2DAudio("Sounds/Lobby", SoundSources, "Sounds/Common");
    Get<IShopIAPsDataProvider>().LoadData("Jsons/ShopBank");
    Get<IDailyTasksDataProvider>().LoadData("Jsons/DailyTasks");
    Get<IOfferwallExternalDataProvider>().LoadData();
    Get<IOfferwallInternalDataProvider>().LoadData("Jsons/Offerwall");
    Get<ILeagueDataProvider>().LoadData("Jsons/Leagues");
    Get<IViewFilterDataProvider>().LoadData("Jsons/ViewFilter");
    Get<ICurrencyStorage<ECurrencyType>>().Load();
    Get<IPlayerSettingsDataProvider>().Load();
    Get<IGameStatisticStorage>().Load();
    // Only the lobby sets up the A/B lists; the hub and the battles take the groups as they are stored.
    Get<IABTestsExternalDataProvider>().LoadData();
    Get<IABTestsInternalDataProvider>().LoadData("Jsons/ABTests");
}

void LobbyInfrastructure::InitializeServices(const LobbySceneObjectStorage& objects)
{
    auto& showcase = Get<ILobbyAvatarController>();
    // The showcase gets its anchor before the skins shop receives the showcase by reference, so
    // the shop starts with one that has a place for its models. The anchor's handle is
    // dereferenced here, so the scene must supply it.
    showcase.Initialize(*objects.LobbyAvatarControllerParent);
    Get<IShopSkinsController>().Initialize(showcase);
    // The bank asks for its videos' rest times as it builds its products.
    Get<IAdProductsCooldownController>().Load();
    Get<IShopBankController>().Initialize();
    // These four tests start after LoadData has loaded both the external and the internal A/B
    // data. The group of IABTestLandingAreaTime is also what the loading scene passes on when it
    // rejoins a battle.
    Get<IABTestLobbyShopFirstTab>().Initialize();
    Get<IABTestLobbyShopFirstLots>().Initialize();
    Get<IABTestLandingAreaTime>().Initialize();
    Get<IABTestLobbyShopOneAdLot>().Initialize();
    // Set before BuildScene sends the main menu's screen event, so analytics already has the lobby
    // as its scene by then.
    Get<IAnalyticsEvents>().SetCurrentScene(ESceneType::Lobby);
    Get<IMapSelector>().Initialize();
    Get<ISettingsGeneralController>().Initialize();
    // For the daily tasks, as for the offerwall below, the storage starts ahead of the controller,
    // which thus finds it initialised.
    Get<IDailyTasksProgressStorage>().Initialize();
    Get<IDailyTasksWindowController>().Initialize();
    Get<IRankWindowController>().Initialize();
    Get<IOfferwallStorage>().Initialize();
    Get<IOfferwallController>().Initialize();
    Get<ISettingsViewFilterController>().Initialize();
}

// Each builder gets a single Build call, the window state machine's coming last, once the windows,
// the room creator and the main menu have had theirs. The analytics event closes the method, so
// the main menu is reported only when the scene has been put together.
void LobbyInfrastructure::BuildScene(const LobbySceneObjectStorage& objects)
{
    Get<IWindowControllerBuilder>().Build();
    Get<IAudioControllerBuilder>().Build();
    Get<INetworkUiBuilder>().Build();
    Get<ISelectModeControllerBuilder>().Build();
    Get<IRoomCreatorControllerBuilder>().Build();
    Get<IMainMenuControllerBuilder>().Build();
    Get<IWindowFSMBuilder>().Build();
    Get<IRoomSelectorController>().Initialization();
    // The balance view is not joined to a logic interface in BindViews: it works from the currency
    // storage handed to it here, which LoadData has loaded by now.
    objects.DrawBalanceView->Initialize(Get<ICurrencyStorage<ECurrencyType>>());
    objects.LobbyAvatarInputView->SetUiUtility(Get<IUiUtility>());
    Get<IAnalyticsEvents>().SendEventUiScreen(EUiScreen::MainMenu);
}

// Services that need work frame by frame are entered here by interface. This comes after
// everything is built, so that no update registered here reaches a half-built lobby.
void LobbyInfrastructure::RegisterForFrames()
{
    RegisterUpdatables<ISettingsServerController, IAutoConnector, IDailyTasksWindowController>();
    // The room list refreshes itself.
    RegisterUpdatables<IRoomSelectorController>();
}

// The lists are written by hand, so adding a service in BindServices does not put it here. One
// that leaves subscriptions or other hooks outside the lobby needs its interface in a list, or
// those hooks can outlive the scene.
void LobbyInfrastructure::DisposeServices()
{
    _container.DisposeEach<
        ILobbyPlayerInfo, IAudioController, IRoomCreatorController, IShopSkinsController, IShopBankController,
        IItemAwardWindowController, IWindowFSM<ELobbyWindowType>, IAudioControllerBuilder, IDailyTasksWindowController,
        IDailyTaskSkipMessage, IOfferwallWindowController, IOfferwallInfoController, IPlayerSettingsDataProvider,
        IMainMenuController, IOfferwallExternalDataProvider, IABTestsExternalDataProvider,
        ISettingsViewFilterController, ISettingsGeneralController, ISettingsControlsController,
        ISettingsServerController, ISettingsLanguageController, IRankWindowController, IShopBankController>();
    // Its reply to a lost link and its listener of the ads are held by app-wide services, which would otherwise call
    // the lobby after it is gone.
    _container.DisposeEach<INetworkUiBuilder>();
    // Released in a call of its own after the windows, the settings and the network UI, so these
    // can still reach the translator while they are being released.
    _container.DisposeEach<ITranslator>();
}

} // namespace vexmoor
