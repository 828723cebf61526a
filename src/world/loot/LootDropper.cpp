/*
 * Turns a thrown item into a change of the world: an existing backpack and the mediator are both
 * told of it, while a new backpack is spawned from a text of its contents and then announced
 * through the sync manager, if there is one.
 */
#include "world/loot/LootDropper.h"

#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/characters/ICharacter.h"
#include "world/dropitems/DropItemContents.h"
#include "world/dropitems/IDropItems.h"

namespace vexmoor
{

void LootDropper::Throw(const ICharacter& character, IInventoryItemData& item) const
{
    IAvatarHittingController& hitting = character.AvatarHittingController();
    if (hitting.DropItemsInAreaCount() == 0)
    {
        CreateDropItem(std::array{&item}, hitting.GetFreePlaceAround());
        return;
    }
    // The count was not zero, so there is a first one.
    IDropItem& dropItem = *hitting.DropItemsInArea().front();
    dropItem.AddInnerItem(item);
    _mediator.AddInnerItem(dropItem, item);
}

void LootDropper::CreateDropItem(std::span<IInventoryItemData* const> items, Vector3 ground) const
{
    const IDropItem& dropItem =
        _spawner.CreateAndSpawnDropItem(ground + Axis::Up * DropItemYOffset, ValueTextOf(items));
    if (_syncManager)
        _syncManager->SendCreateItem(dropItem);
}

} // namespace vexmoor
