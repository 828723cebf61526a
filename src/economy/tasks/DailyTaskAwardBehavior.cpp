/*
 * Pays out a daily task: stamps and saves its slot, credits the reward, then shows it in the award
 * window, whose callback plays the click and closes it.
 */
#include "economy/tasks/DailyTaskAwardBehavior.h"

#include "contracts/economy/IItemAwardWindowController.h"
#include "economy/tasks/DailyTaskData.h"
#include "frame/access/IEngineTimeProvider.h"
#include "frame/audio/IAudioController.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/profile/SharedData.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

void DailyTaskAwardBehavior::Award(const DailyTaskData& dailyTaskData, DailyTaskProgressData& dailyTaskProgressData)
{
    // The slot is stamped and saved before the payment, so a stop in between leaves it locked
    // rather than ready to pay again.
    dailyTaskProgressData.StartTimerTime = _services.Time.DateTime();
    _services.Slots.SetDailyTaskProgressData(dailyTaskProgressData);
    _services.Slots.SaveTasks();

    if (dailyTaskData.RewardType == ECurrencyType::Danger)
    {
        // Danger is kept in the profile rather than the currency storage, and both totals move
        // together: a reward of 25 adds 25 to each.
        _services.Profile.PlayerDangerInternal += dailyTaskData.RewardValue;
        _services.Profile.PlayerDangerPublic += dailyTaskData.RewardValue;
        _services.Profile.Save();
    }
    else
        _services.Currency.AddCurrency(dailyTaskData.RewardType, dailyTaskData.RewardValue);

    _services.AwardWindow.ShowCurrency(dailyTaskData.RewardType, _services.Translator.Get("REWARD"),
                                       std::to_string(dailyTaskData.RewardValue), {this, [this] {
                                                                                       _services.Audio.PlayClick();
                                                                                       _services.AwardWindow.Close();
                                                                                   }});
}

} // namespace vexmoor
