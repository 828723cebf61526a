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

    explicit DailyTaskAwardBehavior(Services services) : _services(services) {}

    void Award(const DailyTaskData& dailyTaskData, DailyTaskProgressData& dailyTaskProgressData) override;

private:
    Services _services;
};

} // namespace vexmoor
