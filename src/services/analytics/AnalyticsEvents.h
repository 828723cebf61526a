/*
 * Declares the one object through which the game reports its analytics. It owns the collectors and
 * lends them out by reference, so features can feed them directly, and its own send methods read
 * them later. The battle state and the finish collector are shared: the pause controller uses
 * both, and the calculator and the binder work on the collector. Those last two exist just for a
 * game, the rest for as long as this object.
 */
#pragma once

#include "services/analytics/AnalyticsBankOpenController.h"
#include "services/analytics/AnalyticsBattleFinishCharactersCalculator.h"
#include "services/analytics/AnalyticsBattleFinishController.h"
#include "services/analytics/AnalyticsBattleFinishEventsBinder.h"
#include "services/analytics/AnalyticsBattleFinishPauseController.h"
#include "services/analytics/AnalyticsBattleStartController.h"
#include "services/analytics/AnalyticsChangeSettingsController.h"
#include "services/analytics/IAnalyticsEvents.h"

#include <optional>

namespace vexmoor
{

class AnalyticsEvents final : public IAnalyticsEvents
{
public:
    // The player is taken as non-const because the pause controller needs it so; this class itself
    // keeps a const reference.
    AnalyticsEvents(IAnalytics& analytics, SharedData& player, IEngineTimeProvider& time, IAds& ads,
                    IPlayerPrefsSecure& prefs);

    // The returned references stay valid as long as this object, since Dispose clears the
    // collectors without replacing them.
    IAnalyticsChangeSettingsController& AnalyticsChangeSettingsController() override { return _changeSettings; }
    IAnalyticsBankOpenController& AnalyticsBankOpenController() override { return _bankOpen; }
    IAnalyticsBattleFinishController& AnalyticsBattleFinishController() override { return _battleFinish; }
    IAnalyticsBattleStartController& AnalyticsBattleStartController() override { return _battleStart; }

    // Sends what an earlier run left in the prefs, so analytics must be ready to log by then.
    void Initialize() override;
    void InitializeGame(Callback<bool()> roundInProgressFunc, IGameRoundController& gameRoundController,
                        IBattlePerfomanceController& battlePerfomance, ICharactersStorage& charactersStorage) override;
    void SetCurrentScene(ESceneType scene) override;
    void SetBattleData(const std::string& battleId, EGameMode gameMode) override;
    void BindGameEvents(IPlayer& localPlayer, ICharacterEvents& characterEvents,
                        ICharactersStorage& charactersStorage) override;
    // Harmless when nothing is bound. SendEventBattleFinish and Dispose call it as well.
    void UnbindGameEvents() override;

    void SendEventSoftCurrency(ESoftCurrencyCategory category, const std::string& itemId, ESoftCurrencyScreen screen,
                               int amount) override;
    void SendEventOfferwallShow(int appNumberLaunch, int appTotalTime) override;
    void SendEventOfferwallClick(bool clickResult, int appNumberLaunch, int appTotalTime) override;
    void SendEventBattleStart() override;
    // Does nothing when no battle is running or its finish data was already created.
    void SendEventBattleFinish(EBattleFinishReason finishReason, EBattleFinishPlayerResult playerResult, int softReward,
                               int rank) override;
    void SendEventChangeSettings() override;
    void SendEventVideoAdsWatch(EVideoAdsWatchPlacement placement, EShowResult result) override;
    void SendEventCustomVideo(EVideoAdsWatchPlacement placement, bool clickDownload) override;
    void SendEventBankOpen(EBankOpenSource source) override;
    void SendEventUiScreen(EUiScreen screen) override;
    void SendEventUiButton(EUiButton button) override;
    void SendEventRankRewardReceived(const std::string& rank, int reward) override;
    void SendEventDailyChallenge(EDailyChallengeResult result, const std::string& taskName,
                                 const std::vector<std::string>& currentTasks) override;
    // Logged once between two calls of Dispose, whatever the problem.
    void SendEventTechProblems(ETechProblemsId problemId, int fpsCount) override;
    void SendEventPreferredRegion(RegionCode preferredRegion) override;
    void SendEventABTestStart(EABTestType abTestType, int groupId) override;
    void RateUsShow() override;
    void RateUsStars(int stars) override;

    void CustomUpdate(float deltaTime) override;
    void OnAppPause(bool paused) override;
    void Dispose() override;

private:
    IAnalytics& _analytics;
    const SharedData& _player;
    // Declared before _pauseController, like _battleFinish, because that holds references to both
    // and must be destroyed before them.
    AnalyticsBattle _battle;
    // The accessors above bear the names of these classes and hide them inside this class, so the
    // types need the namespace in front.
    vexmoor::AnalyticsChangeSettingsController _changeSettings;
    vexmoor::AnalyticsBankOpenController _bankOpen;
    vexmoor::AnalyticsBattleFinishController _battleFinish;
    vexmoor::AnalyticsBattleStartController _battleStart;
    AnalyticsBattleFinishPauseController _pauseController;
    // Filled by InitializeGame and emptied by Dispose.
    std::optional<AnalyticsBattleFinishCharactersCalculator> _charactersCalculator;
    // Filled by BindGameEvents. Declared after _battleFinish, so it is destroyed first and never
    // outlives the collector it feeds.
    std::optional<AnalyticsBattleFinishEventsBinder> _eventsBinder;
    bool _wasSentTechProblems = false;
};

} // namespace vexmoor
