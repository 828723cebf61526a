/*
 * Declares a store of whole-number counters, one per statistic, kept under a single key.
 */
#pragma once

#include "contracts/economy/IGameStatisticStorage.h"

#include <map>
#include <string_view>

namespace vexmoor
{

class IPlayerPrefsSecure;

class GameStatisticStorage final : public IGameStatisticStorage
{
public:
    static constexpr std::string_view PrefsKey = "GameStatisticController.DataStorage";

    explicit GameStatisticStorage(IPlayerPrefsSecure& store) : _store(store) {}

    void Load() override;
    // Goes through Set, so each step is saved at once: a counter not seen before goes from 0 to 1.
    void Increment(EStatisticType statisticType) override { Set(statisticType, Get(statisticType) + 1); }
    int Get(EStatisticType statisticType) const override;
    void Set(EStatisticType type, int value) override;

private:
    IPlayerPrefsSecure& _store;
    std::map<EStatisticType, int> _counters;
};

} // namespace vexmoor
