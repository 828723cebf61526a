/*
 * Gives the player a lasting random group for each test and saves the groups as one JSON record.
 * Load must come before the first GetGroupOrCreateNew: a draw on an unloaded list would miss the
 * saved group and overwrite the whole record.
 */
#include "services/abtests/ABTestsGroupsStorage.h"

#include "engine/scene/Engine.h"
#include "frame/profile/SavedRecord.h"
#include "services/analytics/IAnalyticsEvents.h"

namespace vexmoor
{

ABTestsGroupsStorage::ABTestsGroupsStorage(Engine& engine, IAnalyticsEvents& analytics, IPlayerPrefsSecure& prefs)
    : _random(engine.GetRandom()), _analytics(analytics), _prefs(prefs)
{
}

void ABTestsGroupsStorage::Load()
{
    _groups.clear();
    LoadRecord(_prefs, PrefsKey, _groups);
}

int ABTestsGroupsStorage::GetGroupOrCreateNew(EABTestType testType)
{
    const int id = static_cast<int>(testType);
    if (const auto found = std::ranges::find(_groups, id, &ABTestGroupData::Id); found != _groups.end())
        return found->GroupValue;

    // The upper bound is excluded, so a GroupCount of 2 gives 0 or 1.
    const int group = _random.Range(0, GroupCount);
    _groups.push_back({id, group});
    _analytics.SendEventABTestStart(testType, group);
    // Writes the full list, so the new entry has to be in _groups by now.
    _prefs.SetString(PrefsKey, ToJson(_groups).Dump());
    return group;
}

} // namespace vexmoor
