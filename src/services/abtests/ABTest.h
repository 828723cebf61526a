#pragma once

#include "services/abtests/IABTests.h"

namespace vexmoor
{

/// What every A/B test does to learn the player's group: it takes the remote list, waiting for it if need be, or the
/// built-in one when that cannot be had.
class ABTest : public Tracked
{
protected:
    ABTest(EABTestType type, IABTestsInternalDataProvider& internal, IABTestsExternalDataProvider& external,
           IABTestsGroupsStorage& groups)
        : _type(type), _internal(internal), _external(external), _groups(groups)
    {
    }

    /// Leads to ApplyGroup, now or later, unless the list lacks the test or the master switch.
    void Start();
    virtual void ApplyGroup(int group) = 0;

private:
    void Compose();

    EABTestType _type;
    IABTestsInternalDataProvider& _internal;
    IABTestsExternalDataProvider& _external;
    IABTestsGroupsStorage& _groups;
};

} // namespace vexmoor
