/*
 * Runs the daily task panel: fills the slots, counts down their timers and answers their buttons.
 * Initialize pairs stored progress, or a newly drawn task, with a pooled view. A click then leads
 * to Take or, by way of the confirming dialogue, to DoEarlyFinish. CustomUpdate ends the waits and
 * swaps in a new task when a lock runs out. Callbacks carry the view and look its slot up again
 * with Find, because ReplaceTask moves entries within _slots.
 */
#include "economy/tasks/DailyTasksWindowController.h"

#include "contracts/economy/IIconsDataProvider.h"
#include "economy/tasks/DailyTasksDataProvider.h"
#include "economy/tasks/DailyTasksWindowView.h"
#include "engine/core/Random.h"
#include "frame/access/IEngineTimeProvider.h"
#include "frame/audio/IAudioController.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/pooling/IPoolWrapper.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

void DailyTasksWindowController::Initialize()
{
    bool anyNew = false;
    int rank = 1;
    // A null entry is an empty slot, for which a task of the current rank is drawn. The draw
    // compares with the slots added so far, so a new task differs in kind from those before it.
    for (const DailyTaskProgressData* stored : _services.Slots.GetDailyTaskProgressDatas())
    {
        const DailyTaskData* task =
            stored ? &_services.Tasks.GetDailyTaskById(stored->TaskId) : UniqueTaskForRank(rank);
        if (!task || !task->Enabled)
            continue;
        const DailyTaskProgressData content = stored ? *stored : NewContent(*task);
        anyNew = anyNew || !stored;
        IDailyTaskElement& view = _services.Pools.SpawnView<DailyTaskView>("DailyTask");
        _services.Slots.SetDailyTaskProgressData(content);
        const Slot& slot = _slots.emplace_back(Slot{task, content, &view});
        ShowSlot(slot);
        _binder.InvokeEvent(EDailyTasksWindowLogicUnit::AttachObject, &view);
        ++rank;
    }
    // ShowSlot writes translated texts into the views, so a change of language needs them built
    // again. Dispose must remove this handler, as it refers to the controller.
    _services.Translator.OnLanguageChange += {this, [this] {
                                                  for (const Slot& slot : _slots)
                                                      ShowSlot(slot);
                                              }};
    if (anyNew)
        _services.Slots.SaveTasks();
}

void DailyTasksWindowController::Dispose()
{
    _services.Translator.OnLanguageChange.RemoveAll(this);
}

const DailyTaskData* DailyTasksWindowController::UniqueTaskForRank(int rank) const
{
    // Giving each candidate a random number and taking the lowest picks one at random: draws of
    // 0.7, 0.2 and 0.5 choose the second. The pointers lead into the provider's list, which must
    // stay in place as long as a slot uses it.
    std::vector<std::pair<float, const DailyTaskData*>> candidates;
    for (const DailyTaskData& task : _services.Tasks.GetAllDailyTasks())
    {
        const bool kindTaken =
            std::ranges::any_of(_slots, [&](const Slot& slot) { return slot.Data->TaskType == task.TaskType; });
        if (task.Enabled && task.Rank == rank && !kindTaken)
            candidates.emplace_back(_services.Dice.Range(0.0f, 1.0f), &task);
    }
    // Throwing here lets ReplaceTask dereference the result without a null check.
    if (candidates.empty())
        throw std::logic_error(fmt::format("Error. No daily task of rank {} differs from the slots' kinds.", rank));
    return std::ranges::min(candidates, {}, &std::pair<float, const DailyTaskData*>::first).second;
}

DailyTaskProgressData DailyTasksWindowController::NewContent(const DailyTaskData& task) const
{
    // CreateTaskTime starts the wait for an early finish, and an empty StartTimerTime means that
    // the slot isn't locked. The rank is the key in the storage, so this content replaces what
    // that rank held before.
    return {.Rank = task.Rank,
            .TaskId = task.Id,
            .Progress = 0,
            .TargetProgress = task.Value,
            .FullValueForDone = task.FullValueForDone,
            .CreateTaskTime = _services.Time.DateTime(),
            .StartTimerTime = std::nullopt};
}

void DailyTasksWindowController::ShowSlot(const Slot& slot)
{
    IDailyTaskElement& view = *slot.View;
    if (slot.ProgressData.StartTimerTime)
    {
        view.SetLockState(true);
        return;
    }
    view.SetLockState(false);
    const DailyTaskData& task = *slot.Data;
    const int progress = slot.ProgressData.Progress;
    // A task done in one go has no steps to show: it reads 0/1 until its progress equals the
    // value, then 1/1. Otherwise 3 of 12 reads 3/12 and fills 0.25 of the bar. The lower bound of
    // 1 avoids a division by zero.
    const bool oneGo = task.FullValueForDone;
    const std::string progressText =
        oneGo ? (progress == task.Value ? "1/1" : "0/1") : fmt::format("{}/{}", progress, task.Value);
    const float fraction = oneGo ? (progress == task.Value ? 1.0f : 0.0f)
                                 : static_cast<float>(progress) / static_cast<float>(std::max(task.Value, 1));
    view.SetInfo(_services.Translator.Format("DailyTasks/" + EnumName(task.TaskType), task.Value), progressText,
                 fraction);
    view.SetReward(_services.Icons.GetCurrencySprite(task.RewardType), task.RewardValue);
    if (slot.IsCompleted())
    {
        view.SetTakeRewardInfo(_services.Translator.Get("TAKE"));
        view.SetActionCallback({this, [this, &view] { Take(&view); }});
        return;
    }
    // An empty CreateTaskTime means that the wait is over. While it is set, CustomUpdate fills in
    // the countdown and keeps the button off.
    if (!slot.ProgressData.CreateTaskTime)
        view.SetSkipInfo("", _services.Translator.Get("SKIP"), true);
    // Every unfinished slot gets this action, so that no Take of its earlier task is left on the button.
    view.SetActionCallback({this, [this, &view] { FinishEarly(&view); }});
}

DailyTasksWindowController::Slot* DailyTasksWindowController::Find(const IDailyTaskElement* view)
{
    // The result points into _slots, so it goes stale as soon as ReplaceTask runs.
    const auto found = std::ranges::find(_slots, view, &Slot::View);
    return found == _slots.end() ? nullptr : &*found;
}

void DailyTasksWindowController::Take(IDailyTaskElement* view)
{
    Slot* slot = Find(view);
    if (!slot)
        return;
    _services.Audio.PlayClick();
    view->SetLockState(true);
    // Set before Award, which gets this data by reference and so finds the lock started and the
    // progress cleared.
    slot->ProgressData.StartTimerTime = _services.Time.DateTime();
    slot->ProgressData.Progress = 0;
    _services.AwardBehavior.Award(*slot->Data, slot->ProgressData);
    SendChallenge(EDailyChallengeResult::Finish, *slot->Data);
}

void DailyTasksWindowController::FinishEarly(IDailyTaskElement* view)
{
    const Slot* slot = Find(view);
    if (!slot)
        return;
    _services.Audio.PlayClick();
    const DailyTaskData& task = *slot->Data;
    _services.SkipMessage.Show(task.SkipType, task.SkipCost, task.RewardType, task.RewardValue,
                               {this, [this, view](bool confirmed) { OnSkipAnswered(view, confirmed); }});
}

void DailyTasksWindowController::OnSkipAnswered(IDailyTaskElement* view, bool confirmed)
{
    const Slot* slot = Find(view);
    if (!confirmed || !slot)
    {
        _services.SkipMessage.Close();
        return;
    }
    // This refers to the provider's data and not to the slot, so it can still be used below after
    // DoEarlyFinish has removed the slot.
    const DailyTaskData& task = *slot->Data;
    if (task.SkipType == ECurrencyType::Ad)
    {
        _services.Ads.ShowRewarded({this, [this, view](EShowResult result) {
                                        if (result == EShowResult::Finished)
                                        {
                                            DoEarlyFinish(view);
                                            _services.Analytics.SendEventVideoAdsWatch(
                                                EVideoAdsWatchPlacement::MainScreen, EShowResult::Finished);
                                        }
                                        _services.SkipMessage.Close();
                                    }});
    }
    else
    {
        DoEarlyFinish(view);
        _services.Currency.SpendCurrency(task.SkipType, task.SkipCost);
        _services.SkipMessage.Close();
    }
    SendChallenge(EDailyChallengeResult::Skip, task);
}

void DailyTasksWindowController::DoEarlyFinish(IDailyTaskElement* view)
{
    Slot* slot = Find(view);
    if (!slot)
        return;
    // Award comes first, while the slot still holds the old task. What it writes into the progress
    // is dropped, because ReplaceTask stores fresh content, and the slot must then be looked up
    // anew to be shown.
    _services.AwardBehavior.Award(*slot->Data, slot->ProgressData);
    ReplaceTask(view);
    ShowSlot(*Find(view));
}

void DailyTasksWindowController::ReplaceTask(IDailyTaskElement* view)
{
    const auto found = std::ranges::find(_slots, view, &Slot::View);
    // The old slot is still in the list here, so the new task differs in kind from that one too.
    // The view passed in must belong to a slot.
    const DailyTaskData& next = *UniqueTaskForRank(found->Data->Rank);
    const DailyTaskProgressData content = NewContent(next);
    _services.Slots.SetDailyTaskProgressData(content);
    _services.Slots.SaveTasks();
    // The entry goes to the end of the list but keeps its view, which isn't attached again, so the
    // order in the panel doesn't follow the order of _slots.
    _slots.erase(found);
    _slots.push_back(Slot{&next, content, view});
}

void DailyTasksWindowController::SendChallenge(EDailyChallengeResult result, const DailyTaskData& task) const
{
    std::vector<std::string> shown;
    for (const Slot& slot : _slots)
        shown.push_back(EnumName(slot.Data->TaskType));
    _services.Analytics.SendEventDailyChallenge(result, EnumName(task.TaskType), shown);
}

void DailyTasksWindowController::CustomUpdate(float)
{
    const DateTime now = _services.Time.DateTime();
    for (Slot& slot : _slots)
    {
        if (slot.ProgressData.StartTimerTime)
        {
            // Both waits are measured from a point in time and not summed over frames. A slot
            // locked at 9:00 gets its new task at 9:00 the next day.
            const TimeSpan remaining = *slot.ProgressData.StartTimerTime + DailyDelayTimeSpan - now;
            if (remaining > TimeSpan::zero())
                slot.View->SetLockTimerText(FormatCountdown(remaining));
            else
            {
                // One slot a frame: the list changes under this loop.
                IDailyTaskElement* view = slot.View;
                // This call removes the entry that `slot` refers to, which is why the view was
                // copied first.
                ReplaceTask(view);
                ShowSlot(*Find(view));
                return;
            }
        }
        if (slot.IsCompleted() || !slot.ProgressData.CreateTaskTime)
            continue;
        // A task given at 10:00 with a SkipTimeMinutes of 30 shows 20 minutes at 10:10 and opens
        // at 10:30, as zero counts as over.
        const TimeSpan remaining =
            *slot.ProgressData.CreateTaskTime + std::chrono::minutes(slot.Data->SkipTimeMinutes) - now;
        if (remaining <= TimeSpan::zero())
        {
            // The empty time marks the wait as over, and saving it keeps that for the next start.
            // The check above then passes this slot by, so the branch runs once for a task.
            slot.ProgressData.CreateTaskTime.reset();
            slot.View->SetSkipInfo("", _services.Translator.Get("SKIP"), true);
            _services.Slots.SetDailyTaskProgressData(slot.ProgressData);
            _services.Slots.SaveTasks();
        }
        else
            slot.View->SetSkipInfo(FormatCountdown(remaining), _services.Translator.Get("SKIP"), false);
    }
}

} // namespace vexmoor
