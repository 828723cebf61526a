/*
 * Chooses the external or the built-in list once loading has ended, then applies the player's
 * group from it.
 */
#include "services/abtests/ABTest.h"

namespace vexmoor
{

void ABTest::Start()
{
    if (_external.IsLoaded() || _external.IsLoadFail())
        Compose();
    else
        _external.OnLoaded += {this, &ABTest::Compose};
}

void ABTest::Compose()
{
    const IABTestsDataProvider& list = _external.IsLoaded() ? static_cast<IABTestsDataProvider&>(_external) : _internal;
    const ABTestData* all = list.GetData(EABTestType::AllTests);
    const ABTestData* test = list.GetData(_type);
    // With either switch off, the test's default applies and no group is created in the storage.
    if (all && test)
        ApplyGroup(all->Enabled && test->Enabled ? _groups.GetGroupOrCreateNew(_type) : test->DefaultGroup);
}

} // namespace vexmoor
