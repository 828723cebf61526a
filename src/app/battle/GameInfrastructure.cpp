/*
 * Runs a battle scene from its first setup to the change to the next scene. Initialization goes
 * through fixed phases: services are bound, scene views are joined to them, data is loaded, the
 * local player is created, and only then do the builders and Initialize calls run. The phases
 * share the container, reached through Get, and the one IPlayer that CreateSceneObjects returns.
 * After that the event mediator drives the registered services. The battle ends through OnExit, a
 * fade and LoadNextScene, or through ReturnToLogin after an exception during setup, and both ways
 * finish with Dispose.
 */
#include "app/battle/GameInfrastructure.h"

#include "app/battle/GameSceneObjectStorage.h"
#include "app/startup/SharedContainer.h"
#include "battle/builders/HudFeatureBuilders.h"
#include "battle/builders/SceneBuilders.h"
#include "battle/builders/WindowBuilders.h"
#include "battle/deatharea/DeathAreaDataProvider.h"
#include "battle/exit/BattleExitBuilders.h"
#include "battle/modes/IGameModeState.h"
#include "bots/creation/IBotFactory.h"
#include "bots/sync/IBotSync.h"
#include "bots/tab/IBotManagerUi.h"
#include "characters/assembly/IPlayerBuilder.h"
#include "characters/assembly/IPlayerViewsFactory.h"
#include "characters/camera/ICameraSettings.h"
#include "characters/input/IInputController.h"
#include "characters/routing/IInputBuilder.h"
#include "characters/scenecameras/IFollowingCamera.h"
#include "characters/scenecameras/IKillCameraController.h"
#include "characters/scenecameras/IWalkingCamera.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/battle/IAliveCounterBehavior.h"
#include "contracts/battle/IDeathAreaController.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/battle/IGameRoundLandingAreaController.h"
#include "contracts/battle/IGameSceneLogic.h"
#include "contracts/battle/IGameTimeProvider.h"
#include "contracts/battle/IObjectParentStorage.h"
#include "contracts/characters/ICharacterEvents.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/economy/IDailyTasksProgressStorage.h"
#include "contracts/economy/IGameStatisticStorage.h"
#include "contracts/economy/IOfferwall.h"
#include "contracts/hub/ISettingsWindows.h"
#include "contracts/hud/IBattlePerfomanceController.h"
#include "contracts/weapons/IAidKit.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IArmor.h"
#include "contracts/weapons/IWeaponSelector.h"
#include "contracts/weapons/WeaponData.h"
#include "economy/tasks/DailyTasksDataProvider.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "frame/audio/IAudioController.h"
#include "frame/buildinfo/IPlayerSettingsDataProvider.h"
#include "frame/common/GameEnums.h"
#include "frame/common/IUpdatable.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/fade/IScreenFadeController.h"
#include "frame/navigation/ISceneNavigation.h"
#include "frame/profile/SharedData.h"
#include "frame/profile/SharedRestartGameData.h"
#include "frame/viewfilter/IViewFilter.h"
#include "hub/start/MapInfoDataProvider.h"
#include "hud/damage/IDamageIndicator.h"
#include "hud/elements/IHudControllerBuilder.h"
#include "hud/hitmarker/ICrosshairHitController.h"
#include "hud/killfeed/IGameEventsInfoController.h"
#include "hud/layout/IUiLayoutDataProvider.h"
#include "hud/layout/IUiLayoutDataProviderBuilder.h"
#include "hud/map/IFullScreenMap.h"
#include "hud/nameplates/IDecalController.h"
#include "hud/playerinfo/PlayerInfoView.h"
#include "hud/playerstable/IPlayersTableController.h"
#include "hud/radar/IRadar.h"
#include "hud/results/IBattleResultsController.h"
#include "network/connection/INetworkConnector.h"
#include "network/events/INetworkEventSystem.h"
#include "network/objects/INetworkObjects.h"
#include "network/properties/INetworkProperties.h"
#include "network/rooms/INetworkRooms.h"
#include "services/abtests/ABTestFirstDropItemGoodWeapon.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "services/translator/ITranslator.h"
#include "weapons/armor/ArmorController.h"
#include "weapons/inventorywindow/IInventoryWindow.h"
#include "weapons/items/IGrenade.h"
#include "world/barrels/IBarrels.h"
#include "world/dropitems/IDropItems.h"
#include "world/spawnpoints/SpawnPointProviderPolygonView.h"
#include "world/spawnpoints/SpawnPointProvidersContainer.h"

namespace vexmoor
{

// The shared container is held by reference, so it must outlive this installer. DisposeServices
// disposes it together with the services of the battle.
GameInfrastructure::GameInfrastructure(Engine& engine, SharedContainer& sharedContainer)
    : InfrastructureTemplate(engine, sharedContainer), _sharedContainer(sharedContainer)
{
}

// Each phase relies on what earlier ones left in the container, so a new step has to go after the
// phase that provides what it needs. An exception in one phase skips all the rest.
void GameInfrastructure::Initialization()
{
    try
    {
        // Bound as a ready instance before BindServices, so that services set up there can already
        // ask the container for it.
        auto& objects = _engine.RequireComponent<GameSceneObjectStorage>();
        _container.BindInstance<GameSceneObjectStorage>(objects);
        BindServices();
        JoinViews(objects);
        LoadData();
        // The player exists only from here on, which is why the phases above do not take one.
        IPlayer& player = CreateSceneObjects();
        RunBuilders(player, objects);
        InitializeServices(player);
        StartBattle(player);
        // Comes last so that no frame callback registered here reaches a service before its
        // Initialize has run, and because it needs the mode state that StartBattle stores.
        RegisterForFrames();
    }
    catch (const std::exception& error)
    {
        ReturnToLogin(error.what());
    }
    catch (...)
    {
        // Whatever a step threw, the battle cannot go on half built.
        ReturnToLogin("an exception of an unknown kind");
    }
}

// Fills the data providers before any player, builder or Initialize call can read them. It works
// on services from the container only, so a new table needs its provider bound first and one more
// line here.
void GameInfrastructure::LoadData()
{
    Get<ICurrencyStorage<ECurrencyType>>().Load();
    Get<IWeaponDataProvider>().LoadData("Jsons/Weapons");
    Get<IMapInfoDataProvider>().LoadData("Jsons/MapsInfo");
    Get<IAmmoDataProvider>().LoadData("Jsons/Ammo");
    Get<IDeathAreaDataProvider>().LoadData("Jsons/DeathArea");
    Get<IBotNamesProvider>().LoadData("Jsons/BotNames");
    // This path ends in a slash, unlike the others: the provider gets a prefix and not the name of
    // a single resource.
    Get<IUiLayoutDataProvider>().LoadData("Jsons/UiLayout/");
    Get<IBotsDispersionDataProvider>().LoadData("Jsons/BotsDispersions");
    Get<IDailyTasksDataProvider>().LoadData("Jsons/DailyTasks");
    Get<IAidKitsDataProvider>().LoadData("Jsons/AidKits");
    Get<IArmorDataProvider>().LoadData("Jsons/Armor");
    Get<IOfferwallExternalDataProvider>().LoadData();
    Get<IOfferwallInternalDataProvider>().LoadData("Jsons/Offerwall");
    Get<IGrenadeDataProvider>().LoadData("Jsons/Grenade");
    Get<IBarrelsInfoDataProvider>().LoadData("Jsons/Barrels");
    Get<IViewFilterDataProvider>().LoadData("Jsons/ViewFilter");
    // This controller also has a view, joined in JoinViews, so the icons are loaded after that
    // phase.
    Get<IGameEventsInfoController>().LoadGameEventIcons();
    Get<IPlayerSettingsDataProvider>().Load();
    // The stored statistics must be in place before StartBattle increments the number of started
    // games.
    Get<IGameStatisticStorage>().Load();
}

// Builds the local player in two steps, first the networked avatar and then the IPlayer around it,
// and connects the events that depend on them. The returned reference is handed to the later
// phases, so the player has to live as long as the services that receive it.
IPlayer& GameInfrastructure::CreateSceneObjects()
{
    Get<IAudioControllerBuilder>().Build();
    // The spawn points are prepared before the avatar is created, so that they are ready for
    // whatever places a character.
    Get<ISpawnPointProvidersContainer>().Initialize();

    const auto& profile = Get<SharedData>();
    // The skin decides which avatar is created, while the nickname is only needed by the builder
    // in the next step.
    GameObject& avatar = Get<IPlayerViewsFactory>().CreateLocalViewNetwork(profile.SkinName);
    IPlayer& player = Get<IPlayerBuilder>().BuildLocalPlayer(profile.PlayerNickname, avatar);

    // Creates one parent object for each kind of thing that appears during the battle, so that
    // later code can find it by the same name constant.
    for (const std::string_view name : {BulletsParentName, DropItemsParentName, BarrelsParentName})
        Get<IObjectParentStorage>().CreateParentObject(name);
    // Network and character events are bound only now, when the local player and the parent
    // objects exist, so that no handler bound here runs without them.
    Get<IBotSyncSender>().BindSendEvents();
    Get<IBotSyncReceiver>().BindReceiveEvents();
    Get<ICharacterEventsBinder>().Bind();
    return player;
}

// Lets each builder assemble its part of the scene around the finished player. The builders run
// once per battle, before InitializeServices, which starts services that may use what was built
// here.
void GameInfrastructure::RunBuilders(IPlayer& player, const GameSceneObjectStorage& objects)
{
    Get<IHudControllerBuilder>().Build(player);
    Get<IDisconnectEventBuilder>().Build(player);
    Get<IGameSceneBuilder>().Build();
    Get<INetworkDisconnectBuilder>().Build();
    Get<IWindowControllerBuilder>().Build();
    Get<ITabMenuBuilder>().Build();
    Get<IUiLayoutDataProviderBuilder>().Build();
    Get<IWeaponSelectorBuilder>().Build(player, *objects.WeaponSelectorParent);
    // The map gets the positions of two opposite corner markers, so moving a marker in the scene
    // changes the area that is passed on.
    Get<IMapBuilder>().Build(player, objects.MapPointNorthEast->Position(), objects.MapPointSouthWest->Position());
    Get<IPlayerKillsAndDeathsSaver>().Build(player);
    Get<IBattleResultsBuilder>().Build();
    Get<IWindowFSMBuilder>().Build();
}

// Gives the services their starting state once everything has been built. Those that follow the
// local player receive it here and not at binding time, because it did not exist then.
void GameInfrastructure::InitializeServices(IPlayer& player)
{
    Get<IGameTimeProvider>().Initialize();
    // The second step of the same builder that made the local player in CreateSceneObjects;
    // Initialize comes after BuildLocalPlayer here.
    Get<IPlayerBuilder>().Initialize();
    Get<IDailyTasksProgressStorage>().Initialize();
    Get<IInventoryWindow>().Initialize(player.Inventory());
    Get<IArmorController>().Initialize(player);
    Get<IAliveCounterBehavior>().Initialize();
    Get<IKillCameraController>().Initialize(player);
    Get<ICameraSettings>().Initialize();
    // The battle starts in the first person view. The switcher is told the starting type here and
    // does not have to derive it.
    Get<ICameraControllerSwitcherBuilder>().Initialize(player, ECameraControllerType::FirstPerson);
    Get<IDamageIndicator>().Initialize(player);
    Get<IWeaponDefaultSelector>().Initialize(player);
    Get<IDropItemSyncManager>().Initialize();
    Get<ICrosshairHitController>().Inititalize();
    Get<ICharacterEvents>().Initialize();
    Get<IBotManagerUi>().Initialize();
    Get<ISettingsGeneralController>().Initialize();
    Get<IOfferwallStorage>().Initialize();
    Get<IBarrelsSyncManager>().Initialize();
    Get<IABTestFirstDropItemGoodWeapon>().Initialize();
    Get<IViewFilterSettingsSetter>().Initialize();
}

// Connects the ways out of the battle first, then starts the counting and the analytics, and
// builds the game mode last. The mode therefore starts with its disconnect handling, statistics
// and analytics already in place.
void GameInfrastructure::StartBattle(IPlayer& player)
{
    // The modes disconnect by themselves once the results are up.
    Get<IBattleResultsController>().OnOpen +=
        {this, [this] { Get<INetworkDiconnectObserver>().SetDisconnectCallback({}); }};
    // The exit is an event of the scene logic, so whatever raises it ends in the same OnExit
    // sequence.
    Get<IGameSceneLogic>().OnExit += {this, &GameInfrastructure::OnExit};
    Get<IBattlePerfomanceController>().StartPerfomanceCounting();
    // Until the results open, a lost connection is passed to the disconnect builder. The handler
    // above replaces this callback with an empty one.
    Get<INetworkDiconnectObserver>().SetDisconnectCallback(
        {this, [this] { Get<IDisconnectEventBuilder>().Disconnect(); }});
    StartAnalytics(player);
    Get<IGameStatisticStorage>().Increment(EStatisticType::GameStart);

    // The mode comes from the room and not from the scene, so one scene can serve several modes.
    const EGameMode mode = Get<INetworkRoomDataProvider<EGameMode>>().GetGameMode();
    // The player info view is required, while the polygon spawn points are looked up with
    // FindComponent and may be null in a level without them. A mode that uses them has to allow
    // for that.
    const GameModeViews views{.PlayerInfo = &_engine.RequireComponent<PlayerInfoView>(),
                              .PolygonSpawnPoints = _engine.FindComponent<SpawnPointProviderPolygonView>()};
    _currentGameModeState = Get<IGameModeStateBuilder>().BuildGameModeState(mode, player, views);
}

// Prepares the analytics in steps, with the battle start event as the last one, so that the event
// is sent with the scene, the bound game events and the battle data already set.
void GameInfrastructure::StartAnalytics(IPlayer& player)
{
    auto& analytics = Get<IAnalyticsEvents>();
    auto& characters = Get<ICharactersStorage>();
    auto& round = Get<IGameRoundController>();
    auto& landingArea = Get<IGameRoundLandingAreaController>();
    // A battle counts as running while either controller has a round in progress. If the landing
    // area round runs and the other does not, the result is true. The lambda captures references
    // to the services themselves, so it stays valid after this method returns, for as long as the
    // container keeps them.
    const Callback<bool()> inProgress{
        &round, [&round, &landingArea] { return round.RoundInProgress() || landingArea.RoundInProgress(); }};

    analytics.InitializeGame(inProgress, round, Get<IBattlePerfomanceController>(), characters);
    analytics.SetCurrentScene(ESceneType::Game);
    analytics.BindGameEvents(player, Get<ICharacterEvents>(), characters);
    // RoomName is optional, and value_or supplies a fallback, so a missing name does not stop the
    // start of the battle.
    analytics.SetBattleData(Get<INetworkConnector>().RoomName().value_or(""),
                            Get<INetworkRoomDataProvider<EGameMode>>().GetGameMode());
    analytics.SendEventBattleStart();
}

// Hands the services to the event mediator under the listener type they need: updates, application
// pause or application quit. A service that is bound but not registered here, or called in the
// update handler below, gets no frame calls from this installer.
void GameInfrastructure::RegisterForFrames()
{
    RegisterUpdatables<IWalkingCamera, IFollowingCamera, IDecalController, IScreenFadeController>();
    // Both round controllers listen for the pause, because either may be the one with a round in
    // progress.
    _eventMediator.Register<IApplicationPauseListener>(Get<IGameRoundController>());
    _eventMediator.Register<IApplicationPauseListener>(Get<IGameRoundLandingAreaController>());
    RegisterUpdatables<IBotSyncSender, ICrosshairHitController, IAliveCounterBehavior, IBattlePerfomanceController,
                       IRadar, IFullScreenMap>();
    _eventMediator.Register<IApplicationQuitListener>(Get<IGameSceneLogic>());
    // The builder may return no state for a mode, and then there is nothing to update.
    if (_currentGameModeState)
        _eventMediator.Register<IUpdatable>(*_currentGameModeState);

    // After every updatable, those that come later in the battle too.
    _eventMediator.OnUpdate += {this, [this](float deltaTime) {
                                    // The rounds are updated before the analytics, whose progress
                                    // callback asks both of them. The analytics thus sees the
                                    // state of this frame and not of the one before.
                                    Get<IGameRoundLandingAreaController>().CustomUpdate(deltaTime);
                                    Get<IGameRoundController>().CustomUpdate(deltaTime);
                                    Get<IAnalyticsEvents>().CustomUpdate(deltaTime);
                                }};
}

// Ends the battle in order: the rounds are closed, the room is left, the task progress is saved,
// and only then does the screen fade. The next scene is not loaded here but in the callback of the
// fade.
void GameInfrastructure::OnExit()
{
    // GameOver goes to both controllers, so the exit need not know which kind of round the mode
    // used.
    Get<IGameRoundController>().GameOver();
    Get<IGameRoundLandingAreaController>().GameOver();
    Get<INetworkConnector>().Disconnect();
    // Saved before the fade, so the progress does not depend on the fade or the scene change
    // finishing.
    Get<IDailyTasksProgressStorage>().SaveTasks();
    Get<IScreenFadeController>().BeginFastFade({this, &GameInfrastructure::LoadNextScene});
}

// Chooses the next scene by whether restart data is waiting: with data the player goes through the
// loading scene into another battle, without it back to the base.
void GameInfrastructure::LoadNextScene()
{
    const bool playsAgain = Get<ISharedRestartGameDataController>().HasData();
    Get<ISceneNavigation<ESceneType>>().LoadSceneAsync(playsAgain ? ESceneType::Loading : ESceneType::Base);
    // Has to stay the last call, since the two services used above are taken from the container
    // that is being torn down.
    Dispose();
}

// The way out when a phase of Initialization fails. The message is a view into the text of the
// exception, so it is used at once and not stored.
void GameInfrastructure::ReturnToLogin(std::string_view message)
{
    Log::Error("Exception. Return to lobby. Message: {}", message);
    Get<INetworkConnector>().Disconnect();
    auto& navigation = Get<ISceneNavigation<ESceneType>>();
    // A scene load may already be under way when the failure comes. It is stopped first, so that
    // it does not compete with the login scene.
    navigation.StopLoadScene();
    navigation.LoadSceneAsync(ESceneType::Login);
    Dispose();
}

// Disposes the services by interface and in a fixed order. A new service that holds event
// subscriptions or scene objects needs its own line here.
void GameInfrastructure::DisposeServices()
{
    _container.DisposeEach<ICameraControllerSwitcher>();
    _container.DisposeEach<ICharactersStorage>();
    _container.DisposeEach<ICharacterEvents>();
    _container.DisposeEach<IInputController>();
    _container.DisposeEach<IPlayersTableController>();
    _container.DisposeEach<INetworkObjectEventProvider>();
    _container.DisposeEach<INetworkEventSystem>();
    _container.DisposeEach<IBotSyncSender>();
    _container.DisposeEach<IBotSyncReceiver>();
    _container.DisposeEach<IBotManagerUi>();
    _container.DisposeEach<IDropItemSyncManager>();
    _container.DisposeEach<IDropItemMediator>();
    _container.DisposeEach<IGameRoundController>();
    _container.DisposeEach<IGameRoundLandingAreaController>();
    _container.DisposeEach<IInventoryWindow>();
    _container.DisposeEach<IAudioController>();
    _container.DisposeEach<INetworkProperties>();
    _container.DisposeEach<IRadar>();
    _container.DisposeEach<IFullScreenMap>();
    _container.DisposeEach<IWeaponSelector>();
    _container.DisposeEach<IAudioControllerBuilder>();
    _container.DisposeEach<IUiLayoutDataProviderBuilder>();
    _container.DisposeEach<IWeaponSelectorBuilder>();
    _container.DisposeEach<ICameraControllerSwitcherBuilder>();
    _container.DisposeEach<IInputBuilder>();
    _container.DisposeEach<IArmorController>();
    _container.DisposeEach<IDisconnectEventBuilder>();
    _container.DisposeEach<IBattleResultsController>();
    _container.DisposeEach<IDeathAreaController>();
    _container.DisposeEach<IPlayerKillsAndDeathsSaver>();
    _container.DisposeEach<IAnalyticsEvents>();
    _container.DisposeEach<IOfferwallInfoController>();
    _container.DisposeEach<IBattleResultsBuilder>();
    _container.DisposeEach<IGameTimeProvider>();
    _container.DisposeEach<IBarrelsStorage>();
    _container.DisposeEach<IBarrelsSyncManager>();
    _container.DisposeEach<IOfferwallExternalDataProvider>();
    _container.DisposeEach<ISettingsGeneralController>();
    _container.DisposeEach<ISettingsControlsController>();
    _container.DisposeEach<ICameraSettings>();
    _sharedContainer.Dispose();
    // Still null when Initialization failed before StartBattle had built the mode.
    if (_currentGameModeState)
        _currentGameModeState->Dispose();
    // The translator goes last, so texts can still be looked up while the others are being
    // disposed.
    _container.DisposeEach<ITranslator>();
}

} // namespace vexmoor
