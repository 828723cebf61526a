/*
 * Holds the link between items, their pooled rows and the marking rules for each kind of item. An
 * item's row is found through `_lines`, and its rules through `_operations`; adding or removing an
 * item has to update both. Button presses come in through the binder, and marked items leave
 * through `_onTake`.
 */
#pragma once

#include "contracts/hud/EGameWindowType.h"
#include "world/backpackwindow/TakeBackpackOperations.h"

#include <map>
#include <memory>

namespace vexmoor
{

class TakeBackpackWindowController final : public ITakeBackpackWindowController, public Tracked
{
public:
    TakeBackpackWindowController(IPoolWrapper& pool, IWindowFSM<EGameWindowType>& windowFsm, ITranslator& translator)
        : _pool(pool), _windowFsm(windowFsm), _translator(translator)
    {
    }

    bool IsOpen() const override { return _isOpen; }
    void Initialize(IInventory& inventory) override;
    void SetItemViewState(IInventoryItemData& item, EInventoryGroupBackpackItemState state) override;
    void SetOnTakeSelectedItems(Action<Items> onTake) override { _onTake = std::move(onTake); }

    void Draw(Items items) override;
    void Draw(std::span<IDropItem* const> dropItems) override;
    void Add(IInventoryItemData& item) override;
    void Remove(IInventoryItemData& item) override;
    void UpdateItemViewsStates() override;

    void Show() override;
    void Close() override;

private:
    struct Line
    {
        // Not owned; the item has to outlive its line, which is dropped by `Remove`.
        IInventoryItemData* Item;
        Handle<TakeBackpackItemView> Row;
    };

    void BinderInitialize() override;
    TakeBackpackItemView* RowOf(const IInventoryItemData& item) const;
    void OnTakeButtonPress();
    void OnCloseButtonPress();

    IPoolWrapper& _pool;
    IWindowFSM<EGameWindowType>& _windowFsm;
    ITranslator& _translator;
    // Empty until `Initialize`. It owns the operations, while they merely point at rows.
    std::map<EInventoryItemType, std::unique_ptr<TakeBackpackOperations>> _operations;
    std::vector<Line> _lines;
    // Called on every press of either button, with an empty list if nothing is marked.
    Action<Items> _onTake;
    bool _isOpen = false;
};

} // namespace vexmoor
