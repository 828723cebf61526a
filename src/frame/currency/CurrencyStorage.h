/*
 * Wallet over the secure prefs, searched linearly, with at most one entry per currency as long as
 * credits go through AddCurrency.
 */
#pragma once

#include "frame/currency/ICurrencyStorage.h"

namespace vexmoor
{

class IPlayerPrefsSecure;

class CurrencyStorage final : public ICurrencyStorage<ECurrencyType>
{
public:
    // Changing this key leaves existing saves unread.
    static constexpr std::string_view CurrencyPrefsKey = "currencyStorage";

    explicit CurrencyStorage(IPlayerPrefsSecure& playerPrefs) : _playerPrefs(playerPrefs) {}

    int GetCurrency(ECurrencyType currencyType) const override;
    void AddCurrency(ECurrencyType currencyType, int value) override;
    void SpendCurrency(ECurrencyType currencyType, int value) override;
    bool HaveCurrencyForCost(ECurrencyType currencyType, int value) const override;
    void Save() override;
    void Load() override;

private:
    using Balance = std::pair<ECurrencyType, int>;

    // Tells a currency that was never credited from one with balance 0, which GetCurrency reports
    // alike.
    bool HasEntry(ECurrencyType currencyType) const;
    void Change(ECurrencyType currencyType, int difference);

    // Not owned; it must outlive the wallet.
    IPlayerPrefsSecure& _playerPrefs;
    /// In the order in which they were first credited, which the saved record keeps.
    std::vector<Balance> _currencies;
};

} // namespace vexmoor
