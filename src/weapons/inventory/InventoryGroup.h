/*
 * Keeps items in a gapless vector and tells subscribers when one is added, removed or changes its
 * quantity. Events carry the item and its index, and that index is only good for the moment:
 * removing an item moves the later ones down by one. The list stores bare pointers, so the items
 * must stay alive while they are listed and through the removal event.
 */
#pragma once

#include "contracts/weapons/IInventoryGroupAdvanced.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace vexmoor
{

/// Items in a list without gaps, whose capacity is only advice. The inventory itself uses slots.
template <class T> class IInventoryGroup : public virtual IDisposable
{
public:
    OnInvetoryItemDelegate<T> OnAddItem;
    OnInvetoryItemDelegate<T> OnRemoveItem;
    OnInvetoryItemDelegate<T> OnChangeQuantity;

    virtual int ItemsCount() const = 0;
    /// Negative when it is over-filled.
    virtual int FreeCount() const = 0;
    virtual int MaxItemsCount() const = 0;
    virtual std::span<T* const> GetContainsItems() const = 0;
    virtual T* GetFirstItem(std::string_view name) const = 0;
    /// Null past the end of the list; throws past the capacity.
    virtual T* GetInventoryItemByIndex(int index) const = 0;
    /// Replaces an entry, if there is one, without an event.
    virtual void SetInventoryItemByIndex(int index, T& item) = 0;
    virtual void PushItem(T* item) = 0;
    /// Disposes it and announces its removal, even when it is not in the list.
    virtual void PopItem(T* item) = 0;
    virtual void RemoveAll() = 0;
    virtual void ChangeItemQuantity(T& item) = 0;
};

template <class T> class InventoryGroup final : public IInventoryGroup<T>
{
public:
    explicit InventoryGroup(int maxItemsCount) : _maxItemsCount(maxItemsCount) {}

    int ItemsCount() const override { return static_cast<int>(_items.size()); }
    // With a maximum of 2 and three items pushed, this gives 2 - 3 = -1.
    int FreeCount() const override { return _maxItemsCount - ItemsCount(); }
    int MaxItemsCount() const override { return _maxItemsCount; }
    // A view of the vector itself, so adding or removing an item can invalidate it.
    std::span<T* const> GetContainsItems() const override { return _items; }

    T* GetFirstItem(std::string_view name) const override
    {
        const auto found = std::ranges::find(_items, name, &T::Name);
        return found == _items.end() ? nullptr : *found;
    }

    T* GetInventoryItemByIndex(int index) const override
    {
        // With a maximum of 4 and two items, index 1 gives the second item, index 3 gives null and
        // index 4 throws. A negative index gets past both comparisons, becomes huge in the cast,
        // and at() throws.
        if (index >= _maxItemsCount)
            throw std::out_of_range("The index exceeds the maximum number of items");
        return index < ItemsCount() ? _items.at(static_cast<size_t>(index)) : nullptr;
    }

    void SetInventoryItemByIndex(int index, T& item) override
    {
        if (index < ItemsCount())
            _items.at(static_cast<size_t>(index)) = &item;
    }

    void PushItem(T* item) override
    {
        if (!item)
            return;
        // The capacity is not checked. The item is stored before the event, so that handlers
        // already find it in the list and IndexOf can report its place.
        _items.push_back(item);
        this->OnAddItem(*item, IndexOf(*item));
    }

    void PopItem(T* item) override
    {
        if (!item)
            return;
        item->Dispose();
        // The index is looked up before erasing, as it could not be found afterwards. Popping B
        // from A, B, C announces index 1, and by then C has moved to 1.
        const int index = IndexOf(*item);
        if (index != NoSlot)
            _items.erase(_items.begin() + index);
        this->OnRemoveItem(*item, index);
    }

    void RemoveAll() override
    {
        // Walks a copy, because PopItem erases from the vector and would invalidate its iterators.
        // As the front item goes each time, two different items A and B are both announced with
        // index 0.
        for (T* item : std::vector(_items))
            PopItem(item);
    }

    // The caller has changed the quantity or will do so; this only announces it, with NoSlot when
    // the item is not in the list.
    void ChangeItemQuantity(T& item) override { this->OnChangeQuantity(item, IndexOf(item)); }

    void Dispose() override
    {
        this->OnAddItem.Clear();
        this->OnRemoveItem.Clear();
    }

private:
    int IndexOf(const T& item) const
    {
        // Compares addresses, not contents, so of a pointer that was pushed twice the first place
        // is found.
        const auto found = std::ranges::find(_items, &item);
        return found == _items.end() ? NoSlot : static_cast<int>(found - _items.begin());
    }

    int _maxItemsCount;
    std::vector<T*> _items;
};

} // namespace vexmoor
