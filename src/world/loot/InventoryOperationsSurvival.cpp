/*
 * Adds start backpacks, aid kits, automatic collecting and progress counting to the shared
 * looting. The master fills an empty world with backpacks once the landing stage completes or the
 * master changes. During play the base class calls the three hooks: OnOpening adjusts and counts
 * the backpacks, OnDrawn hands them to the collector, and OnTaken reports the loot. Initialize has
 * to run before updates, as it also prepares the aid kits and the collector.
 */
#include "world/loot/InventoryOperationsSurvival.h"

#include "contracts/battle/IGameRoundLandingAreaController.h"
#include "contracts/economy/IDailyTasksProgressStorage.h"
#include "frame/container/Container.h"
#include "network/events/INetworkEventSystem.h"
#include "services/abtests/ABTestFirstDropItemGoodWeapon.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "weapons/aidkits/IAidKitsController.h"
#include "world/dropitems/IDropItems.h"

namespace vexmoor
{

namespace
{

constexpr int StartDropItemsCount = 60;

} // namespace

InventoryOperationsSurvival::InventoryOperationsSurvival(Container& container)
    : InventoryOperations(container, &container.Resolve<IDropItemSyncManager>()),
      _aidKits(container.Resolve<IAidKitsController>()), _collector(container.Resolve<IItemsCollector>())
{
}

void InventoryOperationsSurvival::Initialize(IPlayer& localPlayer)
{
    InventoryOperations::Initialize(localPlayer);
    // A new master may take over before any backpacks were made, so this event leads to the same
    // check as the end of the landing.
    _container.Resolve<INetworkEventSystem>().OnChangeMaster +=
        {this, &InventoryOperationsSurvival::SpawnStartItemsIfNone};
    _container.Resolve<IGameRoundLandingAreaController>().AddOnComplete(
        {this, &InventoryOperationsSurvival::SpawnStartItemsIfNone});
    _aidKits.Initialize(localPlayer);
    _collector.Initialize(localPlayer);
}

void InventoryOperationsSurvival::TryToUseAidKit()
{
    _aidKits.TryToUseAidKit();
}

void InventoryOperationsSurvival::CustomUpdate(float deltaTime)
{
    _collector.CustomUpdate(deltaTime);
    _aidKits.CustomUpdate(deltaTime);
}

void InventoryOperationsSurvival::Dispose()
{
    InventoryOperations::Dispose();
    _aidKits.Dispose();
}

void InventoryOperationsSurvival::SpawnStartItemsIfNone()
{
    // Both triggers may fire in one round, and the count keeps the second from adding another
    // batch. Clients that are not master wait for the master's list.
    if (_container.Resolve<INetworkEventSystem>().LocalPlayerIsMaster() &&
        _container.Resolve<IDropItemMediator>().Count() == 0)
        _container.Resolve<IDropItemSpawner>().CreateAndSpawnDropItems(StartDropItemsCount);
}

void InventoryOperationsSurvival::OnOpening()
{
    // Comes before the window is drawn, so that a weapon added here is already among the items
    // shown.
    _container.Resolve<IABTestFirstDropItemGoodWeapon>().TryAddWeaponToFirstDropItem(InReach());
    for (const IDropItem* dropItem : InReach())
    {
        // Progress is counted per backpack, not per opening: two start backpacks and one player's
        // backpack in reach give 2 and 1.
        const bool isStart = dropItem->ItemType() == EDropItemType::WeaponBackpackStart;
        _container.Resolve<IDailyTasksProgressStorage>().AddProgress(
            isStart ? EDailyTasksType::OpenStartDropItem : EDailyTasksType::OpenPlayerDropItem, 1);
    }
}

void InventoryOperationsSurvival::OnDrawn()
{
    // Called after a swap as well, so the collector works from the current reach.
    _collector.CollectItemsInArea(InReach());
}

void InventoryOperationsSurvival::OnTaken()
{
    _container.Resolve<IAnalyticsEvents>().AnalyticsBattleFinishController().AddLootTake(1);
}

} // namespace vexmoor
