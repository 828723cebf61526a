/*
 * Takes loot from the ground one item at a time while the backpack window is open. The rules pick
 * the items up front and the window marks them. CustomUpdate then counts down a first delay and a
 * delay between items, and hands each item to TryTakeItem. When the armor slots are full, a weaker
 * armor is thrown out to make room.
 */
#include "world/loot/ItemsCollector.h"

#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/weapons/IArmor.h"
#include "contracts/weapons/IInventory.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "world/backpackwindow/ITakeBackpackWindowController.h"
#include "world/dropitems/DropItemContents.h"
#include "world/loot/ItemsCollectorRules.h"

namespace vexmoor
{

namespace
{

constexpr float TimerBeforeItemsMaxValue = 0.3f;
constexpr float TimerBetweenItemsMaxValue = 0.3f;

// An empty timer does not count and never runs out. One that has run out stays so until the caller
// resets or refills it.
bool RunsOut(std::optional<float>& timer, float deltaTime)
{
    return timer && (*timer -= deltaTime) <= 0;
}

} // namespace

void ItemsCollector::CollectItemsInArea(std::span<IDropItem* const> dropItemsInArea)
{
    _itemsToTake = FindItemsToTake(ItemsOf(dropItemsInArea), _player->Inventory(), _weaponTable);
    for (IInventoryItemData* item : _itemsToTake)
        _window.SetItemViewState(*item, EInventoryGroupBackpackItemState::DisabledSelected);
    _window.UpdateItemViewsStates();
    _timerBefore = TimerBeforeItemsMaxValue;
}

void ItemsCollector::CustomUpdate(float deltaTime)
{
    if (RunsOut(_timerBefore, deltaTime))
    {
        _timerBefore.reset();
        _timerBetween = TimerBetweenItemsMaxValue;
        _itemsToTakeCounter = 0;
    }
    // A timer filled just above already loses this frame's time, so the first item goes about 0.6
    // seconds after the start.
    if (!RunsOut(_timerBetween, deltaTime))
        return;
    _timerBetween = TimerBetweenItemsMaxValue;
    // The counter moves on before the attempt, so a refused item does not hold up the rest.
    if (_itemsToTakeCounter < _itemsToTake.size())
        TryTakeItem(*_itemsToTake[_itemsToTakeCounter++]);
    else
        _timerBetween.reset();
}

void ItemsCollector::TryTakeItem(IInventoryItemData& item)
{
    if (!_window.IsOpen())
        return;
    IInventory& inventory = _player->Inventory();
    if (item.ItemType() == EInventoryItemType::Armor && inventory.Armor().FreeCount() == 0)
    {
        // Checked again, because the inventory may have changed since the items were chosen.
        IArmor* worse = GetWorseArmorInInventory(item, inventory);
        if (!worse)
        {
            _window.SetItemViewState(item, EInventoryGroupBackpackItemState::Disabled);
            return;
        }
        ThrowArmor(*worse);
    }
    _window.Remove(item);
    _player->AvatarHittingController().TakeItem(item);
    _analytics.AnalyticsBattleFinishController().AddLootTake(1);
}

void ItemsCollector::ThrowArmor(IArmor& armor)
{
    _dropper.Throw(*_player, armor.Data());
    _window.Add(armor.Data());
    _window.UpdateItemViewsStates();
    // Last, as the calls above still read this armor's data.
    _player->Inventory().Armor().Remove(&armor);
}

} // namespace vexmoor
