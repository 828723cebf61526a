/*
 * Holds the parameters of the battle start event, filled in two separate steps, the restart flag
 * and the battle's values, and read as one list.
 */
#pragma once

#include "engine/core/Enum.h"
#include "services/analytics/AnalyticsCollectors.h"

namespace vexmoor
{

class AnalyticsBattleStartController final : public IAnalyticsBattleStartController
{
public:
    void SetAutoRestart(bool autoRestart) override { _autoRestart = autoRestart; }

    void SetBattleValues(const std::string& battleId, const std::string& skinSpawns, EBattleFinishMap map,
                         EGameMode gameMode) override
    {
        _battleId = battleId;
        _skinSpawns = skinSpawns;
        // Enums are turned into names here, so GetParameters just copies text.
        _map = EnumName(map);
        _gameMode = EnumName(gameMode);
    }

    AnalyticsParameters GetParameters() const override
    {
        return {{"battle_id", _battleId},
                {"skin_spawns", _skinSpawns},
                {"map", _map},
                {"current_mode", _gameMode},
                {"auto", _autoRestart}};
    }

    // Resets the restart flag too, so SetAutoRestart must be called again after it.
    void Clear() override { *this = {}; }

private:
    bool _autoRestart = false;
    std::string _battleId;
    std::string _skinSpawns;
    std::string _map;
    std::string _gameMode;
};

} // namespace vexmoor
