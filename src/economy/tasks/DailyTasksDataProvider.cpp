/*
 * Loads the daily task records and finds them by rank or id; the pointers and references it
 * returns lead into the loaded list.
 */
#include "economy/tasks/DailyTasksDataProvider.h"

#include "engine/core/Random.h"
#include "frame/access/DataTable.h"

namespace vexmoor
{

void DailyTasksDataProvider::LoadData(std::string_view jsonPath)
{
    // Replaces the whole list, so results handed out before a second load no longer hold.
    _tasks = LoadRecordsInOrder<DailyTaskData>(_resources, jsonPath);
}

std::span<const DailyTaskData> DailyTasksDataProvider::GetAllDailyTasks() const
{
    return Loaded(_tasks);
}

std::vector<const DailyTaskData*> DailyTasksDataProvider::GetDailyTasksByRank(int rank) const
{
    std::vector<const DailyTaskData*> tasks;
    for (const DailyTaskData& task : GetAllDailyTasks())
        if (task.Rank == rank)
            tasks.push_back(&task);
    return tasks;
}

const DailyTaskData* DailyTasksDataProvider::GetRandomDailyTaskByRank(int rank) const
{
    const auto tasks = GetDailyTasksByRank(rank);
    // An empty rank ends in null here, so Pick gets a list with at least one task.
    return tasks.empty() ? nullptr : _random.Pick(tasks);
}

const DailyTaskData& DailyTasksDataProvider::GetDailyTaskById(int id) const
{
    const auto tasks = GetAllDailyTasks();
    // With duplicate ids the first record in the list wins.
    const auto found = std::ranges::find(tasks, id, &DailyTaskData::Id);
    if (found == tasks.end())
        throw std::invalid_argument(fmt::format("Error. Not found daily task data, by id: {}", id));
    return *found;
}

} // namespace vexmoor
