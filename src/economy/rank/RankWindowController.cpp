/*
 * Runs the rank window: shows the player's league and ratings, pays the reward for newly reached
 * leagues, and moves the ratings in debug builds. Button events lead to a report, a payout or a
 * rating change, and the results go back to the view as events. The shared profile holds both
 * ratings and MaxLeague, the league up to which rewards have been paid.
 */
#include "economy/rank/RankWindowController.h"

#include "contracts/economy/IItemAwardWindowController.h"
#include "contracts/economy/ILeagueDataProvider.h"
#include "frame/audio/IAudioController.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/profile/SharedData.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

using Unit = ERankWindowLogicUnit;

void RankWindowController::BinderInitialize()
{
    // The action is copied into the listener, because this helper and its arguments are gone by
    // the time a button is pressed.
    const auto pressed = [this](Unit unit, auto action) {
        _binder.AddListenerObject(unit, [this, action] {
            _audio.PlayClick();
            action();
        });
    };
    pressed(Unit::OpenButtonPress, [this] { Report(ERankWindowResult::Open); });
    pressed(Unit::CloseButtonPress, [this] { Report(ERankWindowResult::Close); });
    pressed(Unit::RewardButtonPress, [this] { TakeReward(); });
    pressed(Unit::AddDangerButtonPress, [this] { MoveRatings(AddRemoveDangerValue); });
    pressed(Unit::RemoveDangerButtonPress, [this] { MoveRatings(-AddRemoveDangerValue); });
}

void RankWindowController::Initialize()
{
    const auto leagues = _leagues.GetAllLeaguesData();
    _binder.InvokeEvent(Unit::InitializeView, leagues);
    _binder.InvokeEvent(Unit::SetInternalDangerVisible, _configs.GetBooleanValue(EConfigProperty::IsDebugBuild));
    RefreshLeagueState();
}

void RankWindowController::Show()
{
    _binder.InvokeEvent(Unit::Show);
    // Only the rating texts are renewed on opening; the league mark and the reward button keep the
    // state last sent by RefreshLeagueState or TakeReward.
    RefreshRatingTexts();
}

ELeagueType RankWindowController::CurrentLeague() const
{
    // The public rating alone decides the league; the internal one has no part in it.
    return _leagues.GetLeagueTypeFromValue(_profile.PlayerDangerPublic);
}

void RankWindowController::RefreshLeagueState()
{
    const ELeagueType current = CurrentLeague();
    _binder.InvokeEvent(Unit::SetCurrentLeagueElement, current);
    _binder.InvokeEvent(Unit::SetRewardButtonState, current > _profile.MaxLeague);
}

void RankWindowController::RefreshRatingTexts()
{
    _binder.InvokeEvent(Unit::SetDangerText, std::to_string(_profile.PlayerDangerPublic));
    _binder.InvokeEvent(Unit::SetInternalDangerText, std::to_string(_profile.PlayerDangerInternal));
}

void RankWindowController::TakeReward()
{
    const ELeagueType current = CurrentLeague();
    // Repeats the test behind the reward button, so a press with nothing due pays nothing.
    if (current <= _profile.MaxLeague)
        return;
    // Both ends of the climb are passed, so a jump over several leagues is settled in one payout.
    const int reward = _leagues.GetPromotionReward(_profile.MaxLeague, current);
    _currency.AddCurrency(ECurrencyType::Soft, reward);
    _awardWindow.ShowCurrency(ECurrencyType::Soft, _translator.Get("REWARD"), std::to_string(reward),
                              {this, [this] {
                                   _audio.PlayClick();
                                   _awardWindow.Close();
                               }});
    // Has to come after the reward is worked out, which needs the old value. From here on the test
    // above refuses another payout until a higher league is reached.
    _profile.MaxLeague = current;
    _profile.Save();
    _binder.InvokeEvent(Unit::SetRewardButtonState, false);
}

// Both ratings move or neither does. With a step of -100, a rating of 100 would fall to 0 and the
// step is refused; 101 would fall to 1 and passes if the other rating does too.
void RankWindowController::MoveRatings(int by)
{
    if (!_configs.GetBooleanValue(EConfigProperty::IsDebugBuild))
        return;
    // Only a step down must leave both ratings above zero; a step up always goes through.
    if (by < 0 && (_profile.PlayerDangerPublic + by <= 0 || _profile.PlayerDangerInternal + by <= 0))
        return;
    _profile.PlayerDangerPublic += by;
    _profile.PlayerDangerInternal += by;
    _profile.Save();
    // A step can cross a league border, so the mark and the reward button are worked out again.
    RefreshLeagueState();
    RefreshRatingTexts();
}

void RankWindowController::SubscribeWindowResult(Action<ERankWindowResult> onWindowResult)
{
    _onWindowResult = std::move(onWindowResult);
}

void RankWindowController::Report(ERankWindowResult result)
{
    // Calls a copy, so the receiver may replace or clear the subscription while it runs.
    const auto receiver = _onWindowResult;
    receiver(result);
}

} // namespace vexmoor
