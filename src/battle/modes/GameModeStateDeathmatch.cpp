/*
 * Runs a Deathmatch battle from entry to results. Initialize binds the mode's services, equips the
 * local player, lets the master fill the room, starts the round and opens with the walking camera.
 * Each death then makes a loop: PlayerModelOnDie shows the kill camera, and its end calls
 * OnFinishKillCamera, which respawns the player while the round is in progress. OnRoundComplete
 * breaks the loop by settling the rank and reward, disconnecting and showing the results, and
 * closing those leaves the battle. The player and the info controller are pointers set in
 * Initialize, so the update and Dispose check them first.
 */
#include "battle/modes/GameModeStateDeathmatch.h"

#include "battle/intro/WalkingCameraBuilder.h"
#include "battle/modes/DeathmatchStartItems.h"
#include "battle/score/RankCalculators.h"
#include "battle/score/RewardCalculators.h"
#include "bots/keepers/BotDeathmatchController.h"
#include "bots/registry/IBotManager.h"
#include "characters/input/IInputController.h"
#include "characters/routing/GameInputBuilder.h"
#include "characters/spawning/IPlayerSpawnerBehavior.h"
#include "characters/spawning/PlayerDeath.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/hud/EGameWindowType.h"
#include "contracts/hud/IHudController.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/weapons/IWeaponAimBehavior.h"
#include "contracts/world/SpawnPointInfo.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/messagebox/IMessageBox.h"
#include "frame/windows/IWindow.h"
#include "hud/killfeed/GameEventsBinder.h"
#include "hud/killfeed/IGameEventsInfoController.h"
#include "hud/nameplates/IDecalController.h"
#include "hud/playerinfo/PlayerInfoControllerDeathmatch.h"
#include "hud/playerinfo/PlayerInfoView.h"
#include "hud/radar/IRadar.h"
#include "hud/results/BattleSettlement.h"
#include "hud/results/IBattleResultsController.h"
#include "hud/showcase/IBattleResultsPerson.h"
#include "network/connection/INetworkConnector.h"
#include "network/events/INetworkEventSystem.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "weapons/inventorywindow/IInventoryWindow.h"
#include "world/barrels/IBarrels.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

#include <array>

namespace vexmoor
{

namespace
{

/// The master places this many barrels in every Deathmatch.
constexpr int BarrelsCount = 60;

} // namespace

void GameModeStateDeathmatch::Initialize(IPlayer& localPlayer)
{
    // Has to come first: the player info controller, reward calculator, events binder, start items
    // and bot controller fetched below are all bound in this call.
    BindModeServices();
    _localPlayer = &localPlayer;
    _playerInfo = &Get<IPlayerInfoController>();
    // Without a view the controller is still created and updated; only the binding is skipped.
    if (_playerInfoView)
        BinderExtension::Bind(*_playerInfo, *_playerInfoView);

    Get<IInventoryWindow>().SetInventoryButtonState(false);
    Get<IRewardCalculator>().Initialize(localPlayer);
    Get<IBattleResultsController>().Initialize(localPlayer);
    Get<IBattleResultsPerson>().Initialize(localPlayer);
    Get<IGameEventsBinder>().BindEvents();
    auto& nameplates = Get<IDecalController>();
    nameplates.SetVisibleHp(false);
    nameplates.SetVisibleNickname(true);
    nameplates.SetVisible(true);
    Get<IAnalyticsEvents>().AnalyticsBattleFinishController().SetGameStage(EStageGameType::Game);

    // Before the round controller is initialised, so that the round still counts as running in the handler.
    auto& round = Get<IGameRoundController>();
    round.AddOnComplete({this, &GameModeStateDeathmatch::OnRoundComplete});
    // Called only here. OnFinishKillCamera does not award again, so a respawn hands out no second
    // set of start items.
    Get<IGameStartItems>().Award(localPlayer);
    FillRoom();
    Get<IBotDeathmatchController>().Initialization();
    _playerInfo->Initialization(localPlayer.Model(), localPlayer.StatisticContainer());

    // The animation and the sounds share these two levels, 10 first and then 5, so a change to
    // either constant moves both.
    constexpr std::array levels{TimeAnimationLevelOne, TimeAnimationLevelTwo};
    round.Initialize(EGameMode::Deathmatch);
    round.SetTimeAnimationLevels(levels);
    round.SetTimeSoundsLevels(levels);

    const SpawnPointInfo point = Get<ISpawnPointProviderPlayer>().GetRandomFreeSpawnPoint(SpawnMinDistance);
    // The first entry goes through the walking camera, which receives the spawn point; later
    // entries call IPlayerSpawnerBehavior directly from OnFinishKillCamera.
    Get<IWalkingCameraBuilder>().Build(localPlayer, point, {});
    localPlayer.Model().OnDie += {this, &GameModeStateDeathmatch::PlayerModelOnDie};
    Get<IRadar>().Show();
}

void GameModeStateDeathmatch::BindModeServices()
{
    _container.Bind<IInputBuilder, GameInputBuilder>();
    _container.Bind<IGameStartItems, DeathmatchStartItems>();
    _container.Bind<IRankCalculator, RankCalculatorDeathmatch>();
    _container.Bind<IRewardCalculator, RewardCalculatorDeathmatch>();
    _container.Bind<IBotDeathmatchController, BotDeathmatchController>();
    _container.Bind<IPlayerInfoController, PlayerInfoControllerDeathmatch>();
    _container.Bind<IGameEventsBinder, GameEventsBinder>();
}

void GameModeStateDeathmatch::FillRoom()
{
    // Clients other than the master stop here. Otherwise each of them would add its own full set
    // of bots and barrels to the same room.
    if (!Get<INetworkEventSystem>().LocalPlayerIsMaster())
        return;
    // One place is left for a player: a configured maximum of 10 gives 9 bots and 1 gives none. A
    // maximum of 0 gives -1, for which the loop does not run either.
    const int bots =
        Get<IConfigsProvider<EConfigProperty>>().GetIntegerValue(EConfigProperty::MaxCharactersCountInDeathmatch) - 1;
    for (int i = 0; i < bots; ++i)
        Get<IBotManager>().CreateSpawnDetmatchBot(true);
    Get<IBarrelsSpawner>().CreateAndSpawnBarrels(BarrelsCount);
}

void GameModeStateDeathmatch::PlayerModelOnDie(EHitType hitType, EDamageType damageType, EWeaponType weaponType,
                                               int damageOwnerId, int weaponId, std::span<const int> assists)
{
    Get<IWindowFSM<EGameWindowType>>().Advance(EGameWindowType::NothingWindow);
    TakeOutDeadLocalPlayer(_container, *_localPlayer, hitType, damageType, weaponType, damageOwnerId, weaponId,
                           assists);
    // Nothing in this handler respawns the player. That waits for the callback, so the respawn
    // depends on the kill camera reporting its end.
    ShowKillCamera(_container, damageOwnerId, damageType, weaponId, true,
                   {this, &GameModeStateDeathmatch::OnFinishKillCamera});
}

void GameModeStateDeathmatch::OnFinishKillCamera()
{
    // The round can end while the kill camera is still showing. Without this check the player
    // would be spawned and the HUD, which OnRoundComplete has taken down, would come up again over
    // the results.
    if (!Get<IGameRoundController>().RoundInProgress())
        return;
    // A new point is drawn for each respawn, at the same minimum distance as the first one.
    const SpawnPointInfo point = Get<ISpawnPointProviderPlayer>().GetRandomFreeSpawnPoint(SpawnMinDistance);
    Get<IPlayerSpawnerBehavior>().SpawnPlayer(*_localPlayer, point, true);
    // The player may hold no weapon, hence the null check. Stopping the aim keeps an aim begun
    // before the death from carrying over into the new life.
    if (IWeapon* weapon = _localPlayer->WeaponsContainer().CurrentWeapon())
        weapon->AimBehavior().StopAim();
    // Control and the HUD are given back last, once the player is at the new point.
    Get<IInputController>().SetInputLockState(false);
    Get<IHudController>().ActivateHudRoot();
}

void GameModeStateDeathmatch::OnRoundComplete()
{
    auto& analytics = Get<IAnalyticsEvents>();
    analytics.AnalyticsBattleFinishController().SetGameStage(EStageGameType::GameFinish);
    analytics.UnbindGameEvents();
    // Settled near the start of the handler, while the connection that is closed below still
    // stands.
    SettleRankAndReward(_container);
    Get<IHudController>().DeactivateHudRoot();
    // Turned off ahead of the Disconnect below, which this mode makes on purpose.
    Get<INetworkDiconnectObserver>().SetDisconnectByPingEnable(false);

    // Subscribed only now, so a close before the end of the round cannot leave the battle, and
    // before the window opens, so that its close is not missed.
    Get<IBattleResultsController>().OnClose += {this, &GameModeStateDeathmatch::BattleResultsControllerOnClose};
    Get<IMessageBox>().Close();
    Get<IWindowFSM<EGameWindowType>>().Advance(EGameWindowType::BattleResultsWindow);
    Get<INetworkConnector>().Disconnect();
    Get<IBotManager>().RemoveAllBots();
    Get<IBattleResultsPerson>().Show();
}

void GameModeStateDeathmatch::BattleResultsControllerOnClose()
{
    LeaveAfterResults(_container);
}

void GameModeStateDeathmatch::CustomUpdate(float deltaTime)
{
    if (_playerInfo)
        _playerInfo->CustomUpdate(deltaTime);
}

void GameModeStateDeathmatch::Dispose()
{
    _container.DisposeEach<IGameEventsBinder>();
    if (_playerInfo)
        _playerInfo->Dispose();
    _container.DisposeEach<IBotDeathmatchController>();
    // The model holds a handler that points at this object, so it has to be removed before the
    // state goes away.
    if (_localPlayer)
        _localPlayer->Model().OnDie.RemoveAll(this);
    // The handler is added only in OnRoundComplete, so after a battle left early there is none of
    // this object's to remove.
    Get<IBattleResultsController>().OnClose.RemoveAll(this);
}

} // namespace vexmoor
