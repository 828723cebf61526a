#pragma once

#include "economy/tasks/DailyTaskData.h"

#include <map>

namespace vexmoor
{

class IDailyTasksDataProvider;
class IPlayerPrefsSecure;

class DailyTasksProgressStorage final : public IDailyTasksProgressStorage
{
public:
    static constexpr std::string_view PrefsKey = "dailyTaskProgress";

    DailyTasksProgressStorage(IPlayerPrefsSecure& store, IDailyTasksDataProvider& tasks) : _store(store), _tasks(tasks)
    {
    }

    /// The tasks must have been loaded: a slot whose task is no longer among them comes back empty.
    void Initialize() override;
    std::vector<DailyTaskProgressData*> GetDailyTaskProgressDatas() override;
    DailyTaskProgressData* GetDailyTaskProgressDataByRank(int rank) override;
    void AddProgress(EDailyTasksType taskType, int value) override;
    void SetDailyTaskProgressData(const DailyTaskProgressData& progressData) override;
    void SaveTasks() override;

private:
    IPlayerPrefsSecure& _store;
    IDailyTasksDataProvider& _tasks;
    std::map<int, std::optional<DailyTaskProgressData>> _slots;
};

} // namespace vexmoor
