/*
 * Keeps the window's rows matched to a list of items and hands the marked ones to the take
 * callback. `Draw` compares the wanted items with `_lines` and calls `Add` or `Remove` for the
 * differences. Each row is also listed with the operations of its kind, which receive its taps and
 * decide what may be marked. `Initialize` has to come first, because items of a kind without
 * operations are skipped.
 */
#include "world/backpackwindow/TakeBackpackWindowController.h"

#include "contracts/weapons/IInventory.h"
#include "frame/pooling/IPoolWrapper.h"
#include "world/dropitems/DropItemContents.h"

namespace vexmoor
{

using Unit = ETakeBackpackWindowLogicUnit;

void TakeBackpackWindowController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::TakeButtonPress, this, &TakeBackpackWindowController::OnTakeButtonPress);
    _binder.AddListenerObject(Unit::CloseButtonPress, this, &TakeBackpackWindowController::OnCloseButtonPress);
}

void TakeBackpackWindowController::Initialize(IInventory& inventory)
{
    using enum EInventoryItemType;
    // Rows' callbacks hold plain pointers to these objects, so they must not be replaced while
    // rows are listed.
    _operations[Weapon] = std::make_unique<TakeBackpackWeaponsOperations>(inventory.Weapons());
    _operations[Ammo] = std::make_unique<TakeBackpackSlotsOperations>(inventory.Ammos());
    _operations[AidKit] = std::make_unique<TakeBackpackSlotsOperations>(inventory.AidKits());
    _operations[Armor] = std::make_unique<TakeBackpackSlotsOperations>(inventory.Armor());
}

void TakeBackpackWindowController::Show()
{
    _binder.InvokeEvent(Unit::Show);
    _isOpen = true;
}

void TakeBackpackWindowController::Close()
{
    // Drawing an empty list sends the rows back to the pool; the marks go with them and nothing is
    // taken.
    Draw(Items());
    _binder.InvokeEvent(Unit::Hide);
    _isOpen = false;
}

void TakeBackpackWindowController::Draw(std::span<IDropItem* const> dropItems)
{
    Draw(ItemsOf(dropItems));
}

void TakeBackpackWindowController::Draw(Items items)
{
    // Loops over a copy because `Remove` erases from `_lines`. If A and B are listed and B and C
    // are wanted, A goes, B is refreshed in place and C is added.
    for (const Line& line : std::vector(_lines))
        if (std::ranges::count(items, line.Item) == 0)
            Remove(*line.Item);
    for (IInventoryItemData* item : items)
    {
        if (TakeBackpackItemView* row = RowOf(*item))
            row->SetData(*item);
        else
            Add(*item);
    }
}

void TakeBackpackWindowController::Add(IInventoryItemData& item)
{
    // Another client may name a kind that does not exist.
    const auto kind = _operations.find(item.ItemType());
    // An item that already has a row is skipped, so there is at most one row per item object.
    if (kind == _operations.end() || RowOf(item))
        return;

    TakeBackpackOperations& operations = *kind->second;
    auto& row = _pool.SpawnView<TakeBackpackItemView>("TakeBackpackItem");
    row.Initialize(_pool, _translator);
    row.SetData(item);
    row.SetOnItemSelectedChange({this, std::bind_front(&TakeBackpackOperations::OnChange, &operations)});
    operations.Add(row);
    _lines.push_back({&item, row});
    _binder.InvokeEvent(Unit::AttachObject, row);
    // Sent after the row is attached, since the view sizes itself by the number of attached rows.
    _binder.InvokeEvent(Unit::UpdateViewportSize);
}

void TakeBackpackWindowController::Remove(IInventoryItemData& item)
{
    TakeBackpackItemView* row = RowOf(item);
    if (!row)
        return;
    // The operations keep a plain pointer to the row, so it is taken off their list before the
    // pool gets it back.
    _operations.at(row->Type())->Remove(*row);
    row->Despawn();
    std::erase_if(_lines, [&](const Line& line) { return line.Item == &item; });
    _binder.InvokeEvent(Unit::UpdateViewportSize);
}

void TakeBackpackWindowController::SetItemViewState(IInventoryItemData& item, EInventoryGroupBackpackItemState state)
{
    if (TakeBackpackItemView* row = RowOf(item))
        row->SetState(state);
}

void TakeBackpackWindowController::UpdateItemViewsStates()
{
    for (const auto& [kind, operations] : _operations)
        operations->UpdateViewStates();
}

TakeBackpackItemView* TakeBackpackWindowController::RowOf(const IInventoryItemData& item) const
{
    const auto line = std::ranges::find(_lines, &item, &Line::Item);
    // Items are matched by address, so two items with equal contents still have separate rows.
    return line == _lines.end() ? nullptr : line->Row.Get();
}

void TakeBackpackWindowController::OnTakeButtonPress()
{
    // Collected first and handed over afterwards, so the callback may add or remove rows without
    // disturbing the loop. `DisabledSelected` rows are not included.
    std::vector<IInventoryItemData*> marked;
    for (const Line& line : _lines)
        if (line.Row->CurrentState() == EInventoryGroupBackpackItemState::Selected)
            marked.push_back(line.Item);
    _onTake(marked);
    // Taking may have changed the free slots, so marks are dropped and the limits worked out
    // again.
    UpdateItemViewsStates();
}

void TakeBackpackWindowController::OnCloseButtonPress()
{
    // Closing by the button also takes whatever is still marked. This has to happen before the
    // window changes, as `Close` removes the rows and their marks.
    OnTakeButtonPress();
    _windowFsm.Advance(EGameWindowType::NothingWindow);
}

} // namespace vexmoor
