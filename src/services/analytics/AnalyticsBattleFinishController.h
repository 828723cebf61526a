/*
 * Declares the collector behind the battle-finish event, which other code feeds piece by piece.
 * The Add methods sum up, while the Set methods overwrite. All of it lands in one private record,
 * except for the game stage and the flag that tells whether the parameters have been built.
 */
#pragma once

#include "engine/core/Strings.h"
#include "services/analytics/AnalyticsCollectors.h"

namespace vexmoor
{

class AnalyticsBattleFinishController final : public IAnalyticsBattleFinishController
{
public:
    bool WasDataCreated() const override { return _wasDataCreated; }
    void SetBattleData(const std::string& battleId, const std::string& skinSpawns, int gamesCount,
                       EBattleFinishMap map) override;
    void SetValues(const BattleFinishValues& values) override;
    void SetBalance(int botsCount, int playersCount) override;
    // Adds to the total, so the caller passes the increase and not a running count.
    void AddLootTake(int count) override { _data.LootTakeCount += count; }
    void AddMapOpen(int count) override { _data.MiniMapOpenCount += count; }
    void AddMapZoomIn(int count) override { _data.MiniMapZoomInCount += count; }
    void AddMapZoomOut(int count) override { _data.MiniMapZoomOutCount += count; }
    void AddUseWeaponShot(const std::string& weaponName, int shotsCount) override
    {
        // A weapon or counter seen for the first time starts at 0: shots of 3 and then 2 give 5. A
        // weapon that never hit has no "hits" entry at all.
        _data.WeaponsInfo[weaponName]["shots"] += shotsCount;
    }
    void AddUseWeaponHit(const std::string& weaponName, int hitsCount) override
    {
        _data.WeaponsInfo[weaponName]["hits"] += hitsCount;
    }
    void AddUseWeaponKill(const std::string& weaponName, int killsCount) override
    {
        _data.WeaponsInfo[weaponName]["kills"] += killsCount;
    }
    void AddUseWeaponDamage(const std::string& weaponName, int damageValue) override
    {
        _data.WeaponsInfo[weaponName]["damage"] += damageValue;
    }
    void SetGameStage(EStageGameType gameStage) override { _stage = gameStage; }
    // Can only be switched on; Clear is what turns it off again, as with AdsWatch.
    void SetUseManualLanding() override { _data.UseManualLanding = true; }
    void SetAdsWatch() override { _data.AdsWatch = true; }
    AnalyticsParameters GetParameters() override;
    // Lowers the flag but keeps the collected data, unlike Clear.
    void ResetWasDataCreated() override { _wasDataCreated = false; }
    void Clear() override;

private:
    // Extends the outcome values so that SetValues can replace that part in one assignment. A
    // field added here is reset by Clear without further code, but it must be added to
    // GetParameters to be sent.
    struct AnalyticsBattleFinishData : BattleFinishValues
    {
        bool AdsWatch = false;
        bool UseManualLanding = false;
        int BotsCount = 0;
        int PlayersCount = 0;
        int GamesCount = 0;
        int LootTakeCount = 0;
        int MiniMapOpenCount = 0;
        int MiniMapZoomInCount = 0;
        int MiniMapZoomOutCount = 0;
        std::string BattleId;
        std::string SkinSpawns;
        EBattleFinishMap Map{};
        /// By weapon, then by counter.
        StringMap<StringMap<int>> WeaponsInfo;
    };

    AnalyticsBattleFinishData _data;
    // Kept apart from _data so that it survives Clear. It stays at the last stage set, or Load if
    // none was.
    EStageGameType _stage = EStageGameType::Load;
    bool _wasDataCreated = false;
};

} // namespace vexmoor
