#pragma once

#include "engine/core/Event.h"
#include "frame/common/GameEnums.h"

namespace vexmoor
{

/// Any record with a price or an amount in one currency.
template <class Record, class T>
concept CurrencyEntity = requires(const Record& record) {
    { record.CurrencyType } -> std::convertible_to<T>;
    { record.CurrencyValue } -> std::convertible_to<int>;
};

/// The player's wallet. Every change is saved at once; a negative amount is refused with a logged error.
template <class T> class ICurrencyStorage
{
public:
    virtual ~ICurrencyStorage() = default;

    /// The currency and its new balance.
    Event<T, int> OnChange;

    virtual int GetCurrency(T currencyType) const = 0;
    virtual void AddCurrency(T currencyType, int value) = 0;
    /// Does not test the balance: ask HaveCurrencyForCost first. A currency that was never credited is left alone.
    virtual void SpendCurrency(T currencyType, int value) = 0;
    /// False for a currency that was never credited, whatever the cost.
    virtual bool HaveCurrencyForCost(T currencyType, int value) const = 0;
    virtual void Save() = 0;
    virtual void Load() = 0;

    void AddCurrency(const CurrencyEntity<T> auto& entity) { AddCurrency(entity.CurrencyType, entity.CurrencyValue); }
    void SpendCurrency(const CurrencyEntity<T> auto& entity)
    {
        SpendCurrency(entity.CurrencyType, entity.CurrencyValue);
    }
    bool HaveCurrencyForCost(const CurrencyEntity<T> auto& entity) const
    {
        return HaveCurrencyForCost(entity.CurrencyType, entity.CurrencyValue);
    }
};

} // namespace vexmoor
