/*
 * Loads the two lists of A/B tests, one from a bundled asset and one from a remote answer, and
 * looks tests up in them by number. The remote path runs from LoadData through OnAnswer, which
 * opens the envelope, parses the text and raises OnLoaded whatever the outcome.
 */
#include "services/abtests/ABTestsDataProviders.h"

#include "engine/core/Log.h"
#include "frame/access/DataTable.h"
#include "services/cipher/ISecurityDataProvider.h"
#include "services/remote/IExternalData.h"

namespace vexmoor
{
namespace
{

// The result points into the vector, so it is valid only until that list is replaced. With
// duplicate Ids the first entry wins.
const ABTestData* Find(const std::vector<ABTestData>& tests, EABTestType type)
{
    const auto found = std::ranges::find(tests, static_cast<int>(type), &ABTestData::Id);
    return found == tests.end() ? nullptr : &*found;
}

} // namespace

void ABTestsInternalDataProvider::LoadData(const std::string& jsonAssetPath)
{
    _tests = LoadTable<std::vector<ABTestData>>(_resources, jsonAssetPath);
}

const ABTestData* ABTestsInternalDataProvider::GetData(EABTestType testType) const
{
    return Find(Loaded(_tests), testType);
}

void ABTestsExternalDataProvider::LoadData()
{
    _configs.GetString(EConfigType::ABTests, {this, &ABTestsExternalDataProvider::OnAnswer});
}

const ABTestData* ABTestsExternalDataProvider::GetData(EABTestType testType) const
{
    // Unlike the internal list, a remote list that has not arrived gives null, the same answer as
    // for an unknown test.
    return _tests ? Find(*_tests, testType) : nullptr;
}

void ABTestsExternalDataProvider::OnAnswer(bool success, const std::string& envelope)
{
    _wasAnswered = true;
    // The old list goes first, so a failed reload leaves no stale tests and IsLoadFail turns true.
    _tests.reset();
    // A document that opens but is no test list counts as a failed load.
    if (const auto plain = success ? _security.GetDataFromJson(envelope) : std::nullopt)
        Guarded(
            [&] { _tests = FromJsonText<std::vector<ABTestData>>(*plain, {.Source = "The remote A/B test list"}); });
    // Raised last, when IsLoaded and IsLoadFail already show the outcome to the listeners.
    OnLoaded();
}

} // namespace vexmoor
