#pragma once

#include "world/backpackwindow/TakeBackpackItemView.h"

#include <functional>
#include <vector>

namespace vexmoor
{

class IInventoryWeaponGroup;

/// Decides, for the rows of one kind of item, which of them can be marked. It only ever changes their states.
class TakeBackpackOperations
{
public:
    using Row = TakeBackpackItemView;
    using State = EInventoryGroupBackpackItemState;

    virtual ~TakeBackpackOperations() = default;

    void Add(Row& row) { _rows.push_back(&row); }
    void Remove(Row& row) { std::erase(_rows, &row); }

    /// After the player has marked or unmarked that row.
    virtual void OnChange(const Row& row, bool isSelect) = 0;
    /// After the inventory or the collector's reservations have changed. Every mark is dropped.
    virtual void UpdateViewStates() = 0;

protected:
    int CountOf(State state) const;
    bool HasRow(std::string_view name, State state) const;
    /// Moves the rows of one state to another: all of them, or those whose name passes.
    void Move(State from, State to, const std::function<bool(const std::string& name)>& passes = nullptr);
    void DropMarks();

private:
    std::vector<Row*> _rows;
};

/// For ammo, aid kits and armor: as many marks as there are free slots.
class TakeBackpackSlotsOperations final : public TakeBackpackOperations
{
public:
    template <class Group>
    explicit TakeBackpackSlotsOperations(const Group& group) : _freeCount([&group] { return group.FreeCount(); })
    {
    }

    void OnChange(const Row& row, bool isSelect) override;
    void UpdateViewStates() override;

private:
    std::function<int()> _freeCount;
};

/// Never two weapons of one name; and one mark at a time once the player is armed, since taking may then mean swapping.
class TakeBackpackWeaponsOperations final : public TakeBackpackOperations
{
public:
    explicit TakeBackpackWeaponsOperations(const IInventoryWeaponGroup& weapons) : _weapons(weapons) {}

    void OnChange(const Row& row, bool isSelect) override;
    void UpdateViewStates() override;

private:
    void DisableHeldWeapons();

    const IInventoryWeaponGroup& _weapons;
};

} // namespace vexmoor
