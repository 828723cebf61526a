/*
 * Holds the state of one round of automatic looting: the chosen items, how far it has got, and its
 * two timers.
 */
#pragma once

#include "world/loot/IInventoryOperations.h"
#include "world/loot/LootDropper.h"

#include <optional>
#include <vector>

namespace vexmoor
{

class IAnalyticsEvents;
class IArmor;
class ITakeBackpackWindowController;
class IWeaponDataProvider;

class ItemsCollector final : public IItemsCollector
{
public:
    ItemsCollector(IWeaponDataProvider& weaponTable, ITakeBackpackWindowController& window, IDropItemMediator& mediator,
                   IDropItemSpawner& spawner, IDropItemSyncManager& syncManager, IAnalyticsEvents& analytics)
        : _weaponTable(weaponTable), _window(window), _dropper(mediator, spawner, &syncManager), _analytics(analytics)
    {
    }

    // Must come before CollectItemsInArea, which reads the player's inventory.
    void Initialize(IPlayer& localPlayer) override { _player = &localPlayer; }
    void CollectItemsInArea(std::span<IDropItem* const> dropItemsInArea) override;
    void CustomUpdate(float deltaTime) override;

private:
    void TryTakeItem(IInventoryItemData& item);
    void ThrowArmor(IArmor& armor);

    IWeaponDataProvider& _weaponTable;
    ITakeBackpackWindowController& _window;
    LootDropper _dropper;
    IAnalyticsEvents& _analytics;
    IPlayer* _player = nullptr;
    // Not owned: the items must live until their turn has come.
    std::vector<IInventoryItemData*> _itemsToTake;
    size_t _itemsToTakeCounter = 0;
    // Empty while no round is waiting to start.
    std::optional<float> _timerBefore;
    // Empty until the first delay is over, and again once the list is used up.
    std::optional<float> _timerBetween;
};

} // namespace vexmoor
