#pragma once

#include "contracts/economy/IDailyTasksProgressStorage.h"
#include "engine/device/DateTime.h"
#include "frame/common/GameEnums.h"

#include <boost/describe/class.hpp>

namespace vexmoor
{

struct DailyTaskData
{
    int Id = 0;
    /// The slot that it belongs in, from 1 to 3.
    int Rank = 0;
    EDailyTasksType TaskType{};
    /// The count to reach, or the place to finish in.
    int Value = 0;
    /// Whether one report must meet the value, rather than many adding up to it.
    bool FullValueForDone = false;
    ECurrencyType RewardType{};
    int RewardValue = 0;
    /// What finishing it early costs, and how long after it was given that is offered.
    ECurrencyType SkipType{};
    int SkipCost = 0;
    int SkipTimeMinutes = 0;
    bool Enabled = false;
};
BOOST_DESCRIBE_STRUCT(DailyTaskData, (),
                      (Id, Rank, TaskType, Value, FullValueForDone, RewardType, RewardValue, SkipType, SkipCost,
                       SkipTimeMinutes, Enabled))

/// What one slot holds.
struct DailyTaskProgressData
{
    int Rank = 0;
    int TaskId = 0;
    int Progress = 0;
    // Copies from the time the task was given; the task's own values decide.
    int TargetProgress = 0;
    bool FullValueForDone = false;
    /// When it was given; none once finishing early is offered.
    std::optional<DateTime> CreateTaskTime;
    /// When its reward was taken, which locks the slot for a day.
    std::optional<DateTime> StartTimerTime;
};
BOOST_DESCRIBE_STRUCT(DailyTaskProgressData, (),
                      (Rank, TaskId, Progress, TargetProgress, FullValueForDone, CreateTaskTime, StartTimerTime))

} // namespace vexmoor
