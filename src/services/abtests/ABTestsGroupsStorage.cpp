#include "services/abtests/ABTestsGroupsStorage.h"

#include "engine/core/JsonMapping.h"
#include "engine/scene/Engine.h"
#include "frame/profile/IPlayerPrefsSecure.h"
#include "services/analytics/IAnalyticsEvents.h"

namespace vexmoor
{

ABTestsGroupsStorage::ABTestsGroupsStorage(Engine& engine, IAnalyticsEvents& analytics, IPlayerPrefsSecure& prefs)
    : _random(engine.GetRandom()), _analytics(analytics), _prefs(prefs)
{
}

void ABTestsGroupsStorage::Load()
{
    _groups = FromJsonText<decltype(_groups)>(_prefs.GetString(PrefsKey, "[]"), {.Source = std::string(PrefsKey)});
}

int ABTestsGroupsStorage::GetGroupOrCreateNew(EABTestType testType)
{
    const int id = static_cast<int>(testType);
    if (const auto found = std::ranges::find(_groups, id, &ABTestGroupData::Id); found != _groups.end())
        return found->GroupValue;

    const int group = _random.Range(0, GroupCount);
    _groups.push_back({id, group});
    _analytics.SendEventABTestStart(testType, group);
    _prefs.SetString(PrefsKey, ToJson(_groups).Dump());
    return group;
}

} // namespace vexmoor
