#pragma once

#include "engine/core/Handle.h"
#include "services/analytics/AnalyticsCollectors.h"

namespace vexmoor
{

class IBattlePerfomanceController;
class IGameRoundController;
class SharedData;

/// What the analytics know of the present scene and battle.
struct AnalyticsBattle
{
    ESceneType Scene{};
    std::string Id;
    EGameMode GameMode{};
    /// Set only while a battle scene runs.
    Handle<IGameRoundController> Round;
    Handle<IBattlePerfomanceController> Perfomance;

    bool IsRunning() const { return Round && Perfomance; }

    /// Completes the collector's record and gives the parameters of "battle_finish". The time and the performance
    /// figures are 0 while no battle runs.
    AnalyticsParameters Finish(IAnalyticsBattleFinishController& collector, const SharedData& player,
                               BattleFinishValues outcome) const;
};

} // namespace vexmoor
