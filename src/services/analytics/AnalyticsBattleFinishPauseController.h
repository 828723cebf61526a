#pragma once

#include "services/analytics/AnalyticsBattle.h"

#include <chrono>

namespace vexmoor
{

class IAnalytics;
class IEngineTimeProvider;
class IPlayerPrefsSecure;

/// A paused game may be closed without another word. So a pause stores the events that would then be due (an unfinished
/// battle, an interrupted ad), a resume deletes them, and the next start sends what it still finds.
class AnalyticsBattleFinishPauseController
{
public:
    static constexpr std::chrono::seconds DeltaTimeToRegardAsExit{5};

    AnalyticsBattleFinishPauseController(const AnalyticsBattle& battle, IAnalyticsBattleFinishController& collector,
                                         IAds& ads, IEngineTimeProvider& time, SharedData& player,
                                         IAnalytics& analytics, IPlayerPrefsSecure& prefs)
        : _battle(battle), _collector(collector), _ads(ads), _time(time), _player(player), _analytics(analytics),
          _prefs(prefs)
    {
    }

    void Initialize();
    void OnAppPause(bool paused);

    struct StoredEvent
    {
        const char* Name;
        const char* Key;
        const char* PauseTimeKey;
    };

private:
    void StoreInterruptedAd();
    void StoreUnfinishedBattle();
    void Store(const StoredEvent& event, const AnalyticsParameters& parameters);
    void SendIfAbandoned(const StoredEvent& event);
    void Delete(const StoredEvent& event);

    const AnalyticsBattle& _battle;
    IAnalyticsBattleFinishController& _collector;
    IAds& _ads;
    IEngineTimeProvider& _time;
    SharedData& _player;
    IAnalytics& _analytics;
    IPlayerPrefsSecure& _prefs;
};

} // namespace vexmoor
