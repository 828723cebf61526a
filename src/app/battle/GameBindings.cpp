/*
 * Lists the classes that stand behind the battle scene's interfaces.
 * GameInfrastructure::BindServices passes its container through eight functions grouped by
 * feature, which register type pairs, and a ninth that creates the window controller and the
 * window state machine on the spot. Pairs wait until they are asked for, so their order is free,
 * but the ninth function needs services while it runs and so comes after the others. Several
 * interfaces also appear in the hub's list, some with the same class and some with a battle
 * variant, which lets shared code ask for an interface without knowing the scene.
 */
#include "app/battle/GameInfrastructure.h"

#include "app/common/SceneFrameBindings.h"
#include "battle/builders/HudFeatureBuilders.h"
#include "battle/builders/SceneBuilders.h"
#include "battle/builders/WindowBuilders.h"
#include "battle/deatharea/DeathAreaController.h"
#include "battle/deatharea/DeathAreaDataProvider.h"
#include "battle/exit/BattleExitBuilders.h"
#include "battle/exit/GameSceneLogic.h"
#include "battle/intro/WalkingCameraBuilder.h"
#include "battle/modes/IGameModeState.h"
#include "battle/parachute/ParachuteController.h"
#include "battle/round/GameRoundController.h"
#include "battle/round/GameRoundLandingAreaController.h"
#include "battle/round/GameTimeProvider.h"
#include "battle/score/AliveCounterBehavior.h"
#include "bots/creation/BotBuilder.h"
#include "bots/creation/BotFactories.h"
#include "bots/creation/BotNamesProvider.h"
#include "bots/creation/BotViewsFactory.h"
#include "bots/creation/BotsDispersionDataProvider.h"
#include "bots/registry/BotManager.h"
#include "bots/registry/BotMediator.h"
#include "bots/spawning/BotSpawners.h"
#include "bots/sync/BotSyncReceiver.h"
#include "bots/sync/BotSyncSender.h"
#include "bots/tab/BotManagerUiController.h"
#include "characters/assembly/CharacterBindings.h"
#include "characters/input/InputController.h"
#include "contracts/battle/IAliveCounterBehavior.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/battle/IGameRoundLandingAreaController.h"
#include "contracts/battle/IGameTimeProvider.h"
#include "contracts/economy/IDailyTasksProgressStorage.h"
#include "contracts/economy/IGameStatisticStorage.h"
#include "contracts/hud/EGameWindowType.h"
#include "contracts/weapons/IAidKit.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IArmor.h"
#include "contracts/weapons/IBullet.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryItemFactory.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/weapons/IWeaponSelector.h"
#include "contracts/weapons/WeaponData.h"
#include "economy/award/IconsDataProvider.h"
#include "economy/offerwall/OfferwallController.h"
#include "economy/offerwall/OfferwallDataProviders.h"
#include "economy/offerwall/OfferwallInfoControllers.h"
#include "economy/offerwall/OfferwallStorage.h"
#include "economy/offerwall/OfferwallWindowController.h"
#include "economy/statistics/GameStatisticStorage.h"
#include "economy/tasks/DailyTasksDataProvider.h"
#include "economy/tasks/DailyTasksProgressStorage.h"
#include "frame/audio/IAudioController.h"
#include "frame/buildinfo/IPlayerSettingsDataProvider.h"
#include "frame/common/GameEnums.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/fade/IScreenFadeController.h"
#include "frame/fade/ScreenFadeController.h"
#include "frame/login/INicknameValidator.h"
#include "frame/messagebox/IMessageBox.h"
#include "frame/pooling/IPoolWrapper.h"
#include "frame/viewfilter/IViewFilter.h"
#include "frame/viewfilter/ViewFilter.h"
#include "frame/windows/IWindow.h"
#include "frame/windows/WindowController.h"
#include "hub/settings/SettingsControlsController.h"
#include "hub/settings/SettingsGeneralController.h"
#include "hub/start/MapInfoDataProvider.h"
#include "hud/damage/DamageIndicatorController.h"
#include "hud/elements/HudController.h"
#include "hud/elements/HudControllerBuilderGame.h"
#include "hud/hitmarker/CrosshairHitController.h"
#include "hud/killfeed/GameEventsInfoController.h"
#include "hud/layout/UiLayoutDataProvider.h"
#include "hud/layout/UiLayoutDataProviderBuilder.h"
#include "hud/map/FullScreenMapController.h"
#include "hud/nameplates/DecalController.h"
#include "hud/performance/BattlePerfomanceController.h"
#include "hud/playerstable/PlayersTableController.h"
#include "hud/radar/RadarController.h"
#include "hud/results/BattleResultsController.h"
#include "hud/showcase/BattleResultsPersonController.h"
#include "hud/tabs/TabMenuController.h"
#include "hud/windows/GameWindowFsm.h"
#include "services/abtests/ABTestFirstDropItemGoodWeapon.h"
#include "weapons/armor/ArmorController.h"
#include "weapons/bullets/BulletFactory.h"
#include "weapons/factory/WeaponFactory.h"
#include "weapons/inventory/InventoryFactory.h"
#include "weapons/inventorywindow/InventoryWindowController.h"
#include "weapons/items/IGrenade.h"
#include "weapons/items/InventoryItemFactory.h"
#include "weapons/items/ItemFactories.h"
#include "weapons/selector/WeaponDefaultSelector.h"
#include "weapons/tables/ItemDataProviders.h"
#include "weapons/tables/WeaponDataProvider.h"
#include "world/backpackwindow/TakeBackpackWindowController.h"
#include "world/barrels/BarrelsFactory.h"
#include "world/barrels/BarrelsInfoDataProvider.h"
#include "world/barrels/BarrelsSpawner.h"
#include "world/barrels/BarrelsStorage.h"
#include "world/barrels/BarrelsSyncManager.h"
#include "world/dropitems/DropItemFactory.h"
#include "world/dropitems/DropItemMediator.h"
#include "world/dropitems/DropItemSpawner.h"
#include "world/dropitems/DropItemSyncManager.h"
#include "world/spawnpoints/ISpawnPointProviders.h"
#include "world/spawnpoints/SpawnPointProviders.h"
#include "world/spawnpoints/SpawnPointProvidersContainer.h"

namespace vexmoor
{

namespace
{

void BindFrame(Container& container)
{
    // The hub's BindFrame starts with this same helper, so a change inside it reaches both scenes.
    BindSceneFrameServices(container);
    container.Bind<IScreenFadeController, ScreenFadeController>();
    container.Bind<IViewFilterSettingsSetter, ViewFilterSettingsSetter>();
}

void BindCharacters(Container& container)
{
    // Bound before BindWindowMachine runs, which is required: creating the window machine asks for
    // this interface at once.
    container.Bind<IInputController, InputController>();
    // The hub calls BindHubCharacters in its place, so a character service needed in both scenes
    // has to reach both helpers.
    BindBattleCharacters(container);
}

// Item kinds come as a provider and a factory: aid kits, ammo, armor, grenades and weapons each
// have both. A new kind would follow with the same pair, and binding a provider does not load its
// table.
void BindWeapons(Container& container)
{
    container.Bind<IAidKitsDataProvider, AidKitsDataProvider>();
    container.Bind<IAidKitsFactory, AidKitsFactory>();
    container.Bind<IAmmoDataProvider, AmmoDataProvider>();
    container.Bind<IAmmoFactory, AmmoFactory>();
    container.Bind<IArmorController, ArmorController>();
    container.Bind<IArmorDataProvider, ArmorDataProvider>();
    container.Bind<IArmorFactory, ArmorFactory>();
    container.Bind<IBulletFactory, BulletFactory>();
    container.Bind<IGrenadeDataProvider, GrenadeDataProvider>();
    container.Bind<IGrenadeFactory, GrenadeFactory>();
    container.Bind<IInventoryFactory, InventoryFactory>();
    container.Bind<IInventoryItemFactory, InventoryItemFactory>();
    container.Bind<IWeaponDataProvider, WeaponDataProvider>();
    container.Bind<IWeaponFactory, WeaponFactory>();
    // The same inventory and backpack window controllers as in the hub, so a change to either
    // class shows in both scenes.
    container.Bind<IInventoryWindow, InventoryWindowController>();
    container.Bind<ITakeBackpackWindowController, TakeBackpackWindowController>();
    container.Bind<IWeaponDefaultSelector, WeaponDefaultSelector>();
}

// Loot and barrels are laid out alike: each has a factory, a spawner, a sync manager and a spawn
// point provider. Loot adds a mediator, barrels add a storage and an info provider.
void BindWorld(Container& container)
{
    container.Bind<IDropItemFactory, DropItemFactory>();
    container.Bind<IDropItemSyncManager, DropItemSyncManager>();
    container.Bind<IDropItemMediator, DropItemMediator>();
    container.Bind<IDropItemSpawner, DropItemSpawner>();
    // Every kind of spawn point here has an interface of its own, because a service is looked up
    // by its interface: one shared interface could not tell the player's points from the
    // airplane's. The player and walking camera controllers are the hub's classes too.
    container.Bind<ISpawnPointProviderPlayer, SpawnPointProviderPlayerController>();
    container.Bind<ISpawnPointProviderDropItem, SpawnPointProviderDropItemController>();
    container.Bind<ISpawnPointProviderAirplane, SpawnPointProviderAirplaneController>();
    container.Bind<ISpawnPointProviderLandingArea, SpawnPointProviderLandingAreaController>();
    container.Bind<ISpawnPointProviderWalkingCamera, SpawnPointProviderWalkingCameraController>();
    // Bound beside the single providers, not in place of them: a consumer can ask for one provider
    // or for this container.
    container.Bind<ISpawnPointProvidersContainer, SpawnPointProvidersContainer>();
    container.Bind<IBarrelsInfoDataProvider, BarrelsInfoDataProvider>();
    container.Bind<IBarrelsFactory, BarrelsFactory>();
    container.Bind<IBarrelsStorage, BarrelsStorage>();
    container.Bind<ISpawnPointProviderBarrels, SpawnPointProviderBarrelsController>();
    container.Bind<IBarrelsSpawner, BarrelsSpawner>();
    container.Bind<IBarrelsSyncManager, BarrelsSyncManager>();
}

// Bots have a spawner, a factory, a views factory and a builder of their own. Sync is split into
// two services, a sender and a receiver, so one class can be replaced without touching the other's
// binding.
void BindBots(Container& container)
{
    container.Bind<IBotFactory, BotFactory>();
    container.Bind<IBotViewsFactory, BotViewsFactory>();
    container.Bind<IBotSpawner, BotSpawner>();
    container.Bind<IBotManager, BotManager>();
    container.Bind<IBotBuilder, BotBuilder>();
    container.Bind<IBotMediator, BotMediator>();
    container.Bind<IBotNamesProvider, BotNamesProvider>();
    container.Bind<IBotManagerUi, BotManagerUiController>();
    container.Bind<IBotSyncSender, BotSyncSender>();
    container.Bind<IBotSyncReceiver, BotSyncReceiver>();
    container.Bind<IBotsDispersionDataProvider, BotsDispersionDataProvider>();
}

// Of this group, IHudController is the one interface that the hub's list names as well, with the
// same class. The builder for it is bound in BindBattle, since that class differs between the
// scenes.
void BindHud(Container& container)
{
    container.Bind<IDecalController, DecalController>();
    container.Bind<IPlayersTableController, PlayersTableController>();
    container.Bind<IGameEventsInfoController, GameEventsInfoController>();
    container.Bind<IHudController, HudController>();
    container.Bind<ITabMenuController, TabMenuController>();
    container.Bind<IBattleResultsController, BattleResultsController>();
    container.Bind<IBattleResultsPerson, BattleResultsPersonController>();
    container.Bind<ICrosshairHitController, CrosshairHitController>();
    container.Bind<IBattlePerfomanceController, BattlePerfomanceController>();
    container.Bind<IRadar, RadarController>();
    container.Bind<IFullScreenMap, FullScreenMapController>();
    container.Bind<IUiLayoutDataProvider, UiLayoutDataProvider>();
    container.Bind<IDamageIndicator, DamageIndicatorController>();
}

// Many of these lines bind builders, and binding one does not run it. The hub's installer shows
// the pattern: it fetches a builder through Get and calls Build, with the player or a parent
// object where needed.
void BindBattle(Container& container)
{
    container.Bind<IGameSceneLogic, GameSceneLogic>();
    container.Bind<IGameRoundController, GameRoundController>();
    container.Bind<IGameRoundLandingAreaController, GameRoundLandingAreaController>();
    container.Bind<IGameSceneBuilder, GameSceneBuilder>();
    container.Bind<IParachuteFactory, ParachuteFactory>();
    // The hub uses this class and AudioControllerBuilder unchanged, so neither may come to depend
    // on a battle service that the hub does not bind.
    container.Bind<IWeaponSelectorBuilder, WeaponSelectorBuilder>();
    container.Bind<IAliveCounterBehavior, AliveCounterBehavior>();
    container.Bind<IDeathAreaController, DeathAreaController>();
    // A battle variant: the hub binds HudControllerBuilderBase to this interface, and
    // WalkingCameraBuilderBase where this list has WalkingCameraBuilder. Callers see the interface
    // alone, so this line decides which HUD setup runs.
    container.Bind<IHudControllerBuilder, HudControllerBuilderGame>();
    container.Bind<INetworkDisconnectBuilder, GameNetworkRulesBuilder>();
    container.Bind<IWindowControllerBuilder, WindowControllerBuilderGame>();
    container.Bind<IAudioControllerBuilder, AudioControllerBuilder>();
    container.Bind<IDisconnectEventBuilder, DisconnectEventBuilder>();
    container.Bind<IGameModeStateBuilder, GameModeStateBuilder>();
    container.Bind<ITabMenuBuilder, TabMenuBuilder>();
    container.Bind<IWalkingCameraBuilder, WalkingCameraBuilder>();
    container.Bind<IUiLayoutDataProviderBuilder, UiLayoutDataProviderBuilder>();
    container.Bind<IMapBuilder, MapBuilder>();
    container.Bind<IDeathAreaDataProvider, DeathAreaDataProvider>();
    container.Bind<IPlayerKillsAndDeathsSaver, PlayerKillsAndDeathsSaver>();
    container.Bind<IBattleResultsBuilder, BattleResultsBuilder>();
    container.Bind<IGameTimeProvider, GameTimeProvider>();
    container.Bind<IWindowFSMBuilder, WindowFSMBuilderGame>();
}

// The hub's list names several of these as well, but the two installers share no list for them: a
// class swapped here stays as it was in the hub until it is changed there too.
void BindMenus(Container& container)
{
    container.Bind<IMapInfoDataProvider, MapInfoDataProvider>();
    container.Bind<IDailyTasksDataProvider, DailyTasksDataProvider>();
    container.Bind<IDailyTasksProgressStorage, DailyTasksProgressStorage>();
    container.Bind<IOfferwallController, OfferwallController>();
    container.Bind<IOfferwallExternalDataProvider, OfferwallExternalDataProvider>();
    container.Bind<IOfferwallInternalDataProvider, OfferwallInternalDataProvider>();
    container.Bind<IOfferwallStorage, OfferwallStorage>();
    container.Bind<IIconsDataProvider, IconsDataProvider>();
    container.Bind<IOfferwallWindowController, OfferwallWindowController>();
    // The battle's variant; the hub binds OfferwallInfoControllerLobby. The offerwall's other five
    // services are the same classes in both scenes.
    container.Bind<IOfferwallInfoController, OfferwallInfoControllerGame>();
    container.Bind<IGameStatisticStorage, GameStatisticStorage>();
    container.Bind<IABTestFirstDropItemGoodWeapon, ABTestFirstDropItemGoodWeapon>();
    // The hub lists five settings controllers; this list names two of them, general and controls.
    container.Bind<ISettingsGeneralController, SettingsGeneralController>();
    container.Bind<ISettingsControlsController, SettingsControlsController>();
}

/// The window machine exists before the first view is joined, and with it the input controller that it asks for.
void BindWindowMachine(Container& container)
{
    // BindInstance registers a finished object, so Create makes it here and now, and whatever it
    // asks for while being made has to be bound already. The enum is part of the interface type: a
    // window controller for another enum would be a different service.
    container.BindInstance<IWindowController<EGameWindowType>>(
        container.Create<WindowControllerAdvanced<EGameWindowType>>());
    // Created second, when the window controller is already registered, so a lookup of the
    // controller during this call can succeed.
    container.BindInstance<IWindowFSM<EGameWindowType>>(container.Create<GameWindowFsm>());
}

} // namespace

// A service is made when it is first asked for, so the order here does not matter, but for the window machine.
void GameInfrastructure::BindServices()
{
    BindFrame(_container);
    BindCharacters(_container);
    BindWeapons(_container);
    BindWorld(_container);
    BindBots(_container);
    BindHud(_container);
    BindBattle(_container);
    BindMenus(_container);
    // Has to stay behind BindCharacters. Moved to the top, it would ask for IInputController
    // before that interface is bound.
    BindWindowMachine(_container);
}

} // namespace vexmoor
