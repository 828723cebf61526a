/*
 * Runs the end-of-battle window: shows kills, reward and rank, offers a rewarded ad for a bonus,
 * and may put an interstitial ad before closing. Show reads _reward and _rank, so both must be set
 * by then, and ShowDanger may only follow it. Button presses arrive through the binder. Both
 * closing buttons go through OnCloseButtonPress, and FinishWindow ends the visit by reporting the
 * result, clearing the reward and raising OnClose.
 */
#include "hud/results/BattleResultsController.h"

#include "contracts/battle/IGameRoundController.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IStatisticContainer.h"
#include "contracts/economy/IDailyTasksProgressStorage.h"
#include "contracts/economy/IGameStatisticStorage.h"
#include "frame/audio/IAudioController.h"
#include "frame/profile/SharedData.h"
#include "frame/profile/SharedRestartGameData.h"
#include "network/properties/INetworkProperties.h"
#include "network/rooms/NetworkProperties.h"
#include "services/ads/IAds.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "services/translator/ITranslator.h"

#include <fmt/format.h>

namespace vexmoor
{

namespace
{

using Unit = EBattleResultsLogicUnit;

/// A gain shows its plus sign; a loss brings its own minus.
std::string SignedDelta(int delta)
{
    // Gives "+7" for 7, "-3" for -3 and a plain "0" for 0.
    return fmt::format("{}{}", delta > 0 ? "+" : "", delta);
}

} // namespace

void BattleResultsController::BinderInitialize()
{
    using Press = void (BattleResultsController::*)();
    // The first entry spells out its pair type so that the braced entries after it can convert to
    // the same one. Every press plays the click sound before its handler runs.
    for (const auto& [unit, press] :
         {std::pair<Unit, Press>(Unit::OkButtonPress, &BattleResultsController::OnOkButtonPress),
          {Unit::CloseButtonPress, &BattleResultsController::OnCloseButtonPress},
          {Unit::RewardButtonPress, &BattleResultsController::OnRewardButtonPress},
          {Unit::TakeDoubleRewardButtonPress, &BattleResultsController::OnTakeDoubleRewardButtonPress},
          {Unit::TakeInterstitialRewardButtonPress, &BattleResultsController::OnTakeInterstitialRewardButtonPress}})
        _binder.AddListenerObject(unit, [this, press] {
            _audio.PlayClick();
            (this->*press)();
        });
}

void BattleResultsController::Initialize(IPlayer& player)
{
    _player = &player;
    // ShowDanger throws again until the next Show.
    _isOpen = false;
}

void BattleResultsController::SetDoubleRewardButtonState(bool state)
{
    _binder.InvokeEvent(Unit::SetRewardButtonState, state);
}

void BattleResultsController::Show()
{
    _isOpen = true;
    _kills = _player ? _player->StatisticContainer().Kills() : 0;
    // The room keeps its map under "C1"; play again must go back to the same map.
    const auto* mapKey = _properties.GetProperty(NetworkProperties::Room::MapKey).TryAs<std::string>();
    // A property that is absent or not a string leaves the key empty instead of failing.
    _mapKey = mapKey ? *mapKey : std::string();

    // Doubling needs both an ad ready to play and a reward above zero, as twice nothing is
    // nothing.
    const bool canDoubleReward = _ads.IsReadyRewarded() && _reward > 0;
    _binder.InvokeEvent(Unit::SetKillsText, std::to_string(_kills));
    _binder.InvokeEvent(Unit::SetRewardText, std::to_string(_reward));
    _binder.InvokeEvent(Unit::SetRewardButtonState, canDoubleReward);
    AddTasksProgress();

    const bool won = _rank == 1;
    const std::string top = won ? _translator.Get("TOP") + " " : std::string();
    // First place puts the translated "TOP" and a space before "#1"; fourth place reads just "#4"
    // with the losing message.
    BattleResultsData data{.IsWinned = won,
                           .ResultMessage = _translator.Get(won ? "BATTLE_RESULT_WIN" : "BATTLE_RESULT_LOSE"),
                           .TopRankString = fmt::format("{}#{}", top, _rank)};
    _binder.InvokeEvent(Unit::Show, data);

    _round.GameOver();
    _analytics.SendEventSoftCurrency(ESoftCurrencyCategory::Reward, "", ESoftCurrencyScreen::BattleResults, _reward);
    // Listeners are called after the window has its data and GameOver has been called on the
    // round.
    OnOpen(won);
    _analytics.AnalyticsBattleFinishController().SetGameStage(EStageGameType::GameFinish);
}

void BattleResultsController::AddTasksProgress()
{
    switch (_round.CurrentGameMode())
    {
    case EGameMode::Deathmatch:
        _tasks.AddProgress(EDailyTasksType::PlayDeatmatch, 1);
        _tasks.AddProgress(EDailyTasksType::HitTheTopInDeatmatch, _rank);
        break;
    case EGameMode::Survival:
        _tasks.AddProgress(EDailyTasksType::PlayBattleRoyale, 1);
        _tasks.AddProgress(EDailyTasksType::HitTheTopInBattleRoyale, _rank);
        break;
    // Other modes add no task progress.
    default:
        break;
    }
}

void BattleResultsController::ShowDanger()
{
    // The danger section belongs to an open window, so calling this too early is treated as a
    // programming error and not silently ignored.
    if (!_isOpen)
        throw std::logic_error("Error. Show method must be called before ShowDanger for BattleResultsController.");
    _binder.InvokeEvent(Unit::SetDangerRewardText, SignedDelta(_dangerDelta));
    _binder.InvokeEvent(Unit::SetTotalDangerText, std::to_string(_sharedData.PlayerDangerPublic));
    _binder.InvokeEvent(Unit::SetDangerSectionState, true);
}

void BattleResultsController::Close()
{
    // Only hides the window: the reward is kept and OnClose is not raised, which is the work of
    // FinishWindow.
    _binder.InvokeEvent(Unit::Hide);
    _isOpen = false;
}

void BattleResultsController::Dispose()
{
    OnOpen.Clear();
    OnClose.Clear();
    _bonusReward = 0;
}

void BattleResultsController::OnRewardButtonPress()
{
    // Asked again because the ad that was ready in Show may no longer be when the button is
    // pressed.
    if (_ads.IsReadyRewarded())
        _ads.ShowRewarded({this, &BattleResultsController::OnRewardedAdShown});
}

void BattleResultsController::OnRewardedAdShown(EShowResult result)
{
    // Only an ad watched to its end opens the reward window. Nothing is paid yet; the currency is
    // added when the player takes the reward.
    if (result == EShowResult::Finished)
    {
        _binder.InvokeEvent(Unit::OpenRewardWindow, std::to_string(_reward * RewardBonusCoefficient));
        _analytics.AnalyticsBattleFinishController().SetAdsWatch();
        _statistics.Increment(EStatisticType::AdsWatch);
        // Spares the player an interstitial on closing.
        _isDoubleRewardWatched = true;
    }
    // Sent for every outcome, so abandoned ads are counted too.
    _analytics.SendEventVideoAdsWatch(EVideoAdsWatchPlacement::BattleResult, result);
}

void BattleResultsController::OnTakeDoubleRewardButtonPress()
{
    // With a reward of 40, another 40 is added to the currency and the window shows 80. The bonus
    // is kept apart from _reward so that FinishWindow can report the sum.
    _bonusReward = _reward;
    _currency.AddCurrency(ECurrencyType::Soft, _reward);
    _analytics.SendEventSoftCurrency(ESoftCurrencyCategory::Reward, "", ESoftCurrencyScreen::BattleResults,
                                     _bonusReward);
    _binder.InvokeEvent(Unit::CloseRewardWindow);
    _binder.InvokeEvent(Unit::SetRewardButtonState, false);
    _binder.InvokeEvent(Unit::SetRewardText, std::to_string(_reward + _bonusReward));
}

void BattleResultsController::OnOkButtonPress()
{
    // Stored before closing, because OnCloseButtonPress may raise OnClose at once and the restart
    // data has to be in place by then.
    _restart.SetData({.MapKey = _mapKey, .GameMode = _round.CurrentGameMode()});
    OnCloseButtonPress();
}

void BattleResultsController::OnCloseButtonPress()
{
    const int gamesStarted = _statistics.Get(EStatisticType::GameStart);
    const int lastAdAt = _statistics.Get(EStatisticType::LastRoundAdWatched);
    // An ad needs at least three started games, two of them since the last ad, and a place in the
    // top five. With the last ad at game 4, game 5 is too soon (5 - 4 = 1) and game 6 qualifies.
    const bool adIsDue = gamesStarted >= 3 && gamesStarted - lastAdAt >= 2 && _rank <= 5;
    if (!adIsDue || _isDoubleRewardWatched || !_ads.IsReadyInterstitial())
    {
        FinishWindow();
        return;
    }
    // Recorded before the ad starts, so the gap counts from this game however the ad ends.
    _statistics.Set(EStatisticType::LastRoundAdWatched, gamesStarted);
    // The bonus follows whatever became of the ad.
    _ads.ShowInterstitial({this, [this](EShowResult) {
                               // The window is not finished here; that waits until the player
                               // takes the bonus.
                               _binder.InvokeEvent(Unit::ShowInterstitialRewardWindow, std::to_string(InterReward));
                           }});
}

void BattleResultsController::OnTakeInterstitialRewardButtonPress()
{
    _currency.AddCurrency(ECurrencyType::Soft, InterReward);
    FinishWindow();
}

void BattleResultsController::FinishWindow()
{
    // Both reward windows are closed whichever path led here, since either may have been opened.
    _binder.InvokeEvent(Unit::CloseRewardWindow);
    _binder.InvokeEvent(Unit::CloseInterstitialRewardWindow);
    _binder.InvokeEvent(Unit::SetDangerSectionState, false);
    // Must come before the reset below, which would otherwise report a reward of zero.
    _analytics.SendEventBattleFinish(EBattleFinishReason::Normal,
                                     _rank == 1 ? EBattleFinishPlayerResult::Win : EBattleFinishPlayerResult::Lose,
                                     _reward + _bonusReward, _rank);
    _reward = 0;
    _isDoubleRewardWatched = false;
    // Raised last, so that listeners find the reward and the ad flag already reset.
    OnClose();
}

} // namespace vexmoor
