/*
 * Brings the hub up in fixed phases and releases its services at the end. Initialization binds the
 * services, joins the scene's views to them, loads saved data and tables, and creates the local
 * player; it then initialises services, runs builders, starts the intro camera and registers the
 * per-frame updates. The phases share the container, reached through Get, and pass the player and
 * the scene's object storage along as references. Their order matters, since later phases use what
 * earlier ones have set up. DisposeServices is the counterpart and names the services to release.
 */
#include "app/base/BaseInfrastructure.h"

#include "app/base/BaseSceneObjectStorage.h"
#include "battle/builders/SceneBuilders.h"
#include "characters/assembly/IPlayerBuilder.h"
#include "characters/assembly/IPlayerViewsFactory.h"
#include "characters/camera/ICameraSettings.h"
#include "characters/input/IInputController.h"
#include "characters/routing/IInputBuilder.h"
#include "characters/scenecameras/IWalkingCamera.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/battle/IObjectParentStorage.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/economy/IDailyTasksProgressStorage.h"
#include "contracts/economy/IGameStatisticStorage.h"
#include "contracts/economy/IItemAwardWindowController.h"
#include "contracts/economy/ILeagueDataProvider.h"
#include "contracts/economy/IOfferwall.h"
#include "contracts/economy/ISkins.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IWeaponSelector.h"
#include "contracts/weapons/WeaponData.h"
#include "economy/bank/AdProductsCooldownController.h"
#include "economy/bank/IShopBankController.h"
#include "economy/bank/ShopIAPData.h"
#include "economy/crosspromo/ICrossPromoWindow.h"
#include "economy/rank/IRankWindowController.h"
#include "economy/skinshop/IShopSkinsController.h"
#include "economy/tasks/DailyTasksDataProvider.h"
#include "economy/tasks/IDailyTasksWindow.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "frame/audio/IAudioController.h"
#include "frame/buildinfo/IPlayerSettingsDataProvider.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/fade/IScreenFadeController.h"
#include "frame/profile/SharedData.h"
#include "frame/viewfilter/IViewFilter.h"
#include "hub/connection/NetworkUiBaseBuilder.h"
#include "hub/dialogues/Dialogues.h"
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
#include "hub/triggers/BasePlaceTrigger.h"
#include "hub/windows/BaseWindowFSM.h"
#include "network/connection/INetworkConnector.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "services/translator/ITranslator.h"
#include "weapons/inventorywindow/IInventoryWindow.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

namespace vexmoor
{

namespace
{

/// The profile's skin, or, when the catalogue no longer has it, the first one that everybody owns, which is then kept.
const std::string& WornSkin(SharedData& profile, IShopSkinsDataProvider& catalogue)
{
    const auto skins = catalogue.GetShopSkinDatas();
    // Matching is by exact name. With a saved X and a catalogue of A, not default, then B and C,
    // both default, this search fails, the next one stops at B, and B is saved.
    if (std::ranges::find(skins, profile.SkinName, &ShopSkinData::Name) != skins.end())
        return profile.SkinName;
    if (const auto fallback = std::ranges::find_if(skins, &ShopSkinData::IsDefault); fallback != skins.end())
    {
        // Logged before the assignment below, which overwrites the old name.
        Log::Warning("The saved skin {} is not in the catalogue; {} is worn instead.", profile.SkinName,
                     fallback->Name);
        profile.SkinName = fallback->Name;
        profile.Save();
    }
    // Without a default entry, as in an empty catalogue, the unknown name goes back unchanged and
    // nothing is saved. The returned reference is to the profile's own string, not to an entry of
    // the local list, so it stays usable after this function ends.
    return profile.SkinName;
}

} // namespace

// BindServices must come before the first Get. JoinViews precedes LoadData, which already sets the
// nickname on the lobby's player info. The player exists before the two phases that hand it to
// services, and the spawn points are initialised before StartIntro draws one.
void BaseInfrastructure::Initialization()
{
    const auto& objects = _engine.RequireComponent<BaseSceneObjectStorage>();
    BindServices();
    JoinViews(objects);
    LoadData();
    IPlayer& player = CreatePlayer();
    InitializeServices(player, objects);
    RunBuilders(player, objects);
    StartIntro(player);
    RegisterForFrames();
}

void BaseInfrastructure::LoadData()
{
    // Read through a const reference: the one repair of the profile, for a lost skin, is left to
    // CreatePlayer.
    const auto& profile = Get<SharedData>();
    Get<ILobbyPlayerInfo>().SetNickname(profile.PlayerNickname);
    Get<ILobbyPlayerInfo>().SetDanger(profile.PlayerDangerPublic);
    Get<IWeaponDataProvider>().LoadData("Jsons/Weapons");
    Get<IMapInfoDataProvider>().LoadData("Jsons/MapsInfo");
    Get<ILeagueDataProvider>().LoadData("Jsons/Leagues");
    Get<IShopIAPsDataProvider>().LoadData("Jsons/ShopBank");
    // The remote offer list arrives later.
    Get<IOfferwallExternalDataProvider>().LoadData();
    Get<IOfferwallInternalDataProvider>().LoadData("Jsons/Offerwall");
    Get<IDailyTasksDataProvider>().LoadData("Jsons/DailyTasks");
    Get<IAmmoDataProvider>().LoadData("Jsons/Ammo");
    Get<IViewFilterDataProvider>().LoadData("Jsons/ViewFilter");
    // Dialogues are keyed by type. Rank is the one type loaded here, while the dialogue camera
    // later gets parents for Rank, ShopBank and ShopSkins.
    Get<IDialoguesDataProvider>().LoadData(EDialogType::Rank, "Jsons/Dialogues/RankDialogue");
    Get<ICurrencyStorage<ECurrencyType>>().Load();
    Get<IPlayerSettingsDataProvider>().Load();
    Get<IGameStatisticStorage>().Load();
}

// Returns a reference and stores nothing in the installer, so Initialization has to pass the
// player on to the three later phases that need it.
IPlayer& BaseInfrastructure::CreatePlayer()
{
    Get<IAudioControllerBuilder>().Build();
    auto& profile = Get<SharedData>();
    // WornSkin may rewrite and save the profile, hence the non-const reference above. The view
    // object comes first because the player builder takes it as an argument.
    GameObject& avatar =
        Get<IPlayerViewsFactory>().CreateLocalViewObject(WornSkin(profile, Get<IShopSkinsDataProvider>()));
    IPlayer& player = Get<IPlayerBuilder>().BuildLocalPlayer(profile.PlayerNickname, avatar);
    // The hub has bullets, but no loot and no barrels.
    Get<IObjectParentStorage>().CreateParentObject(BulletsParentName);
    Get<IAnalyticsEvents>().SetCurrentScene(ESceneType::Base);
    return player;
}

// The order carries dependencies that the arguments show: the avatar controller gets the player
// before the skin shop gets the avatar controller, and the window factory gets the player before
// the window machine starts.
void BaseInfrastructure::InitializeServices(IPlayer& player, const BaseSceneObjectStorage& objects)
{
    Get<ISpawnPointProviderWeaponObjects>().Initialize();
    Get<IWeaponDefaultSelector>().Initialize(player);
    Get<ICameraSettings>().Initialize();
    Get<ICameraControllerSwitcherBuilder>().Initialize(player, ECameraControllerType::ThirdPerson);
    Get<IInventoryWindow>().Initialize(player.Inventory());
    Get<ISettingsGeneralController>().Initialize();
    Get<IRankWindowController>().Initialize();
    Get<IOfferwallStorage>().Initialize();
    Get<IOfferwallController>().Initialize();
    Get<IDailyTasksProgressStorage>().Initialize();
    Get<IDailyTasksWindowController>().Initialize();
    Get<IWeaponSeeker>().Initialize();
    Get<IWeaponCollectorBase>().Initialize(player);
    Get<IWeaponObjectsManager>().Initialize(*objects.WeaponObjectParent);
    Get<IBaseAvatarController>().Initialize(player);
    Get<IDialoguesCamera>().Initialize({{EDialogType::Rank, objects.RankCameraParent.Get()},
                                        {EDialogType::ShopBank, objects.ShopBankCameraParent.Get()},
                                        {EDialogType::ShopSkins, objects.ShopSkinsCameraParent.Get()}});
    Get<IAdProductsCooldownController>().Load();
    Get<IShopBankController>().Initialize();
    Get<IShopSkinsController>().Initialize(Get<IBaseAvatarController>());
    Get<ISettingsViewFilterController>().Initialize();
    Get<IBaseWindowFSMFactory>().Initialize(player);
    Get<IBaseWindowFSM>().Initialize();
    Get<ISpawnPointProviderPlayer>().Initialize();
    Get<ISpawnPointProviderWalkingCamera>().Initialize();
}

void BaseInfrastructure::RunBuilders(IPlayer& player, const BaseSceneObjectStorage& objects)
{
    Get<IHudControllerBuilder>().Build(player);
    Get<INetworkUiBuilder>().Build();
    Get<IWeaponSelectorBuilder>().Build(player, *objects.WeaponSelectorParent);
    Get<IBasePlaceTriggerBuilder>().Build();
    Get<IMainMenuControllerBuilder>().Build();
    // This view is not joined to a service in JoinViews; it is given the currency storage
    // directly, which LoadData has loaded by now.
    _engine.RequireComponent<DrawBalanceView>().Initialize(Get<ICurrencyStorage<ECurrencyType>>());
    // Runs after the selector has been built, and follows the Initialize call of the previous
    // phase that passed in the player.
    Get<IWeaponDefaultSelector>().Select();
    Get<IAnalyticsEvents>().SendEventUiScreen(EUiScreen::MainMenu);
}

void BaseInfrastructure::StartIntro(IPlayer& player)
{
    const SpawnPointInfo spawnPoint = Get<ISpawnPointProviderPlayer>().GetRandomSpawnPoint();
    Get<IWalkingCameraBuilder>().Build(player, spawnPoint, {});
}

// Comes last in Initialization, so this method puts no service into the frame loop while the hub
// is still half built. A further service that needs per-frame calls can be added to this list.
void BaseInfrastructure::RegisterForFrames()
{
    RegisterUpdatables<IWalkingCamera, ISettingsServerController, IAutoConnector, IScreenFadeController,
                       IDailyTasksWindowController, ICrossPromoWindowBuilder>();
}

void BaseInfrastructure::DisposeServices()
{
    _container.DisposeEach<IAudioController, IAudioControllerBuilder, IBasePlaceTriggerController,
                           ICameraControllerSwitcher, ICameraControllerSwitcherBuilder, ICharactersStorage,
                           IDailyTaskSkipMessage, IDailyTasksWindowController, IDialoguesController, IInputBuilder,
                           IInputController, IInventoryWindow, IItemAwardWindowController, ILobbyPlayerInfo,
                           IOfferwallExternalDataProvider, IOfferwallInfoController, IOfferwallWindowController,
                           IPlayerSettingsDataProvider, IRankWindowController, ISettingsControlsController,
                           ISettingsGeneralController, ISettingsLanguageController, ISettingsServerController,
                           IShopBankController, IWeaponSeeker, IWeaponSelectorBuilder, ICameraSettings>();
    // Its reply to a lost link and its listener of the ads are held by app-wide services, which would otherwise call
    // the hub after it is gone.
    _container.DisposeEach<INetworkUiBuilder>();
    // A statement of its own, so the translator is disposed after the windows and the network UI
    // named above.
    _container.DisposeEach<ITranslator>();
}

} // namespace vexmoor
