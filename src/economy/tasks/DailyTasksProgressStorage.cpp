/*
 * Keeps the progress of the daily tasks in a map from rank to an optional entry, and loads and
 * saves that map as one record. Initialize must run first, once the provider has its tasks.
 * AddProgress and SetDailyTaskProgressData then change the map in memory, and SaveTasks hands the
 * changes to the store.
 */
#include "economy/tasks/DailyTasksProgressStorage.h"

#include "economy/tasks/DailyTasksDataProvider.h"
#include "frame/profile/SavedRecord.h"

namespace vexmoor
{

namespace
{

// A summing task stops at its value: 8 of 10 plus 5 gives 10. With FullValueForDone the progress
// jumps to the full value or stays put. For the two place kinds a lower number is better, so with
// a value of 3, second place gives 3 and fifth place changes nothing.
int Advanced(int progress, const DailyTaskData& task, int value)
{
    if (!task.FullValueForDone)
        return progress >= task.Value ? progress : std::min(task.Value, progress + value);
    const bool isPlace = task.TaskType == EDailyTasksType::HitTheTopInBattleRoyale ||
                         task.TaskType == EDailyTasksType::HitTheTopInDeatmatch;
    return (isPlace ? value <= task.Value : value >= task.Value) ? task.Value : progress;
}

} // namespace

void DailyTasksProgressStorage::Initialize()
{
    _slots = {{1, std::nullopt}, {2, std::nullopt}, {3, std::nullopt}};
    LoadRecord(_store, PrefsKey, _slots);
    const auto tasks = _tasks.GetAllDailyTasks();
    for (auto& [rank, slot] : _slots)
        if (slot && std::ranges::find(tasks, slot->TaskId, &DailyTaskData::Id) == tasks.end())
            slot.reset();
}

std::vector<DailyTaskProgressData*> DailyTasksProgressStorage::GetDailyTaskProgressDatas()
{
    // Ordered by rank, with null for an empty slot. The pointers lead into the map, so later
    // changes to a filled slot show through them.
    std::vector<DailyTaskProgressData*> slots;
    for (auto& [rank, slot] : _slots)
        slots.push_back(slot ? &*slot : nullptr);
    return slots;
}

DailyTaskProgressData* DailyTasksProgressStorage::GetDailyTaskProgressDataByRank(int rank)
{
    const auto found = _slots.find(rank);
    return found != _slots.end() && found->second ? &*found->second : nullptr;
}

void DailyTasksProgressStorage::AddProgress(EDailyTasksType taskType, int value)
{
    for (auto& [rank, slot] : _slots)
        if (slot)
            if (const DailyTaskData& task = _tasks.GetDailyTaskById(slot->TaskId);
                task.Enabled && task.TaskType == taskType)
                slot->Progress = Advanced(slot->Progress, task, value);
}

void DailyTasksProgressStorage::SetDailyTaskProgressData(const DailyTaskProgressData& progressData)
{
    _slots[progressData.Rank] = progressData;
}

void DailyTasksProgressStorage::SaveTasks()
{
    SaveRecord(_store, PrefsKey, _slots);
}

} // namespace vexmoor
