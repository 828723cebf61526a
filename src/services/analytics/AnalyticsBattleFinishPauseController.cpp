/*
 * Keeps up to two analytics events in the secure prefs across a pause, so that a run which never
 * resumed can still be reported by the next one. OnAppPause writes or deletes the records, and
 * Initialize reads them at the next start. Each record is a pair of keys, the parameters as JSON
 * and the time of the pause, and sending needs both.
 */
#include "services/analytics/AnalyticsBattleFinishPauseController.h"

#include "engine/core/Json.h"
#include "frame/access/IEngineTimeProvider.h"
#include "frame/profile/IPlayerPrefsSecure.h"
#include "services/analytics/IAnalytics.h"

namespace vexmoor
{
namespace
{

using StoredEvent = AnalyticsBattleFinishPauseController::StoredEvent;

// Name is the event name SendEventBattleFinish or SendEventVideoAdsWatch logs, so a stored event
// is reported under the same one.
constexpr StoredEvent BattleFinish{"battle_finish", "AnalyticsBattleFinish", "AnalyticsBattleFinishPauseTime"};
constexpr StoredEvent AdsWatch{"video_ads_watch", "AnalyticsAdsWatch", "AnalyticsAdsWatchPauseTime"};

} // namespace

void AnalyticsBattleFinishPauseController::Initialize()
{
    for (const StoredEvent& event : {BattleFinish, AdsWatch})
    {
        // Send before deleting. The record goes even if it was not sent, so a later start cannot
        // pick it up.
        SendIfAbandoned(event);
        Delete(event);
    }
}

void AnalyticsBattleFinishPauseController::OnAppPause(bool paused)
{
    // Also when the ad or the battle has ended meanwhile: it has then been reported as it really went.
    if (!paused)
    {
        Delete(AdsWatch);
        Delete(BattleFinish);
        return;
    }
    if (_ads.IsShowing())
        StoreInterruptedAd();
    // Loading counts as an unfinished battle even when IsRunning is false. An ad and a battle may
    // both be stored in one pause.
    if (_battle.Scene == ESceneType::Loading || _battle.IsRunning())
        StoreUnfinishedBattle();
}

void AnalyticsBattleFinishPauseController::StoreInterruptedAd()
{
    const bool isInMenus = _battle.Scene == ESceneType::Lobby || _battle.Scene == ESceneType::Base;
    // In other scenes there is no placement to report, so nothing is stored.
    if (!isInMenus && _battle.Scene != ESceneType::Game)
        return;
    const auto placement = isInMenus ? EVideoAdsWatchPlacement::MainScreen : EVideoAdsWatchPlacement::BattleResult;
    Store(AdsWatch, {{"placement", AnalyticsUnitsConverter::GetStringValue(placement)},
                     {"result", AnalyticsUnitsConverter::GetStringValue(EShowResult::Failed)}});
}

void AnalyticsBattleFinishPauseController::StoreUnfinishedBattle()
{
    // The battle's finish event has already been built, so storing another would report it twice.
    if (_collector.WasDataCreated())
        return;
    Store(BattleFinish, _battle.Finish(_collector, _player,
                                       {.FinishReason = EBattleFinishReason::CloseGame,
                                        .PlayerResult = EBattleFinishPlayerResult::NoResult}));
    // Were the data still marked as created, SendEventBattleFinish would return early after a
    // resume and the real result would be lost.
    _collector.ResetWasDataCreated();
}

void AnalyticsBattleFinishPauseController::Store(const StoredEvent& event, const AnalyticsParameters& parameters)
{
    _prefs.SetString(event.Key, ParametersToJson(parameters).Dump());
    _prefs.SetString(event.PauseTimeKey, _time.DateTime().ToString());
}

void AnalyticsBattleFinishPauseController::SendIfAbandoned(const StoredEvent& event)
{
    const auto pauseTime = DateTime::Parse(_prefs.GetString(event.PauseTimeKey, ""));
    const std::string stored = _prefs.GetString(event.Key, "");
    // The gap must exceed the limit: 6 seconds sends, exactly 5 does not. A missing or unreadable
    // time also sends nothing.
    if (pauseTime && _time.DateTime() - *pauseTime > DeltaTimeToRegardAsExit && !stored.empty())
        _analytics.Log(event.Name, ParametersFromJson(Json::Parse(stored, event.Key)));
}

void AnalyticsBattleFinishPauseController::Delete(const StoredEvent& event)
{
    _prefs.DeleteKey(event.Key);
    _prefs.DeleteKey(event.PauseTimeKey);
}

} // namespace vexmoor
