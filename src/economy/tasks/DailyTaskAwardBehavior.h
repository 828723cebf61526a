/*
 * Declares the step that hands over a daily task's reward, using services that it holds by
 * reference.
 */
#pragma once

#include "economy/tasks/IDailyTasksWindow.h"

namespace vexmoor
{

class IAudioController;
class IDailyTasksProgressStorage;
class IEngineTimeProvider;
class IItemAwardWindowController;
class ITranslator;
class SharedData;
template <class T> class ICurrencyStorage;

class DailyTaskAwardBehavior final : public Tracked, public IDailyTaskAwardBehavior
{
public:
    DailyTaskAwardBehavior(IDailyTasksProgressStorage& slots, IEngineTimeProvider& time, SharedData& profile,
                           ICurrencyStorage<ECurrencyType>& currency, IItemAwardWindowController& awardWindow,
                           ITranslator& translator, IAudioController& audio)
        : _services{slots, time, profile, currency, awardWindow, translator, audio}
    {
    }

    // Pays on each call without looking at the progress, so the caller decides that the task is
    // done. The progress record is changed in place: its StartTimerTime becomes the current time.
    void Award(const DailyTaskData& dailyTaskData, DailyTaskProgressData& dailyTaskProgressData) override;

private:
    // Filled by position, in the order of the constructor's parameters.
    struct Services
    {
        IDailyTasksProgressStorage& Slots;
        IEngineTimeProvider& Time;
        SharedData& Profile;
        ICurrencyStorage<ECurrencyType>& Currency;
        IItemAwardWindowController& AwardWindow;
        ITranslator& Translator;
        IAudioController& Audio;
    };

    Services _services;
};

} // namespace vexmoor
