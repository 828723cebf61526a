/*
 * Implements the analytics interface with empty bodies, so that code under test can report events
 * without any effect. The methods that return a controller have none to hand back and throw
 * std::logic_error instead, so a test whose code reaches one has to override it.
 */
#pragma once

#include "services/analytics/IAnalyticsEvents.h"

#include <stdexcept>

namespace vexmoor
{

/// Analytics that go nowhere, for tests that watch a few events: derive and override those.
struct NullAnalytics : IAnalyticsEvents
{
    // A reference cannot be null, so a throw stands in for the missing controller and shows the
    // test at once which override it needs.
    IAnalyticsChangeSettingsController& AnalyticsChangeSettingsController() override
    {
        throw std::logic_error("unused");
    }
    IAnalyticsBankOpenController& AnalyticsBankOpenController() override { throw std::logic_error("unused"); }
    IAnalyticsBattleFinishController& AnalyticsBattleFinishController() override { throw std::logic_error("unused"); }
    IAnalyticsBattleStartController& AnalyticsBattleStartController() override { throw std::logic_error("unused"); }
    void Initialize() override {}
    // The callback is dropped without being called, and no reference is kept, so the arguments
    // need not outlive the call.
    void InitializeGame(Callback<bool()>, IGameRoundController&, IBattlePerfomanceController&,
                        ICharactersStorage&) override
    {
    }
    void SetCurrentScene(ESceneType) override {}
    void SetBattleData(const std::string&, EGameMode) override {}
    // Subscribes to nothing, which leaves UnbindGameEvents nothing to undo; the two may come in
    // any order and number.
    void BindGameEvents(IPlayer&, ICharacterEvents&, ICharactersStorage&) override {}
    void UnbindGameEvents() override {}
    // A derived struct has to repeat the parameter types exactly; with override on its method, a
    // mismatch fails to compile instead of leaving this empty body in use.
    void SendEventSoftCurrency(ESoftCurrencyCategory, const std::string&, ESoftCurrencyScreen, int) override {}
    void SendEventOfferwallShow(int, int) override {}
    void SendEventOfferwallClick(bool, int, int) override {}
    void SendEventBattleStart() override {}
    void SendEventBattleFinish(EBattleFinishReason, EBattleFinishPlayerResult, int, int) override {}
    void SendEventChangeSettings() override {}
    void SendEventVideoAdsWatch(EVideoAdsWatchPlacement, EShowResult) override {}
    void SendEventCustomVideo(EVideoAdsWatchPlacement, bool) override {}
    void SendEventBankOpen(EBankOpenSource) override {}
    void SendEventUiScreen(EUiScreen) override {}
    void SendEventUiButton(EUiButton) override {}
    void SendEventRankRewardReceived(const std::string&, int) override {}
    void SendEventDailyChallenge(EDailyChallengeResult, const std::string&, const std::vector<std::string>&) override {}
    void SendEventTechProblems(ETechProblemsId, int) override {}
    void SendEventPreferredRegion(RegionCode) override {}
    void SendEventABTestStart(EABTestType, int) override {}
    void RateUsShow() override {}
    void RateUsStars(int) override {}
    void CustomUpdate(float) override {}
    void OnAppPause(bool) override {}
    void Dispose() override {}
};

} // namespace vexmoor
