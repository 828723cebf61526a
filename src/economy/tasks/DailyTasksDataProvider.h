/*
 * Declares read access to the daily task list and the class that fills it from a JSON resource.
 * LoadData comes before the lookups, whose results point into the provider's own list and need it
 * to stay alive and unchanged.
 */
#pragma once

#include "economy/tasks/DailyTaskData.h"

#include <span>

namespace vexmoor
{

class IEngineResourceProvider;
class Random;

class IDailyTasksDataProvider
{
public:
    virtual ~IDailyTasksDataProvider() = default;

    virtual void LoadData(std::string_view jsonPath) = 0;
    virtual std::span<const DailyTaskData> GetAllDailyTasks() const = 0;
    // Disabled tasks are included; the vector is empty when the rank has none.
    virtual std::vector<const DailyTaskData*> GetDailyTasksByRank(int rank) const = 0;
    /// Enabled or not; null when the rank has none.
    virtual const DailyTaskData* GetRandomDailyTaskByRank(int rank) const = 0;
    /// Throws for an unknown id.
    virtual const DailyTaskData& GetDailyTaskById(int id) const = 0;
};

class DailyTasksDataProvider final : public IDailyTasksDataProvider
{
public:
    DailyTasksDataProvider(IEngineResourceProvider& resources, Random& random) : _resources(resources), _random(random)
    {
    }

    void LoadData(std::string_view jsonPath) override;
    std::span<const DailyTaskData> GetAllDailyTasks() const override;
    std::vector<const DailyTaskData*> GetDailyTasksByRank(int rank) const override;
    const DailyTaskData* GetRandomDailyTaskByRank(int rank) const override;
    const DailyTaskData& GetDailyTaskById(int id) const override;

private:
    IEngineResourceProvider& _resources;
    Random& _random;
    // Empty until LoadData fills it.
    std::optional<std::vector<DailyTaskData>> _tasks;
};

} // namespace vexmoor
