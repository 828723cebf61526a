/*
 * Changes how long one group waits for the airplane by overwriting a shared config value.
 * Initialize passes control to the base's Start, and ApplyGroup receives the group, keeps it for
 * GroupId and writes the config for group 1 alone. Code that reads the duration before that still
 * gets the earlier value.
 */
#pragma once

#include "frame/config/IConfigsProvider.h"
#include "services/abtests/ABTest.h"

namespace vexmoor
{

class ABTestLandingAreaTime final : public ABTest, public IABTestLandingAreaTime
{
public:
    /// The seconds that group 1 waits for the airplane.
    static constexpr float TestedDuration = 30;

    ABTestLandingAreaTime(IABTestsInternalDataProvider& internal, IABTestsExternalDataProvider& external,
                          IABTestsGroupsStorage& groups, IConfigsProvider<EConfigProperty>& configs)
        : ABTest(EABTestType::LandingAreaTimeTest, internal, external, groups), _configs(configs)
    {
    }

    int GroupId() const override { return _groupId; }
    void Initialize() override { Start(); }

private:
    void ApplyGroup(int group) override
    {
        _groupId = group;
        // Group 0 writes nothing and keeps the duration that the configs already hold. For group 1
        // the 30 seconds stay in the provider, since this class never puts the old value back.
        if (group == 1)
            _configs.SetValue(EConfigProperty::RoomLandingAreaDuration, TestedDuration);
    }

    IConfigsProvider<EConfigProperty>& _configs;
    int _groupId = 0;
};

} // namespace vexmoor
