/*
 * Keeps the wallet as a short list of currency and balance pairs and mirrors it into the secure
 * prefs as one JSON object. Credits and debits pass the same amount check and meet in Change,
 * which updates the balance, tells the subscribers and saves. Load replaces the list without
 * raising OnChange.
 */
#include "frame/currency/CurrencyStorage.h"

#include "engine/core/JsonMapping.h"
#include "engine/core/Log.h"
#include "frame/profile/IPlayerPrefsSecure.h"

#include <limits>

namespace vexmoor
{

namespace
{

// Zero passes, so crediting 0 still creates an entry, after which a cost of 0 counts as
// affordable.
bool IsValidAmount(ECurrencyType currencyType, int value)
{
    if (value < 0)
        Log::Error("Error. Currency value {} for type {} cannot be less than zero.", value, currencyType);
    return value >= 0;
}

} // namespace

int CurrencyStorage::GetCurrency(ECurrencyType currencyType) const
{
    const auto found = std::ranges::find(_currencies, currencyType, &Balance::first);
    return found == _currencies.end() ? 0 : found->second;
}

void CurrencyStorage::AddCurrency(ECurrencyType currencyType, int value)
{
    if (!IsValidAmount(currencyType, value))
        return;
    // Change expects an existing entry, so a first credit adds one at 0.
    if (!HasEntry(currencyType))
        _currencies.emplace_back(currencyType, 0);
    Change(currencyType, value);
}

void CurrencyStorage::SpendCurrency(ECurrencyType currencyType, int value)
{
    // The check also makes the negation harmless, since a value of zero or more can always be
    // negated. Spending 50 from 30 leaves -20.
    if (IsValidAmount(currencyType, value) && HasEntry(currencyType))
        Change(currencyType, -value);
}

bool CurrencyStorage::HaveCurrencyForCost(ECurrencyType currencyType, int value) const
{
    return HasEntry(currencyType) && GetCurrency(currencyType) >= value;
}

void CurrencyStorage::Save()
{
    // An empty wallet writes nothing, so a record saved earlier stays as it is.
    if (_currencies.empty())
        return;
    Json record;
    // Enum names are the keys: renaming a member orphans its saved balance, while reordering
    // members does not.
    for (const auto& [currencyType, balance] : _currencies)
        record.Set(EnumName(currencyType), balance);
    _playerPrefs.SetString(CurrencyPrefsKey, record.Dump());
}

void CurrencyStorage::Load()
{
    const std::string text = _playerPrefs.GetString(CurrencyPrefsKey);
    if (text.empty())
        return;
    // Parsed before the list is cleared, so an exception here leaves the current balances in
    // place.
    const Json record = Json::Parse(text, "The saved wallet");
    _currencies.clear();
    // A currency that this version does not know must not cost the player the others.
    for (const auto& [name, balance] : record.AsObject())
        if (const auto currencyType = EnumFromName<ECurrencyType>(name))
            _currencies.emplace_back(*currencyType, FromJson<int>(balance));
}

bool CurrencyStorage::HasEntry(ECurrencyType currencyType) const
{
    return std::ranges::find(_currencies, currencyType, &Balance::first) != _currencies.end();
}

void CurrencyStorage::Change(ECurrencyType currencyType, int difference)
{
    using Limits = std::numeric_limits<int>;
    // Dereferenced unchecked: callers make sure that the entry exists.
    int& balance = std::ranges::find(_currencies, currencyType, &Balance::first)->second;
    // The sum is taken in 64 bits and then limited: 2,000,000,000 + 500,000,000 gives
    // 2,147,483,647 and does not overflow.
    balance = static_cast<int>(std::clamp<int64_t>(int64_t{balance} + difference, Limits::min(), Limits::max()));
    OnChange(currencyType, balance);
    Save();
}

} // namespace vexmoor
