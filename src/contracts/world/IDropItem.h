#pragma once

#include "engine/core/Event.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IHavePosition.h"

#include <boost/describe/enum.hpp>
#include <span>
#include <string>

namespace vexmoor
{

class ICharacter;
class IDropItemMediator;
class IDropItemSyncManager;
class IInventoryItemData;
class Texture;

/// The numbers travel in events and room properties: never reorder them.
BOOST_DEFINE_ENUM_CLASS(EDropItemType, WeaponBackpackStart, WeaponBackpackPlayer)

/// A backpack of loot on the ground. Its position is its identity on every client.
class IDropItem : public virtual IHavePosition, public virtual IDisposable
{
public:
    /// After every change of the contents.
    Event<IDropItem&> OnItemChange;
    Event<> OnItemDestroy;

    virtual EDropItemType ItemType() const = 0;
    /// The contents as they travel: "M249&0&1#MEDIUM_AID_KIT&2&1".
    virtual const std::string& Value() const = 0;
    virtual int Count() const = 0;

    virtual void SetPosition(Vector3 position) = 0;
    virtual void SetIcon(const Texture* icon) = 0;
    virtual void Build(IDropItemMediator& mediator, IDropItemSyncManager& syncManager) = 0;

    /// The live list: copy it before taking from it on the way.
    virtual std::span<IInventoryItemData* const> GetItems() const = 0;
    /// Moves that very record into a local character's inventory, if this backpack holds it and there is room.
    virtual void Take(ICharacter& character, IInventoryItemData& itemData) = 0;
    virtual void AddInnerItem(IInventoryItemData& itemData) = 0;
    virtual void RemoveInnerItem(IInventoryItemData& itemData) = 0;

    /// Removes it on every client.
    virtual void Destroy() = 0;
    virtual void DestroyWithoutSync() = 0;
};

/// What an avatar needs of the component on a backpack's object, which is tagged "DropItem".
class IDropItemView
{
public:
    virtual ~IDropItemView() = default;

    virtual IDropItem* DropItem() const = 0;
};

} // namespace vexmoor
