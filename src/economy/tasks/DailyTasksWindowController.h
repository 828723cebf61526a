/*
 * Declares the logic of the daily task panel and the state it works on. A Slot ties a task's
 * definition to a copy of its progress and to the view that shows it. Initialize comes first, once
 * the storage is filled, then CustomUpdate while the panel lives, and Dispose at the end to take
 * back the language handler.
 */
#pragma once

#include "economy/tasks/DailyTaskData.h"
#include "economy/tasks/IDailyTasksWindow.h"
#include "services/analytics/AnalyticsUnits.h"

#include <vector>

namespace vexmoor
{

class IAnalyticsEvents;
class IAudioController;
class IDailyTaskElement;
class IDailyTasksDataProvider;
class IEngineTimeProvider;
class IIconsDataProvider;
class IPoolWrapper;
class ITranslator;
class Random;
template <class T> class ICurrencyStorage;

/// Each slot offers one action: take the reward of a finished task, which locks the slot for a day, or, a while after
/// the task was given, finish it early for a price, which pays at once and gives the slot a new task.
class DailyTasksWindowController final : public Tracked, public IDailyTasksWindowController
{
public:
    static constexpr std::chrono::hours DailyDelayTimeSpan{24};

    // The references are kept, so what they refer to must outlive the controller. The braces fill
    // Services by position, so a new service must take the same place in both lists.
    DailyTasksWindowController(IDailyTasksDataProvider& tasks, IDailyTasksProgressStorage& slots,
                               IDailyTaskAwardBehavior& awardBehavior, IDailyTaskSkipMessage& skipMessage,
                               IPoolWrapper& pools, IIconsDataProvider& icons, IEngineTimeProvider& time,
                               ITranslator& translator, ICurrencyStorage<ECurrencyType>& currency, IAds& ads,
                               IAnalyticsEvents& analytics, IAudioController& audio, Random& dice)
        : _services{tasks,      slots,    awardBehavior, skipMessage, pools, icons, time,
                    translator, currency, ads,           analytics,   audio, dice}
    {
    }

    void Initialize() override;
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    struct Services
    {
        IDailyTasksDataProvider& Tasks;
        IDailyTasksProgressStorage& Slots;
        IDailyTaskAwardBehavior& AwardBehavior;
        IDailyTaskSkipMessage& SkipMessage;
        IPoolWrapper& Pools;
        IIconsDataProvider& Icons;
        IEngineTimeProvider& Time;
        ITranslator& Translator;
        ICurrencyStorage<ECurrencyType>& Currency;
        IAds& Ads;
        IAnalyticsEvents& Analytics;
        IAudioController& Audio;
        Random& Dice;
    };

    // The view identifies the slot: ReplaceTask keeps it while the task and progress change, and
    // Find searches by it.
    struct Slot
    {
        // Points to the provider's data; the slot doesn't own it.
        const DailyTaskData* Data;
        // A copy, so a change made here reaches the storage through SetDailyTaskProgressData.
        DailyTaskProgressData ProgressData;
        IDailyTaskElement* View;

        // Holds for both kinds of task, since one that is done in one go jumps straight to the
        // full value.
        bool IsCompleted() const { return ProgressData.Progress >= Data->Value; }
    };

    // Throws when no enabled task of the rank has a kind that is still free.
    const DailyTaskData* UniqueTaskForRank(int rank) const;
    DailyTaskProgressData NewContent(const DailyTaskData& task) const;
    void ShowSlot(const Slot& slot);
    Slot* Find(const IDailyTaskElement* view);
    void Take(IDailyTaskElement* view);
    void FinishEarly(IDailyTaskElement* view);
    void OnSkipAnswered(IDailyTaskElement* view, bool confirmed);
    void DoEarlyFinish(IDailyTaskElement* view);
    void ReplaceTask(IDailyTaskElement* view);
    void SendChallenge(EDailyChallengeResult result, const DailyTaskData& task) const;

    Services _services;
    // ReplaceTask erases and appends here, so pointers to entries must not be kept across it.
    std::vector<Slot> _slots;
};

} // namespace vexmoor
