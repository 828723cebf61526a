/*
 * Runs the training range. Initialize binds the mode's services, has the master close the room and
 * place barrels and bots, and then asks for the local player to be spawned behind a fade;
 * OnSpawned completes the setup with camera, input and weapon. A death leads through a fast fade
 * to OnFinishScreenFade, which returns the player to the point stored at the start. No handler for
 * the end of the round is registered here, unlike in Deathmatch. The inventory operations made in
 * Initialize serve the action button and the per-frame update until Dispose.
 */
#include "battle/modes/GameModeStatePolygon.h"

#include "battle/score/RankCalculators.h"
#include "bots/creation/ArmBot.h"
#include "bots/creation/BotFactories.h"
#include "bots/creation/IBotFactory.h"
#include "bots/entity/IBot.h"
#include "bots/registry/IBotManager.h"
#include "bots/spawning/BotSpawners.h"
#include "bots/spawning/BotsPolygonWayPointsGroup.h"
#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/input/IInputController.h"
#include "characters/routing/GameInputBuilder.h"
#include "characters/spawning/IPlayerSpawnerBehavior.h"
#include "characters/spawning/PlayerDeath.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/hud/EGameWindowType.h"
#include "contracts/hud/IHudController.h"
#include "contracts/weapons/IInventoryItemFactory.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/weapons/IWeaponAimBehavior.h"
#include "contracts/weapons/IWeaponSelector.h"
#include "contracts/weapons/WeaponData.h"
#include "engine/scene/GameObject.h"
#include "frame/fade/IScreenFadeController.h"
#include "frame/windows/IWindow.h"
#include "hud/nameplates/IDecalController.h"
#include "hud/playerinfo/PlayerInfoControllerDeathmatch.h"
#include "hud/playerinfo/PlayerInfoView.h"
#include "hud/radar/IRadar.h"
#include "network/properties/INetworkProperties.h"
#include "network/rooms/NetworkProperties.h"
#include "world/barrels/IBarrels.h"
#include "world/loot/InventoryOperationsPolygon.h"
#include "world/spawnpoints/SpawnPointProviderPolygonController.h"
#include "world/spawnpoints/SpawnPointProviderPolygonView.h"

namespace vexmoor
{

namespace
{

/// The master places as many barrels as in a Deathmatch.
constexpr int BarrelsCount = 60;
/// The area bot's ammo, more than it can fire in a sitting.
constexpr int AreaBotExtraAmmo = 999999;

} // namespace

void GameModeStatePolygon::Initialize(IPlayer& localPlayer)
{
    // The spawn points, bot factory, bot spawner and info controller fetched later are bound here,
    // so no Get for them may move above this call.
    BindModeServices();
    _localPlayer = &localPlayer;
    _playerInfo = &Get<IPlayerInfoController>();
    if (_playerInfoView)
        BinderExtension::Bind(*_playerInfo, *_playerInfoView);
    // The view is bound before Initialize is called on the points, and the points are read only
    // after that: first for the bots, then for the player. Keep that order.
    auto& points = Get<ISpawnPointProviderPolygon>();
    if (_spawnPointView)
        BinderExtension::Bind(points, *_spawnPointView);

    auto& network = Get<INetworkProperties>();
    // Nobody else joins the range once it is open.
    if (network.LocalPlayerIsMaster())
        network.SetProperty(NetworkProperties::Room::RoomIsClosed, "TRUE");
    points.Initialize();
    ShowNameplates();

    // Created through the container and kept as a raw pointer: this class calls its Dispose but
    // does not delete it.
    _inventoryOperations = &_container.Create<InventoryOperationsPolygon>(_container);
    _inventoryOperations->Initialize(localPlayer);
    // Only the master places barrels and bots, so a room with several clients would still get one
    // set.
    if (network.LocalPlayerIsMaster())
    {
        Get<IBarrelsSpawner>().CreateAndSpawnBarrels(BarrelsCount);
        CreateAndSpawnBots();
    }
    Get<IGameRoundController>().Initialize(EGameMode::Polygon);

    // Kept in a field because each respawn uses this same point, where Deathmatch draws a new one.
    _playerPoint = points.GetPlayerPoint();
    // The camera and the input are set up in OnSpawned, so nothing below may count on them being
    // there yet.
    Get<IPlayerSpawnerBehavior>().SpawnPlayerWithFade(localPlayer, _playerPoint, false,
                                                      {this, &GameModeStatePolygon::OnSpawned});
    localPlayer.Model().OnDie += {this, &GameModeStatePolygon::PlayerModelOnDie};
    IWeaponsContainer& weapons = localPlayer.WeaponsContainer();
    weapons.SetCurrentWeapon(weapons.DefaultWeapon());
    _playerInfo->Initialization(localPlayer.Model(), localPlayer.StatisticContainer());
    Get<IRadar>().Show();
    HideHudElements();
}

// The rank calculator and the player info controller are the Deathmatch classes. No reward
// calculator or start items are bound here, so code shared between the modes cannot count on this
// one to provide them.
void GameModeStatePolygon::BindModeServices()
{
    _container.Bind<IInputBuilder, GameInputBuilder>();
    _container.Bind<ISpawnPointProviderPolygon, SpawnPointProviderPolygonController>();
    _container.Bind<IBotFactoryPolygon, BotFactoryPolygon>();
    _container.Bind<IBotSpawnerPolygon, BotSpawnerPolygon>();
    _container.Bind<IRankCalculator, RankCalculatorDeathmatch>();
    _container.Bind<IPlayerInfoController, PlayerInfoControllerDeathmatch>();
}

void GameModeStatePolygon::ShowNameplates()
{
    auto& nameplates = Get<IDecalController>();
    nameplates.SetVisible(true);
    nameplates.SetVisibleHp(true);
    nameplates.SetVisibleNickname(false);
    nameplates.SetMaxDistanceForDraw(DecalsMaxDistanceForDraw);
}

void GameModeStatePolygon::HideHudElements()
{
    // Switches off single elements and leaves the HUD root alone; the root is what
    // OnFinishScreenFade activates after a death.
    auto& hud = Get<IHudController>();
    for (const EHudControllerElement element :
         {EHudControllerElement::PlayerStats, EHudControllerElement::RoomTime, EHudControllerElement::PlayerArmor})
        hud.SetElementState(element, false);
}

// Called only on the master and only after the points are initialised, since the numbers of stand
// bots and way bots come from those points.
void GameModeStatePolygon::CreateAndSpawnBots()
{
    CreateStandBots();
    CreateAreaBot();
    CreateWayBots();
}

void GameModeStatePolygon::CreateStandBots()
{
    auto& points = Get<ISpawnPointProviderPolygon>();
    // The index only counts: 4 stand points give 4 bots. It is not passed on, so which point a bot
    // takes is left to the spawner.
    for (size_t i = 0; i < points.GetAllStandPoints().size(); ++i)
    {
        IBot& bot = Get<IBotFactoryPolygon>().CreateBot(EBotPolygonType::StandBot);
        Get<IBotBuilder>().BuildPolygonBot(bot, BotsSkinName);
        // The respawn is configured before the first spawn, so it is already in place whenever the
        // bot first dies. The area bot and the way groups keep the same order.
        Get<IBotSpawnerPolygon>().ConfigureStandBotRespawn(bot);
        Get<IBotSpawnerPolygon>().SpawnStandBot(bot);
        Get<IBotMediator>().AddBot(bot);
    }
}

void GameModeStatePolygon::CreateAreaBot()
{
    IBot& bot = Get<IBotFactoryPolygon>().CreateBot(EBotPolygonType::AreaBot);
    Get<IBotBuilder>().BuildPolygonBot(bot, BotsSkinName);
    Get<IBotSpawnerPolygon>().ConfigureAreaBotRespawn(bot);
    // Of the three kinds, only this bot is armed here, with a weapon key drawn at random, and that
    // happens before it is spawned.
    ArmBot(bot, Get<IInventoryItemFactory>(), Get<IWeaponDataProvider>().GetRandomWeaponKey(), AreaBotExtraAmmo);
    Get<IBotSpawnerPolygon>().SpawnAreaBot(bot);
    Get<IBotMediator>().AddBot(bot);
}

void GameModeStatePolygon::CreateWayBots()
{
    // Each group gets as many bots as it has way points: groups of 3 and 5 points give 8 bots in
    // all. An empty group gets no bots, yet a group object is still created and spawned for it.
    for (const WayPointsGroup& ways : Get<ISpawnPointProviderPolygon>().GetAllWayPointsGroups())
    {
        // Collects plain pointers for one group only; the list is then moved into the group
        // object, so it must not be read after that.
        std::vector<IBot*> bots;
        for (size_t i = 0; i < ways.size(); ++i)
        {
            IBot& bot = Get<IBotFactoryPolygon>().CreateBot(EBotPolygonType::WayBot);
            Get<IBotBuilder>().BuildPolygonBot(bot, BotsSkinName);
            // Way bots are registered one by one before their group is spawned, while stand and
            // area bots are registered after their spawn.
            Get<IBotMediator>().AddBot(bot);
            bots.push_back(&bot);
        }
        // The scene owns the group, as it owns its bots: the spawner brings it back after each of its ends.
        auto& group = _container.Create<BotsPolygonWayPointsGroup>(ways, std::move(bots));
        Get<IBotSpawnerPolygon>().ConfigureWayBotsGroupRespawn(group);
        Get<IBotSpawnerPolygon>().SpawnWayBotsGroup(group);
    }
}

// Runs for the first spawn only. Respawns call SpawnPlayer without this callback, so the camera
// switcher is not rebuilt and the action button is not subscribed a second time.
void GameModeStatePolygon::OnSpawned()
{
    ICameraControllerSwitcher& cameras =
        Get<ICameraControllerSwitcherBuilder>().BuildGameCameraSwitcher(_localPlayer->AvatarTransformPoints().Object());
    cameras.SetCameraController(ECameraControllerType::FirstPerson);
    Get<IInputBuilder>().BuildLocalPlayerInput(*_localPlayer);
    Get<IWeaponDefaultSelector>().Select();
    Get<IInputController>().SubscribeButtons(EInputEvents::ActionButton,
                                             {this, &GameModeStatePolygon::OpenAndCollectDropItems});
}

void GameModeStatePolygon::OpenAndCollectDropItems()
{
    // Needs no null check: the button is subscribed in OnSpawned, and the spawn that leads there
    // is requested after Initialize has set this pointer.
    _inventoryOperations->OpenAndCollectDropItems();
}

void GameModeStatePolygon::PlayerModelOnDie(EHitType hitType, EDamageType damageType, EWeaponType weaponType,
                                            int damageOwnerId, int weaponId, std::span<const int> assists)
{
    Get<IWindowFSM<EGameWindowType>>().Advance(EGameWindowType::NothingWindow);
    TakeOutDeadLocalPlayer(_container, *_localPlayer, hitType, damageType, weaponType, damageOwnerId, weaponId,
                           assists);
    // The respawn is left to the callback, so the jump back to the starting point happens behind
    // the fade.
    Get<IScreenFadeController>().BeginFastFade({this, &GameModeStatePolygon::OnFinishScreenFade});
}

void GameModeStatePolygon::OnFinishScreenFade()
{
    // A battle that is being left stays dark.
    if (!Get<IGameRoundController>().RoundInProgress())
        return;
    // The order matters: player, weapon, input and HUD are restored while the screen is dark, and
    // the fade is lifted last, so the player does not see a half-restored state.
    Get<IPlayerSpawnerBehavior>().SpawnPlayer(*_localPlayer, _playerPoint, false);
    // There may be no weapon in hand. If there is one, an aim held at the moment of death is ended
    // here.
    if (IWeapon* weapon = _localPlayer->WeaponsContainer().CurrentWeapon())
        weapon->AimBehavior().StopAim();
    Get<IInputController>().SetInputLockState(false);
    Get<IHudController>().ActivateHudRoot();
    Get<IScreenFadeController>().FinishFastFade();
}

void GameModeStatePolygon::CustomUpdate(float deltaTime)
{
    // Both pointers are null until Initialize has set them, so an update before that does nothing.
    if (_inventoryOperations)
        _inventoryOperations->CustomUpdate(deltaTime);
    if (_playerInfo)
        _playerInfo->CustomUpdate(deltaTime);
}

void GameModeStatePolygon::Dispose()
{
    // The model's event is released first, so a death can no longer reach this state while the
    // rest is taken down. The checks let a state that was never initialised be disposed too.
    if (_localPlayer)
        _localPlayer->Model().OnDie.RemoveAll(this);
    if (_inventoryOperations)
        _inventoryOperations->Dispose();
}

} // namespace vexmoor
