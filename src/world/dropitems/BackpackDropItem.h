/*
 * Declares a drop item that keeps its contents as pointers to records and drives its view through
 * three binder events. It holds items as soon as it is constructed, but nobody can take them until
 * Build has run.
 */
#pragma once

#include "contracts/world/IDropItem.h"
#include "frame/binder/Binder.h"

#include <vector>

namespace vexmoor
{

class IInventoryItemFactory;
class IWeaponDataProvider;

BOOST_DEFINE_ENUM_CLASS(EDropItemLogicUnit, SetPosition, SetDropItemToView, Destroy)

class BackpackDropItem final : public IDropItem, public ILogic<EDropItemLogicUnit>, public Tracked
{
public:
    BackpackDropItem(EDropItemType type, std::vector<IInventoryItemData*> items, IInventoryItemFactory& itemFactory,
                     IWeaponDataProvider& weapons);

    EDropItemType ItemType() const override { return _type; }
    Vector3 Position() const override { return _position; }
    const std::string& Value() const override { return _value; }
    int Count() const override { return static_cast<int>(_items.size()); }

    void SetPosition(Vector3 position) override;
    void SetIcon(const Texture* icon) override { _icon = icon; }
    void Build(IDropItemMediator& mediator, IDropItemSyncManager& syncManager) override;

    // A view of the live vector: taking, adding or removing an item may invalidate it, so copy it
    // before such a loop.
    std::span<IInventoryItemData* const> GetItems() const override { return _items; }
    void Take(ICharacter& character, IInventoryItemData& itemData) override;
    void AddInnerItem(IInventoryItemData& itemData) override;
    void RemoveInnerItem(IInventoryItemData& itemData) override;

    void Destroy() override;
    void DestroyWithoutSync() override;
    void Dispose() override;

private:
    bool Holds(const IInventoryItemData& itemData) const;
    bool TryGive(ICharacter& character, const IInventoryItemData& itemData);
    void OnContentsChanged();

    EDropItemType _type;
    // Not owned and told apart by address, so the records must outlive the backpack.
    std::vector<IInventoryItemData*> _items;
    IInventoryItemFactory& _itemFactory;
    IWeaponDataProvider& _weapons;
    // The serialized form of _items, renewed at each change so that Value can return a reference.
    // It must stay declared after _items.
    std::string _value;
    Vector3 _position;
    const Texture* _icon = nullptr;
    // Both are set from Build until it is destroyed.
    IDropItemMediator* _mediator = nullptr;
    IDropItemSyncManager* _syncManager = nullptr;
};

} // namespace vexmoor
