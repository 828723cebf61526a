/*
 * Gathers everything known about a battle and turns it into the parameters of one analytics event.
 * Counters and balance samples arrive during the battle, the battle data and outcome at its end,
 * and GetParameters then reads them all. Clear prepares the object for the next battle.
 */
#include "services/analytics/AnalyticsBattleFinishController.h"

#include "engine/core/JsonMapping.h"

namespace vexmoor
{

void AnalyticsBattleFinishController::SetBattleData(const std::string& battleId, const std::string& skinSpawns,
                                                    int gamesCount, EBattleFinishMap map)
{
    _data.BattleId = battleId;
    _data.SkinSpawns = skinSpawns;
    _data.GamesCount = gamesCount;
    _data.Map = map;
}

void AnalyticsBattleFinishController::SetValues(const BattleFinishValues& values)
{
    // Assigns only the BattleFinishValues part of the record. The counters, the weapons and the
    // battle data that were collected separately stay untouched.
    static_cast<BattleFinishValues&>(_data) = values;
    // The last sample can be a second old, but a winner is the last one alive.
    if (values.PlayerResult == EBattleFinishPlayerResult::Win && values.GameMode == EGameMode::Survival)
        SetBalance(0, 1);
}

// Replaces the numbers instead of adding to them, so a sample that came after a Survival win would
// overwrite its 0 bots and 1 player.
void AnalyticsBattleFinishController::SetBalance(int botsCount, int playersCount)
{
    _data.BotsCount = botsCount;
    _data.PlayersCount = playersCount;
}

AnalyticsParameters AnalyticsBattleFinishController::GetParameters()
{
    using Units = AnalyticsUnitsConverter;
    // Marks the record as built until ResetWasDataCreated or Clear. The data stays, so another
    // call gives the same parameters if nothing was set in between.
    _wasDataCreated = true;
    // Nested values are sent as JSON text inside a single parameter, as are the mini map and
    // weapon figures below.
    const Json balance = Json::Object{{"count_bots", _data.BotsCount}, {"count_players", _data.PlayersCount}};
    const Json miniMap = Json::Object{{"use_count", _data.MiniMapOpenCount},
                                      {"zoom_in_count", _data.MiniMapZoomInCount},
                                      {"zoom_out_count", _data.MiniMapZoomOutCount}};
    return {
        {"battle_id", _data.BattleId},
        {"skin_spawns", _data.SkinSpawns},
        {"games_count", _data.GamesCount},
        {"duration", _data.Duration},
        {"finish_reason", Units::GetStringValue(_data.FinishReason)},
        {"map", Units::GetStringValue(_data.Map)},
        {"player_result", Units::GetStringValue(_data.PlayerResult)},
        {"soft_reward", _data.SoftReward},
        {"rank", _data.Rank},
        {"avg_fps", _data.AverageFps},
        {"avg_ping", _data.AveragePing},
        {"max_ping", _data.MaxPing},
        {"current_mode", EnumName(_data.GameMode)},
        {"player_balance", balance.Dump()},
        {"count_loot", _data.LootTakeCount},
        {"mini_map", miniMap.Dump()},
        {"use_weapons", ToJson(_data.WeaponsInfo).Dump()},
        {"stage_game", Units::GetStringValue(_stage)},
        {"use_manual_landing", _data.UseManualLanding},
        {"ads_watch", _data.AdsWatch},
    };
}

void AnalyticsBattleFinishController::Clear()
{
    // A fresh record sets all counters back to 0 and empties the weapons. The game stage lives
    // outside it and is kept.
    _data = {};
    _wasDataCreated = false;
}

} // namespace vexmoor
