/*
 * Fills in the end-of-battle record from the current battle and the player's data, then passes it
 * through the collector to get the event's parameters. The outcome is taken by value, so the
 * caller's copy stays unchanged.
 */
#include "services/analytics/AnalyticsBattle.h"

#include "contracts/battle/IGameRoundController.h"
#include "contracts/hud/IBattlePerfomanceController.h"
#include "engine/core/Math.h"
#include "frame/profile/SharedData.h"

namespace vexmoor
{

AnalyticsParameters AnalyticsBattle::Finish(IAnalyticsBattleFinishController& collector, const SharedData& player,
                                            BattleFinishValues outcome) const
{
    // Has to be set before SetValues, which checks the mode to recognise a Survival win.
    outcome.GameMode = GameMode;
    // Both handles are needed. If either is missing, the time and performance fields keep what the
    // caller put in them, 0 by default.
    if (IsRunning())
    {
        outcome.Duration = RoundToInt(Round->GetTimePassed());
        outcome.AverageFps = Perfomance->GetAverageFps();
        outcome.AveragePing = Perfomance->GetAveragePing();
        outcome.MaxPing = Perfomance->GetMaxPing();
    }
    collector.SetBattleData(Id, player.SkinName, player.GamesCount, EBattleFinishMap::GameOne);
    // Comes before GetParameters, which builds its answer from the values stored so far.
    collector.SetValues(outcome);
    return collector.GetParameters();
}

} // namespace vexmoor
