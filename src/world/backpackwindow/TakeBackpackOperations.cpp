/*
 * Enables and disables rows so that the player cannot mark more than the inventory has room for.
 * `OnChange` adjusts the rows after a single tap, while `UpdateViewStates` starts over from
 * cleared marks. Both work by moving whole groups of rows between states, so the order of the
 * moves matters.
 */
#include "world/backpackwindow/TakeBackpackOperations.h"

#include "contracts/weapons/IInventoryWeaponGroup.h"

namespace vexmoor
{

using enum EInventoryGroupBackpackItemState;

int TakeBackpackOperations::CountOf(State state) const
{
    return static_cast<int>(std::ranges::count(_rows, state, &Row::CurrentState));
}

bool TakeBackpackOperations::HasRow(std::string_view name, State state) const
{
    return std::ranges::any_of(_rows,
                               [&](const Row* row) { return row->Name() == name && row->CurrentState() == state; });
}

void TakeBackpackOperations::Move(State from, State to, const std::function<bool(const std::string& name)>& passes)
{
    for (Row* row : _rows)
        if (row->CurrentState() == from && (!passes || passes(row->Name())))
            row->SetState(to);
}

void TakeBackpackOperations::DropMarks()
{
    // Rows in `DisabledSelected` are left alone: the collector's reservations outlive the player's
    // marks.
    Move(Disabled, Normal);
    Move(Selected, Normal);
}

void TakeBackpackSlotsOperations::OnChange(const Row& /*row*/, bool isSelect)
{
    if (!isSelect)
        Move(Disabled, Normal);
    else if (CountOf(Selected) == _freeCount())
        Move(Normal, Disabled);
}

void TakeBackpackSlotsOperations::UpdateViewStates()
{
    DropMarks();
    // Reserved rows use up free slots too, so nothing more can be marked once they fill them.
    if (CountOf(DisabledSelected) >= _freeCount())
        Move(Normal, Disabled);
}

void TakeBackpackWeaponsOperations::OnChange(const Row& row, bool isSelect)
{
    // Fewer free slots than the maximum means a weapon is held, and then one mark disables all
    // other normal rows. With two slots, both free, the first mark disables only rows of the same
    // name and the second disables the rest.
    const int free = _weapons.FreeCount();
    if (!isSelect)
    {
        Move(Disabled, Normal, [this](const std::string& name) { return !HasRow(name, Selected); });
        // Needed after the move above, which has also enabled rows whose weapon is already held.
        DisableHeldWeapons();
    }
    else if (free < _weapons.MaxItemsCount() || CountOf(Selected) == free)
        Move(Normal, Disabled);
    else if (CountOf(Selected) < free)
        Move(Normal, Disabled, [&](const std::string& name) { return name == row.Name(); });
}

void TakeBackpackWeaponsOperations::UpdateViewStates()
{
    DropMarks();
    DisableHeldWeapons();
    Move(Normal, Disabled, [this](const std::string& name) { return HasRow(name, DisabledSelected); });
}

void TakeBackpackWeaponsOperations::DisableHeldWeapons()
{
    Move(Normal, Disabled, [this](const std::string& name) { return _weapons.GetWeaponByName(name) != nullptr; });
}

} // namespace vexmoor
