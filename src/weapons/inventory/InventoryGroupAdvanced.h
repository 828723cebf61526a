/*
 * Keeps items of one kind in a fixed row of slots, where an item stays at its index until it is
 * moved, sorted or removed. The slot row does the storing and searching, while this class picks
 * the slot and supplies the delegate to announce the change through. An empty slot is a null
 * pointer, so looking for null means looking for room.
 */
#pragma once

#include "weapons/inventory/SlotRow.h"

namespace vexmoor
{

template <class T> class InventoryGroupAdvanced final : public IInventoryGroupAdvanced<T>
{
public:
    explicit InventoryGroupAdvanced(int maxItemsCount) : _slots(maxItemsCount) {}

    int ItemsCount() const override { return MaxItemsCount() - FreeCount(); }
    int FreeCount() const override { return _slots.CountFree(_slots.All()); }
    int MaxItemsCount() const override { return _slots.All().Length(); }
    // Every slot takes any item of the type, so only the room counts.
    bool CheckAvailablePush(const T* /*item*/) const override { return FreeCount() > 0; }
    int GetIndexByItem(const T* item) const override { return _slots.IndexOf(item, _slots.All()); }

    // Asking for the index of null gives the first empty slot, or NoSlot when the row is full,
    // which Put refuses.
    int Push(T* item) override { return _slots.Put(item, GetIndexByItem(nullptr), this->OnAddItem); }
    int Remove(T* item) override { return _slots.Remove(item, this->OnRemoveItem); }
    void RemoveAll() override { _slots.RemoveAll(this->OnRemoveItem); }

    T* GetByName(std::string_view name) const override
    {
        return _slots.Find([name](const T& item) { return item.Name() == name; });
    }
    T* GetItem(int index) const override { return _slots[index]; }
    std::vector<T*> GetContainsItems() const override { return _slots.Items(_slots.All()); }

    void SetInventoryItemByIndex(int index, T* item) override
    {
        // Reading the slot first makes a bad index throw before any event. Unlike Remove, this
        // does not dispose the old item, and both events come before the write, so a handler that
        // reads the slot still sees the old content.
        if (T* old = _slots[index])
            this->OnRemoveItem(*old, index);
        if (item)
            this->OnAddItem(*item, index);
        _slots[index] = item;
    }

    bool Transpose(int indexFirst, int indexSecond) override
    {
        // Checked here so that a bad index gives false, as the slot access would throw. Either
        // slot may be empty, which turns the swap into a move.
        if (!_slots.All().Contains(indexFirst) || !_slots.All().Contains(indexSecond))
            return false;
        std::swap(_slots[indexFirst], _slots[indexSecond]);
        this->OnChangeOrder(indexFirst, indexSecond);
        return true;
    }

    bool Transpose(const T* itemFirst, const T* itemSecond) override
    {
        // Null stands for the first empty slot, so an item paired with null moves there.
        return Transpose(GetIndexByItem(itemFirst), GetIndexByItem(itemSecond));
    }

    void OnChangeItemQuantity(T& item) override { this->OnChangeQuantity(item, GetIndexByItem(&item)); }

    // Not stable, and not std::sort: the order that these very steps give equal stacks decides which is used up first.
    void Sort(const std::function<int(const T& a, const T& b)>& comparison) override
    {
        std::vector<T*> items = GetContainsItems();
        // An item that compares greater ends up in front. With a comparison of a - b, the items 3,
        // 1, 2 become 1, 3, 2 after the first outer step, 3, 1, 2 after the second and 3, 2, 1
        // after the third.
        for (T*& first : items)
            for (T*& second : items)
                if (&first != &second && comparison(*first, *second) > 0)
                    std::swap(first, second);

        // The items are packed from slot 0. Without clearing, items from slots 0 and 3 would be
        // written to 0 and 1 while slot 3 still held its old pointer.
        _slots.Clear();
        for (int index = 0; T * item : items)
            _slots[index++] = item;
    }

    void Dispose() override
    {
        this->OnAddItem.Clear();
        this->OnRemoveItem.Clear();
        this->OnChangeQuantity.Clear();
        this->OnChangeOrder.Clear();
    }

private:
    SlotRow<T> _slots;
};

} // namespace vexmoor
