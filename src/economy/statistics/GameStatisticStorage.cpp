/*
 * Keeps game counters in memory and writes the whole set to the store on each Set.
 */
#include "economy/statistics/GameStatisticStorage.h"

#include "frame/profile/SavedRecord.h"

namespace vexmoor
{

void GameStatisticStorage::Load()
{
    _counters.clear();
    std::optional<std::map<std::string, double>> stored;
    LoadRecord(_store, PrefsKey, stored);
    // Counters are looked up by member name; a member that the record lacks reads as 0, because
    // operator[] inserts a zero.
    if (stored)
        for (const auto& [type, name] : EnumMembers<EStatisticType>)
            _counters[type] = static_cast<int>((*stored)[name]);
}

int GameStatisticStorage::Get(EStatisticType statisticType) const
{
    const auto found = _counters.find(statisticType);
    return found == _counters.end() ? 0 : found->second;
}

void GameStatisticStorage::Set(EStatisticType type, int value)
{
    _counters[type] = value;
    SaveRecord(_store, PrefsKey, _counters);
}

} // namespace vexmoor
