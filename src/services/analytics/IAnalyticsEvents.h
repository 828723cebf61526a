/*
 * Declares the interface through which game code reports what happened, in terms of enums and
 * plain values instead of event names and parameter maps. Some calls hand over context, such as
 * the scene, the battle's id and mode, or the objects to listen to, and the Send calls report
 * single events. Context has to be given before the events that depend on it. Scene, battle and
 * bindings each have their own call, so each can change without the others.
 */
#pragma once

#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"
#include "services/analytics/AnalyticsCollectors.h"

namespace vexmoor
{

// Forward declarations are enough, because these types appear below only as references.
class IBattlePerfomanceController;
class ICharacterEvents;
class ICharactersStorage;
class IGameRoundController;
class IPlayer;

/// One operation for each analytics event of the game. Dispose forgets the battle that is ending; the service stays in
/// use.
class IAnalyticsEvents : public virtual IDisposable, public virtual IUpdatable, public virtual IApplicationPauseListener
{
public:
    // The four accessors return references, so an implementation must have these controllers ready
    // whenever it can be asked; there is no way to answer "none".
    virtual IAnalyticsChangeSettingsController& AnalyticsChangeSettingsController() = 0;
    virtual IAnalyticsBankOpenController& AnalyticsBankOpenController() = 0;
    virtual IAnalyticsBattleFinishController& AnalyticsBattleFinishController() = 0;
    virtual IAnalyticsBattleStartController& AnalyticsBattleStartController() = 0;

    /// Sends the events left behind by a run that ended while paused.
    virtual void Initialize() = 0;
    // The round's state comes as a function, not as a bool, so it can be asked at the moment it
    // matters instead of being fixed at this call. The other arguments are references, and the
    // caller keeps their ownership.
    virtual void InitializeGame(Callback<bool()> roundInProgressFunc, IGameRoundController& gameRoundController,
                                IBattlePerfomanceController& battlePerfomance,
                                ICharactersStorage& charactersStorage) = 0;
    virtual void SetCurrentScene(ESceneType scene) = 0;
    // Identifies the battle for the calls that do not name it themselves: SendEventBattleStart,
    // for one, takes no arguments.
    virtual void SetBattleData(const std::string& battleId, EGameMode gameMode) = 0;
    // Pairs with UnbindGameEvents. The player, the events and the storage are borrowed, so the
    // binding must not outlast them.
    virtual void BindGameEvents(IPlayer& localPlayer, ICharacterEvents& characterEvents,
                                ICharactersStorage& charactersStorage) = 0;
    // Takes no arguments, so an implementation has to remember what it was bound to.
    virtual void UnbindGameEvents() = 0;

    // Category and screen are closed sets with fixed texts, while the item id is free text that no
    // table checks.
    virtual void SendEventSoftCurrency(ESoftCurrencyCategory category, const std::string& itemId,
                                       ESoftCurrencyScreen screen, int amount) = 0;
    virtual void SendEventOfferwallShow(int appNumberLaunch, int appTotalTime) = 0;
    virtual void SendEventOfferwallClick(bool clickResult, int appNumberLaunch, int appTotalTime) = 0;
    virtual void SendEventBattleStart() = 0;
    /// Only the first call of a battle sends.
    virtual void SendEventBattleFinish(EBattleFinishReason finishReason, EBattleFinishPlayerResult playerResult,
                                       int softReward, int rank) = 0;
    /// Sends only when something changed.
    virtual void SendEventChangeSettings() = 0;
    // Reports one of the three outcomes of EShowResult. The custom video below shares the
    // placements but reports only whether the download was clicked.
    virtual void SendEventVideoAdsWatch(EVideoAdsWatchPlacement placement, EShowResult result) = 0;
    virtual void SendEventCustomVideo(EVideoAdsWatchPlacement placement, bool clickDownload) = 0;
    virtual void SendEventBankOpen(EBankOpenSource source) = 0;
    virtual void SendEventUiScreen(EUiScreen screen) = 0;
    virtual void SendEventUiButton(EUiButton button) = 0;
    // The rank is a text here, but a number in SendEventBattleFinish.
    virtual void SendEventRankRewardReceived(const std::string& rank, int reward) = 0;
    virtual void SendEventDailyChallenge(EDailyChallengeResult result, const std::string& taskName,
                                         const std::vector<std::string>& currentTasks) = 0;
    /// Only the first call of a battle sends.
    virtual void SendEventTechProblems(ETechProblemsId problemId, int fpsCount) = 0;
    virtual void SendEventPreferredRegion(RegionCode preferredRegion) = 0;
    // Only the test's type has a fixed text; the group is passed as a number.
    virtual void SendEventABTestStart(EABTestType abTestType, int groupId) = 0;
    virtual void RateUsShow() = 0;
    virtual void RateUsStars(int stars) = 0;
};

} // namespace vexmoor
