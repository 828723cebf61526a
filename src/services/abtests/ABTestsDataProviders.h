/*
 * Declares the two sources of A/B test data, each of which keeps its list in an optional so that
 * "not loaded" differs from "loaded but empty". The internal one is filled by a direct call. The
 * external one is filled by a callback, and its listeners learn of the end through OnLoaded.
 */
#pragma once

#include "services/abtests/IABTests.h"

#include <optional>
#include <vector>

namespace vexmoor
{

class IEngineResourceProvider;
class IExternalConfigProvider;
class ISecurityDataProvider;

class ABTestsInternalDataProvider final : public IABTestsInternalDataProvider
{
public:
    explicit ABTestsInternalDataProvider(IEngineResourceProvider& resources) : _resources(resources) {}

    void LoadData(const std::string& jsonAssetPath) override;
    const ABTestData* GetData(EABTestType testType) const override;

private:
    IEngineResourceProvider& _resources;
    std::optional<std::vector<ABTestData>> _tests;
};

class ABTestsExternalDataProvider final : public Tracked, public IABTestsExternalDataProvider
{
public:
    ABTestsExternalDataProvider(ISecurityDataProvider& security, IExternalConfigProvider& configs)
        : _security(security), _configs(configs)
    {
    }

    bool IsLoaded() const override { return _tests.has_value(); }
    // While no answer has come, both IsLoaded and IsLoadFail are false. After an answer exactly
    // one of them is true, and an empty but valid list counts as loaded.
    bool IsLoadFail() const override { return _wasAnswered && !_tests; }
    void LoadData() override;
    const ABTestData* GetData(EABTestType testType) const override;
    // Drops the listeners only. A list that has been loaded can still be read.
    void Dispose() override { OnLoaded.Clear(); }

private:
    void OnAnswer(bool success, const std::string& envelope);

    ISecurityDataProvider& _security;
    IExternalConfigProvider& _configs;
    std::optional<std::vector<ABTestData>> _tests;
    bool _wasAnswered = false;
};

} // namespace vexmoor
