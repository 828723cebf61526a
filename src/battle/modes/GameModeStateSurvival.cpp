/*
 * Sets up a survival match and then keeps it running by passing on updates and disposal.
 * Initialize binds the mode's services, connects the views, fills the room with bots and creates
 * the operations objects, in that order, because later stages look up or receive what earlier ones
 * provided. From then on CustomUpdate and Dispose forward to the stored pointers and skip those
 * that are still null.
 */
#include "battle/modes/GameModeStateSurvival.h"

#include "battle/airplane/AirplaneFactory.h"
#include "battle/deatharea/DeathAreaController.h"
#include "battle/landing/LandingOperationsSurvival.h"
#include "battle/score/RankCalculators.h"
#include "battle/score/RewardCalculators.h"
#include "bots/keepers/BotSurvivalController.h"
#include "bots/registry/IBotManager.h"
#include "characters/routing/GameInputBuilder.h"
#include "contracts/battle/IDeathAreaController.h"
#include "contracts/characters/IPlayer.h"
#include "engine/scene/Engine.h"
#include "frame/config/IConfigsProvider.h"
#include "hud/danger/DangerCalculatorSurvival.h"
#include "hud/playerinfo/PlayerInfoControllerSurvival.h"
#include "hud/playerinfo/PlayerInfoView.h"
#include "hud/results/SurvivalResultsOperations.h"
#include "network/events/INetworkEventSystem.h"
#include "weapons/aidkits/AidKitsController.h"
#include "weapons/aidkits/AidKitsView.h"
#include "world/loot/InventoryOperationsSurvival.h"
#include "world/loot/ItemsCollector.h"

namespace vexmoor
{

void GameModeStateSurvival::Initialize(IPlayer& localPlayer)
{
    _localPlayer = &localPlayer;
    // Has to come first: BindViews and the Get calls below ask the container for interfaces that
    // are bound here.
    BindModeServices();
    BindViews();
    FillRoom();

    _botController = &Get<IBotSurvivalController>();
    _botController->Initialization();
    _inventoryOperations = &_container.Create<InventoryOperationsSurvival>(_container);
    _inventoryOperations->Initialize(localPlayer);
    _landingOperations = &_container.Create<LandingOperationsSurvival>(_container);
    // Landing takes the inventory operations by reference, so those are created and initialised
    // before it.
    _landingOperations->Initialize(localPlayer, *_inventoryOperations);
    _resultsOperations = &_container.Create<SurvivalResultsOperations>(_container);
    _resultsOperations->Initialize(localPlayer);
    // BindViews has already fetched _playerInfo, even when there is no view to show it.
    _playerInfo->Initialization(localPlayer.Model(), localPlayer.StatisticContainer());
}

void GameModeStateSurvival::BindModeServices()
{
    _container.Bind<IInputBuilder, GameInputBuilder>();
    _container.Bind<IAirplaneFactory, AirplaneFactory>();
    _container.Bind<IBotSurvivalController, BotSurvivalController>();
    _container.Bind<IRankCalculator, RankCalculatorSurvival>();
    _container.Bind<IRewardCalculator, RewardCalculatorSurvival>();
    _container.Bind<IDangerCalculator, DangerCalculatorSurvival>();
    _container.Bind<IPlayerInfoController, PlayerInfoControllerSurvival>();
    _container.Bind<IAidKitsController, AidKitsController>();
    _container.Bind<IItemsCollector, ItemsCollector>();
}

void GameModeStateSurvival::BindViews()
{
    const Engine& engine = Get<Engine>();
    // Inactive objects are searched too, so a view that starts switched off still gets its
    // controller. If the scene has none, the binding is skipped.
    if (auto* view = engine.FindComponent<DeathAreaView>(EInactive::Include))
        BinderExtension::Bind(Get<IDeathAreaController>(), *view);
    _playerInfo = &Get<IPlayerInfoController>();
    if (_playerInfoView)
        BinderExtension::Bind(*_playerInfo, *_playerInfoView);
    if (auto* view = engine.FindComponent<AidKitsView>(EInactive::Include))
        BinderExtension::Bind(Get<IAidKitsController>(), *view);
}

void GameModeStateSurvival::FillRoom()
{
    // Only the master spawns bots; otherwise each client would add a full set of its own.
    if (!Get<INetworkEventSystem>().LocalPlayerIsMaster())
        return;
    // One place is kept for a character that is not a bot: a limit of 20 gives 19 bots. A limit of
    // 1 or 0 gives 0 or -1, and the loop below does not run.
    const int bots =
        Get<IConfigsProvider<EConfigProperty>>().GetIntegerValue(EConfigProperty::MaxCharactersCountInSurvival) - 1;
    for (int i = 0; i < bots; ++i)
        Get<IBotManager>().CreateSpawnSurvivalBot();
}

void GameModeStateSurvival::CustomUpdate(float deltaTime)
{
    // The pointers are null until Initialize sets them, so an earlier update does nothing.
    if (_inventoryOperations)
        _inventoryOperations->CustomUpdate(deltaTime);
    if (_botController)
        _botController->CustomUpdate(deltaTime);
    if (_landingOperations)
        _landingOperations->CustomUpdate(deltaTime);
    if (_playerInfo)
        _playerInfo->CustomUpdate(deltaTime);
}

// Includes the results operations, which CustomUpdate leaves out. The null checks let this run
// even if Initialize was never called.
void GameModeStateSurvival::Dispose()
{
    if (_inventoryOperations)
        _inventoryOperations->Dispose();
    if (_resultsOperations)
        _resultsOperations->Dispose();
    if (_landingOperations)
        _landingOperations->Dispose();
    if (_playerInfo)
        _playerInfo->Dispose();
    if (_botController)
        _botController->Dispose();
}

} // namespace vexmoor
