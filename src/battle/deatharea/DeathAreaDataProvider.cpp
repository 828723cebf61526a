/*
 * Reads the zone's steps from a JSON table into a map keyed by step number and answers lookups by
 * that number.
 */
#include "battle/deatharea/DeathAreaDataProvider.h"

#include "frame/access/DataTable.h"

namespace vexmoor
{

void DeathAreaDataProvider::LoadData(std::string_view jsonPath)
{
    auto steps = LoadTable<std::map<int, DeathAreaStepData>>(_resources, jsonPath);
    // "1" and "01" would be one step read twice.
    if (steps.size() != LoadTable<Json>(_resources, jsonPath).AsObject().size())
        throw DataError(fmt::format("Error. {} numbers a step twice.", jsonPath));
    // Reached only once the duplicate check has passed, so a load that throws leaves the earlier
    // steps in place.
    _steps = std::move(steps);
}

const DeathAreaStepData* DeathAreaDataProvider::GetStepData(int index) const
{
    const auto step = _steps.find(index);
    return step == _steps.end() ? nullptr : &step->second;
}

} // namespace vexmoor
