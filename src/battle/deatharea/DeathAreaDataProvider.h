#pragma once

#include <boost/describe.hpp>

#include <map>
#include <string_view>

namespace vexmoor
{

class IEngineResourceProvider;

/// One step of the zone: it waits `DelayAfter`, shrinks for `DecreaseTime`, then waits `DelayBefore`.
struct DeathAreaStepData
{
    /// Step 0 keeps the centre where it is.
    int StepIndex = 0;
    float DecreaseTime = 0;
    /// The size at the end of the step, as a share of the start size.
    float TargetRadius = 1;
    float DelayBefore = 0;
    float DelayAfter = 0;
    /// Health per second outside, from this step's shrinking on.
    float Damage = 0;
};
BOOST_DESCRIBE_STRUCT(DeathAreaStepData, (), (StepIndex, DecreaseTime, TargetRadius, DelayBefore, DelayAfter, Damage))

class IDeathAreaDataProvider
{
public:
    virtual ~IDeathAreaDataProvider() = default;

    virtual void LoadData(std::string_view jsonPath) = 0;
    /// Null after the last step.
    virtual const DeathAreaStepData* GetStepData(int index) const = 0;
};

class DeathAreaDataProvider final : public IDeathAreaDataProvider
{
public:
    explicit DeathAreaDataProvider(IEngineResourceProvider& resources) : _resources(resources) {}

    void LoadData(std::string_view jsonPath) override;
    const DeathAreaStepData* GetStepData(int index) const override;

private:
    IEngineResourceProvider& _resources;
    std::map<int, DeathAreaStepData> _steps;
};

} // namespace vexmoor
