/*
 * Builds the game's analytics events and logs them through IAnalytics. Simple events are put
 * together from their arguments on the spot, while the battle, settings and bank events are read
 * from collectors that gather values beforehand. For a battle, InitializeGame and BindGameEvents
 * connect the sources, SetBattleData names it, and SendEventBattleFinish closes the counts and
 * reports. Dispose cuts those sources off and clears the collectors for the next game.
 */
#include "services/analytics/AnalyticsEvents.h"

#include "contracts/battle/IGameRoundController.h"
#include "contracts/hud/IBattlePerfomanceController.h"
#include "engine/core/JsonMapping.h"
#include "frame/profile/SharedData.h"
#include "services/analytics/IAnalytics.h"

namespace vexmoor
{
namespace
{

// Takes any unit enum for which AnalyticsUnitsConverter has a text.
std::string Text(auto unit)
{
    return AnalyticsUnitsConverter::GetStringValue(unit);
}

} // namespace

AnalyticsEvents::AnalyticsEvents(IAnalytics& analytics, SharedData& player, IEngineTimeProvider& time, IAds& ads,
                                 IPlayerPrefsSecure& prefs)
    : _analytics(analytics), _player(player),
      _pauseController(_battle, _battleFinish, ads, time, player, analytics, prefs)
{
}

void AnalyticsEvents::Initialize()
{
    _pauseController.Initialize();
}

// Supplies what Dispose takes away again. The calculator is built anew at each call, replacing an
// earlier one.
void AnalyticsEvents::InitializeGame(Callback<bool()> roundInProgressFunc, IGameRoundController& gameRoundController,
                                     IBattlePerfomanceController& battlePerfomance,
                                     ICharactersStorage& charactersStorage)
{
    _battle.Round = gameRoundController;
    _battle.Perfomance = battlePerfomance;
    _charactersCalculator.emplace(charactersStorage, _battleFinish, std::move(roundInProgressFunc));
}

void AnalyticsEvents::SetCurrentScene(ESceneType scene)
{
    // The pause controller reads the scene from _battle to decide what to store; the settings
    // event sends its name as the source.
    _battle.Scene = scene;
    _changeSettings.SetCurrentScene(EnumName(scene));
}

void AnalyticsEvents::SetBattleData(const std::string& battleId, EGameMode gameMode)
{
    _battle.Id = battleId;
    _battle.GameMode = gameMode;
}

void AnalyticsEvents::BindGameEvents(IPlayer& localPlayer, ICharacterEvents& characterEvents,
                                     ICharactersStorage& charactersStorage)
{
    // emplace destroys an earlier binder first, so binding twice does not count a shot twice.
    _eventsBinder.emplace(_battleFinish, localPlayer, characterEvents, charactersStorage);
}

void AnalyticsEvents::UnbindGameEvents()
{
    _eventsBinder.reset();
}

void AnalyticsEvents::SendEventSoftCurrency(ESoftCurrencyCategory category, const std::string& itemId,
                                            ESoftCurrencyScreen screen, int amount)
{
    AnalyticsParameters parameters{{"category", Text(category)}, {"screen", Text(screen)}, {"value", amount}};
    // A change of currency without an item carries no item_id at all, rather than an empty one.
    if (!itemId.empty())
        parameters.emplace_back("item_id", itemId);
    _analytics.Log("soft_currency", parameters);
}

void AnalyticsEvents::SendEventOfferwallShow(int appNumberLaunch, int appTotalTime)
{
    _analytics.Log("offerwall_show", {{"app_number_launch", appNumberLaunch}, {"app_total_time", appTotalTime}});
}

void AnalyticsEvents::SendEventOfferwallClick(bool clickResult, int appNumberLaunch, int appTotalTime)
{
    _analytics.Log(
        "offerwall_click",
        {{"click_result", clickResult}, {"app_number_launch", appNumberLaunch}, {"app_total_time", appTotalTime}});
}

void AnalyticsEvents::SendEventBattleStart()
{
    // The player's skin name goes in as the skin_spawns value. The restart flag is not set here:
    // it is whatever SetAutoRestart last left in the collector.
    _battleStart.SetBattleValues(_battle.Id, _player.SkinName, EBattleFinishMap::GameOne, _battle.GameMode);
    _analytics.Log("battle_start", _battleStart.GetParameters());
}

void AnalyticsEvents::SendEventBattleFinish(EBattleFinishReason finishReason, EBattleFinishPlayerResult playerResult,
                                            int softReward, int rank)
{
    // At most one finish event per battle: building the data marks it as created, which stops a
    // second call. A pause resets that mark after storing its copy, so the real end still passes.
    if (_battleFinish.WasDataCreated() || !_battle.IsRunning())
        return;
    // Unbinding first stops the counts, so shots or hits after the end cannot reach the collector.
    UnbindGameEvents();
    const BattleFinishValues outcome{
        .FinishReason = finishReason, .PlayerResult = playerResult, .SoftReward = softReward, .Rank = rank};
    _analytics.Log("battle_finish", _battle.Finish(_battleFinish, _player, outcome));
}

void AnalyticsEvents::SendEventChangeSettings()
{
    // Closing the settings without a real change sends nothing.
    if (!_changeSettings.WasChanged())
        return;
    _analytics.Log("change_settings", _changeSettings.GetParameters());
    // Without this, the same changes would be sent again next time.
    _changeSettings.Clear();
}

void AnalyticsEvents::SendEventVideoAdsWatch(EVideoAdsWatchPlacement placement, EShowResult result)
{
    _analytics.Log("video_ads_watch", {{"placement", Text(placement)}, {"result", Text(result)}});
}

void AnalyticsEvents::SendEventCustomVideo(EVideoAdsWatchPlacement placement, bool clickDownload)
{
    _analytics.Log("custom_video_watch",
                   {{"placement", Text(placement)}, {"click_download", clickDownload ? "True" : "False"}});
}

void AnalyticsEvents::SendEventBankOpen(EBankOpenSource source)
{
    _bankOpen.SetSource(Text(source));
    // PlayerDangerPublic is what is reported as the player's respect. The data is set right before
    // reading, so the event carries the current figures.
    _bankOpen.SetPlayerData(_player.PlayerDangerPublic, _player.Kills, _player.Deaths);
    _analytics.Log("bank_open", _bankOpen.GetParameters());
    // Drops what was gathered for this opening, so that it does not leak into the next.
    _bankOpen.Clear();
}

void AnalyticsEvents::SendEventUiScreen(EUiScreen screen)
{
    _analytics.Log("ui_screen", {{"screen", Text(screen)}});
}

void AnalyticsEvents::SendEventUiButton(EUiButton button)
{
    _analytics.Log("ui_button", {{"button", Text(button)}});
}

void AnalyticsEvents::SendEventRankRewardReceived(const std::string& rank, int reward)
{
    _analytics.Log("rank_reward_received", {{"rank", rank}, {"reward", reward}});
}

void AnalyticsEvents::SendEventDailyChallenge(EDailyChallengeResult result, const std::string& taskName,
                                              const std::vector<std::string>& currentTasks)
{
    // The task list travels as JSON text in a single parameter.
    _analytics.Log(
        "day_challenge",
        {{"result", Text(result)}, {"name_challenge", taskName}, {"missions_list", ToJson(currentTasks).Dump()}});
}

void AnalyticsEvents::SendEventTechProblems(ETechProblemsId problemId, int fpsCount)
{
    // exchange sets the flag and returns its old value, so the first problem is logged and later
    // ones are ignored until Dispose resets it.
    if (!std::exchange(_wasSentTechProblems, true))
        _analytics.Log("tech_problems", {{"problem_id", Text(problemId)}, {"details", fpsCount}});
}

void AnalyticsEvents::SendEventPreferredRegion(RegionCode preferredRegion)
{
    _analytics.Log("preferred_region", {{"region", EnumName(preferredRegion)}});
}

void AnalyticsEvents::SendEventABTestStart(EABTestType abTestType, int groupId)
{
    _analytics.Log("ab_test_start", {{"ab_test_name", Text(abTestType)}, {"cohort_id", groupId}});
}

void AnalyticsEvents::RateUsShow()
{
    // Shares its event name with RateUsStars; the parameter tells showing the window from giving
    // stars.
    _analytics.Log("rate_us", {{"show", ""}});
}

void AnalyticsEvents::RateUsStars(int stars)
{
    _analytics.Log("rate_us", {{"stars", stars}});
}

void AnalyticsEvents::CustomUpdate(float deltaTime)
{
    // There is no calculator before InitializeGame or after Dispose, and updates then do nothing.
    if (_charactersCalculator)
        _charactersCalculator->CustomUpdate(deltaTime);
}

void AnalyticsEvents::OnAppPause(bool paused)
{
    _pauseController.OnAppPause(paused);
}

void AnalyticsEvents::Dispose()
{
    // The binder and the calculator go first, as both are given _battleFinish and must not feed it
    // once it is cleared.
    UnbindGameEvents();
    _charactersCalculator.reset();
    _bankOpen.Clear();
    _battleFinish.Clear();
    _changeSettings.Clear();
    _battleStart.Clear();
    // These were handed in by InitializeGame for one game. The battle's id, mode and scene stay
    // until they are set again.
    _battle.Round = nullptr;
    _battle.Perfomance = nullptr;
    _wasSentTechProblems = false;
}

} // namespace vexmoor
