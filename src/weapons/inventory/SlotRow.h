#pragma once

#include "contracts/weapons/IInventoryGroupAdvanced.h"

#include <algorithm>
#include <iterator>

namespace vexmoor
{

/// The slots from `Start` up to, but not including, `End`.
struct SlotRange
{
    int Start = 0;
    int End = 0;

    int Length() const { return End - Start; }
    bool Contains(int index) const { return index >= Start && index < End; }
};

/// A fixed number of slots, each holding an item or null: what the slot groups keep their items in.
template <class T> class SlotRow
{
public:
    explicit SlotRow(int count) : _slots(static_cast<size_t>(count)) {}

    SlotRange All() const { return {0, static_cast<int>(_slots.size())}; }

    // Both throw for an index outside the row.
    T*& operator[](int index) { return _slots.at(static_cast<size_t>(index)); }
    T* operator[](int index) const { return _slots.at(static_cast<size_t>(index)); }

    /// The first slot of the range that holds the item; for null, the first empty one.
    int IndexOf(const T* item, SlotRange range) const
    {
        for (int index = range.Start; index < range.End; ++index)
            if ((*this)[index] == item)
                return index;
        return NoSlot;
    }

    int CountFree(SlotRange range) const
    {
        return static_cast<int>(std::count(_slots.begin() + range.Start, _slots.begin() + range.End, nullptr));
    }

    std::vector<T*> Items(SlotRange range) const
    {
        std::vector<T*> items;
        std::remove_copy(_slots.begin() + range.Start, _slots.begin() + range.End, std::back_inserter(items), nullptr);
        return items;
    }

    template <class Predicate> T* Find(Predicate matches) const
    {
        const auto found = std::ranges::find_if(_slots, [&](const T* item) { return item && matches(*item); });
        return found == _slots.end() ? nullptr : *found;
    }

    /// Stores the item in that slot and announces it. Null, or no slot, is refused.
    int Put(T* item, int index, const OnInvetoryItemDelegate<T>& onAdd)
    {
        if (!item || index == NoSlot)
            return NoSlot;
        (*this)[index] = item;
        onAdd(*item, index);
        return index;
    }

    /// Disposes the item, empties its slot and announces that.
    int Remove(T* item, const OnInvetoryItemDelegate<T>& onRemove)
    {
        const int index = item ? IndexOf(item, All()) : NoSlot;
        if (index == NoSlot)
            return NoSlot;
        item->Dispose();
        (*this)[index] = nullptr;
        onRemove(*item, index);
        return index;
    }

    void RemoveAll(const OnInvetoryItemDelegate<T>& onRemove)
    {
        // A handler may close the gaps by sorting, so the slots cannot be walked by number.
        for (T* item : Items(All()))
            Remove(item, onRemove);
        Clear();
    }

    void Clear() { std::ranges::fill(_slots, nullptr); }

private:
    std::vector<T*> _slots;
};

} // namespace vexmoor
