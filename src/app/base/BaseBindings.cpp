/*
 * Fills the hub's container with pairs of an interface and the class behind it; the code written
 * out here looks up no service. BaseInfrastructure::Initialization calls BindServices ahead of its
 * other phases, because JoinViews and LoadData already ask the container for these interfaces.
 * BindServices passes one container through six functions grouped by feature, three of which start
 * with a helper that binds a whole set. The group a line stands in has no effect on how it is
 * resolved; what counts is that the interface is bound by the time of its first lookup.
 */
#include "app/base/BaseInfrastructure.h"

#include "app/common/SceneFrameBindings.h"
#include "battle/builders/SceneBuilders.h"
#include "battle/builders/WindowBuilders.h"
#include "characters/assembly/CharacterBindings.h"
#include "characters/input/InputController.h"
#include "characters/routing/BaseInputBuilder.h"
#include "economy/common/EconomyWindows.h"
#include "economy/offerwall/OfferwallController.h"
#include "economy/offerwall/OfferwallDataProviders.h"
#include "economy/offerwall/OfferwallInfoControllers.h"
#include "economy/offerwall/OfferwallStorage.h"
#include "economy/offerwall/OfferwallWindowController.h"
#include "frame/fade/ScreenFadeController.h"
#include "frame/viewfilter/ViewFilter.h"
#include "hub/connection/NetworkUiBaseBuilder.h"
#include "hub/dialogues/DialoguesCamera.h"
#include "hub/dialogues/DialoguesController.h"
#include "hub/dialogues/DialoguesDataProvider.h"
#include "hub/intro/HubBuilders.h"
#include "hub/menu/BaseWindows.h"
#include "hub/menu/MainMenu.h"
#include "hub/pickup/WeaponPickup.h"
#include "hub/playerinfo/LobbyPlayerInfoController.h"
#include "hub/settings/SettingsControlsController.h"
#include "hub/settings/SettingsGeneralController.h"
#include "hub/settings/SettingsLanguageController.h"
#include "hub/settings/SettingsServerController.h"
#include "hub/settings/SettingsViewFilterController.h"
#include "hub/start/MapInfoDataProvider.h"
#include "hub/start/StartModeGameController.h"
#include "hub/triggers/BasePlaceTrigger.h"
#include "hub/windows/BaseWindowFSM.h"
#include "hud/elements/HudController.h"
#include "network/connection/AutoConnector.h"
#include "weapons/bullets/BulletFactory.h"
#include "weapons/factory/WeaponFactory.h"
#include "weapons/inventory/InventoryFactory.h"
#include "weapons/inventorywindow/InventoryWindowController.h"
#include "weapons/items/ItemFactories.h"
#include "weapons/selector/WeaponDefaultSelector.h"
#include "weapons/selector/WeaponSelector.h"
#include "weapons/tables/ItemDataProviders.h"
#include "weapons/tables/WeaponDataProvider.h"
#include "world/backpackwindow/TakeBackpackWindowController.h"
#include "world/spawnpoints/SpawnPointProviders.h"

namespace vexmoor
{

namespace
{

// GameBindings.cpp has a function with the same name and signature. Both stand in unnamed
// namespaces, so they do not clash at link time, but the two files could not be compiled as one
// unit.
void BindFrame(Container& container)
{
    BindSceneFrameServices(container);
    container.Bind<IScreenFadeController, ScreenFadeController>();
}

void BindCharactersAndWeapons(Container& container)
{
    BindHubCharacters(container);
    container.Bind<IInputController, InputController>();
    // Input is split in two: InputController gets its view in JoinViews, while the builder is a
    // separate interface, and DisposeServices releases both.
    container.Bind<IInputBuilder, BaseInputBuilder>();
    container.Bind<IInventoryFactory, InventoryFactory>();
    container.Bind<IWeaponFactory, WeaponFactory>();
    // Binding a data provider reads no table. LoadData later passes "Jsons/Weapons" to this one
    // and "Jsons/Ammo" to the ammo provider, so a new provider needs its own call there as well.
    container.Bind<IWeaponDataProvider, WeaponDataProvider>();
    container.Bind<IBulletFactory, BulletFactory>();
    container.Bind<IAmmoDataProvider, AmmoDataProvider>();
    container.Bind<IAmmoFactory, AmmoFactory>();
    // Used in two steps: InitializeServices gives it the player, and RunBuilders calls Select near
    // its end, after the selector builder has run.
    container.Bind<IWeaponDefaultSelector, WeaponDefaultSelector>();
    container.Bind<IWeaponSelector, WeaponSelector>();
    container.Bind<ITakeBackpackWindowController, TakeBackpackWindowController>();
    container.Bind<IInventoryWindow, InventoryWindowController>();
    // The battle's own builders serve the hub as they are.
    container.Bind<IWeaponSelectorBuilder, WeaponSelectorBuilder>();
    container.Bind<IAudioControllerBuilder, AudioControllerBuilder>();
}

// InitializeServices starts these four in another order: the spawn points, the seeker, the
// collector with the player, then the manager with its parent object.
void BindPickup(Container& container)
{
    container.Bind<ISpawnPointProviderWeaponObjects, SpawnPointProviderWeaponObjectsController>();
    container.Bind<IWeaponObjectsManager, WeaponObjectsManager>();
    container.Bind<IWeaponSeeker, WeaponSeeker>();
    container.Bind<IWeaponCollectorBase, WeaponCollectorBase>();
}

void BindHub(Container& container)
{
    container.Bind<IHudController, HudController>();
    // The battle binds the same interface to HudControllerBuilderGame. Code that asks for
    // IHudControllerBuilder therefore gets the scene's own variant without a branch; the walking
    // camera builder below differs in the same way.
    container.Bind<IHudControllerBuilder, HudControllerBuilderBase>();
    container.Bind<ISpawnPointProviderPlayer, SpawnPointProviderPlayerController>();
    container.Bind<ISpawnPointProviderWalkingCamera, SpawnPointProviderWalkingCameraController>();
    container.Bind<IWalkingCameraBuilder, WalkingCameraBuilderBase>();
    container.Bind<IBasePlaceTriggerController, BasePlaceTriggerController>();
    container.Bind<IBasePlaceTriggerBuilder, BasePlaceTriggerBuilder>();
    container.Bind<IStartModeGameController, StartModeGameController>();
    container.Bind<IMapInfoDataProvider, MapInfoDataProvider>();
    container.Bind<IAutoConnector, AutoConnector>();
    container.Bind<INetworkUiBuilder, NetworkUiBaseBuilder>();
    container.Bind<IMainMenuController, MainMenuController>();
    container.Bind<IMainMenuControllerBuilder, BaseMainMenuControllerBuilder>();
    container.Bind<IBaseWindowsController, BaseWindowsController>();
    container.Bind<IDialoguesController, DialoguesController>();
    container.Bind<IDialoguesCamera, DialoguesCameraController>();
    container.Bind<IDialoguesDataProvider, DialoguesDataProvider>();
    // The factory and the machine are separate services: InitializeServices gives the factory the
    // player before it initialises the machine.
    container.Bind<IBaseWindowFSMFactory, BaseWindowFSMFactory>();
    container.Bind<IBaseWindowFSM, BaseWindowControllerFSM>();
    container.Bind<ILobbyPlayerInfo, LobbyPlayerInfoController>();
}

void BindSettings(Container& container)
{
    container.Bind<ISettingsGeneralController, SettingsGeneralController>();
    container.Bind<ISettingsControlsController, SettingsControlsController>();
    container.Bind<ISettingsLanguageController, SettingsLanguageController>();
    container.Bind<ISettingsServerController, SettingsServerController>();
    container.Bind<ISettingsViewFilterController, SettingsViewFilterController>();
}

void BindEconomy(Container& container)
{
    BindHubEconomyWindows(container);
    container.Bind<IOfferwallExternalDataProvider, OfferwallExternalDataProvider>();
    container.Bind<IOfferwallInternalDataProvider, OfferwallInternalDataProvider>();
    container.Bind<IOfferwallStorage, OfferwallStorage>();
    container.Bind<IOfferwallController, OfferwallController>();
    // The lobby variant belongs with OfferwallInfoLobbyView, which JoinViews attaches to this
    // interface; the battle binds OfferwallInfoControllerGame instead. Changing the class here
    // means checking the view there.
    container.Bind<IOfferwallInfoController, OfferwallInfoControllerLobby>();
    container.Bind<IOfferwallWindowController, OfferwallWindowController>();
}

} // namespace

// A service is made when it is first asked for, so the order here does not matter.
void BaseInfrastructure::BindServices()
{
    BindFrame(_container);
    BindCharactersAndWeapons(_container);
    BindPickup(_container);
    BindHub(_container);
    BindSettings(_container);
    BindEconomy(_container);
}

} // namespace vexmoor
