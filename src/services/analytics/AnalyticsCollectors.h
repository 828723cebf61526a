// The longer analytics events are gathered over time. Each collector lives for the whole run, is fed by the features
// as things happen, and is read and cleared by the analytics events.
#pragma once

#include "engine/outside/IAnalyticsSdk.h"
#include "frame/common/GameEnums.h"
#include "services/analytics/AnalyticsUnits.h"

namespace vexmoor
{

class IAnalyticsBattleStartController
{
public:
    virtual ~IAnalyticsBattleStartController() = default;

    /// Whether the coming battle was joined by "play again".
    virtual void SetAutoRestart(bool autoRestart) = 0;
    virtual void SetBattleValues(const std::string& battleId, const std::string& skinSpawns, EBattleFinishMap map,
                                 EGameMode gameMode) = 0;
    virtual AnalyticsParameters GetParameters() const = 0;
    virtual void Clear() = 0;
};

/// How a battle ended for the local player.
struct BattleFinishValues
{
    /// The seconds that were left in the round.
    int Duration = 0;
    EBattleFinishReason FinishReason{};
    EBattleFinishPlayerResult PlayerResult{};
    int SoftReward = 0;
    int Rank = 0;
    int AverageFps = 0;
    int AveragePing = 0;
    int MaxPing = 0;
    EGameMode GameMode{};
};

class IAnalyticsBattleFinishController
{
public:
    virtual ~IAnalyticsBattleFinishController() = default;

    /// Whether GetParameters has been called in this battle.
    virtual bool WasDataCreated() const = 0;
    virtual void SetBattleData(const std::string& battleId, const std::string& skinSpawns, int gamesCount,
                               EBattleFinishMap map) = 0;
    virtual void SetValues(const BattleFinishValues& values) = 0;
    virtual void SetBalance(int botsCount, int playersCount) = 0;
    virtual void AddLootTake(int count) = 0;
    virtual void AddMapOpen(int count) = 0;
    virtual void AddMapZoomIn(int count) = 0;
    virtual void AddMapZoomOut(int count) = 0;
    virtual void AddUseWeaponShot(const std::string& weaponName, int shotsCount) = 0;
    virtual void AddUseWeaponHit(const std::string& weaponName, int hitsCount) = 0;
    virtual void AddUseWeaponKill(const std::string& weaponName, int killsCount) = 0;
    virtual void AddUseWeaponDamage(const std::string& weaponName, int damageValue) = 0;
    virtual void SetGameStage(EStageGameType gameStage) = 0;
    virtual void SetUseManualLanding() = 0;
    virtual void SetAdsWatch() = 0;
    virtual AnalyticsParameters GetParameters() = 0;
    virtual void ResetWasDataCreated() = 0;
    /// Keeps the stage.
    virtual void Clear() = 0;
};

class IAnalyticsChangeSettingsController
{
public:
    virtual ~IAnalyticsChangeSettingsController() = default;

    /// Whether any old value differs from its new one.
    virtual bool WasChanged() const = 0;
    virtual void ChangeNickname(std::string_view oldNick, std::string_view newNick) = 0;
    virtual void ChangeLanguage(std::string_view oldLanguage, std::string_view newLanguage) = 0;
    virtual void ChangeServer(std::string_view oldServer, std::string_view newServer) = 0;
    virtual void ChangeControls(std::string_view oldControls, std::string_view newControls) = 0;
    virtual void ChangeMusicVolume(float oldMusicVolume, float newMusicVolume) = 0;
    virtual void ChangeSoundVolume(float oldSoundsVolume, float newSoundsVolume) = 0;
    virtual void ChangeQualitySettings(std::string_view oldQualitySettings, std::string_view newQualitySettings) = 0;
    virtual void SetCurrentScene(std::string_view currentScene) = 0;
    virtual AnalyticsParameters GetParameters() const = 0;
    /// Keeps the scene.
    virtual void Clear() = 0;
};

class IAnalyticsBankOpenController
{
public:
    virtual ~IAnalyticsBankOpenController() = default;

    virtual void SetPlayerData(int respect, int kills, int deaths) = 0;
    virtual void SetSource(const std::string& source) = 0;
    /// The player switched between the bank and the skins shop.
    virtual void FlipTab() = 0;
    virtual AnalyticsParameters GetParameters() const = 0;
    /// Keeps the player's data.
    virtual void Clear() = 0;
};

} // namespace vexmoor
