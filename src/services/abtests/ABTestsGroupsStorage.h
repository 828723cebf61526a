/*
 * Declares the store of the player's test groups, held in memory as a list and mirrored to the
 * secure prefs under one key. A group is looked up in the list first and drawn only when it is
 * missing.
 */
#pragma once

#include "services/abtests/IABTests.h"

#include <vector>

namespace vexmoor
{

class Engine;
class IAnalyticsEvents;
class IPlayerPrefsSecure;
class Random;

struct ABTestGroupData
{
    int Id = 0;
    int GroupValue = 0;
};
// Lists the fields for code that walks the struct by description. A new field must be added here
// too, or that code will not see it.
BOOST_DESCRIBE_STRUCT(ABTestGroupData, (), (Id, GroupValue))

class ABTestsGroupsStorage final : public IABTestsGroupsStorage
{
public:
    static constexpr std::string_view PrefsKey = "ABTestsGroups";
    // A larger count affects only tests not yet drawn for a player, since stored groups are reused
    // as they are.
    static constexpr int GroupCount = 2;

    ABTestsGroupsStorage(Engine& engine, IAnalyticsEvents& analytics, IPlayerPrefsSecure& prefs);

    void Load() override;
    int GetGroupOrCreateNew(EABTestType testType) override;

private:
    Random& _random;
    IAnalyticsEvents& _analytics;
    IPlayerPrefsSecure& _prefs;
    std::vector<ABTestGroupData> _groups;
};

} // namespace vexmoor
