#pragma once

#include "engine/core/Event.h"
#include "frame/common/IDisposable.h"

#include <functional>
#include <string_view>
#include <vector>

namespace vexmoor
{

/// (item, slot)
template <class T> using OnInvetoryItemDelegate = Event<T&, int>;

/// The slot number that stands for a refusal, or for an item that is not held.
inline constexpr int NoSlot = -1;

/// Numbered slots for one kind of item. An item keeps its slot until it is removed or moved; null is an empty slot.
template <class T> class IInventoryGroupAdvanced : public virtual IDisposable
{
public:
    OnInvetoryItemDelegate<T> OnAddItem;
    /// The item is already disposed and out of the group.
    OnInvetoryItemDelegate<T> OnRemoveItem;
    OnInvetoryItemDelegate<T> OnChangeQuantity;
    /// The two slots that were exchanged.
    Event<int, int> OnChangeOrder;

    virtual int ItemsCount() const = 0;
    virtual int FreeCount() const = 0;
    virtual int MaxItemsCount() const = 0;
    /// Whether a slot is free; the item itself makes no difference.
    virtual bool CheckAvailablePush(const T* item) const = 0;
    /// For null, the first empty slot.
    virtual int GetIndexByItem(const T* item) const = 0;
    /// Puts it into the first empty slot and returns that. Stacks are never merged.
    virtual int Push(T* item) = 0;
    /// Disposes it and returns the slot it had.
    virtual int Remove(T* item) = 0;
    virtual void RemoveAll() = 0;
    virtual T* GetByName(std::string_view name) const = 0;
    virtual T* GetItem(int index) const = 0;
    /// The items in slot order, as they are now.
    virtual std::vector<T*> GetContainsItems() const = 0;
    /// Announces the old item's removal and the new one's arrival, and only then stores it. Nothing is disposed.
    virtual void SetInventoryItemByIndex(int index, T* item) = 0;
    /// Exchanges two slots; false when either is outside the group.
    virtual bool Transpose(int indexFirst, int indexSecond) = 0;
    virtual bool Transpose(const T* itemFirst, const T* itemSecond) = 0;
    /// Announces a quantity that the caller has changed in the item's record.
    virtual void OnChangeItemQuantity(T& item) = 0;
    /// Closes the gaps and puts `a` before `b` where the comparison is positive. Raises no event.
    virtual void Sort(const std::function<int(const T& a, const T& b)>& comparison) = 0;
};

} // namespace vexmoor
