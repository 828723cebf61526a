#pragma once

#include "engine/core/Enum.h"

namespace vexmoor
{

/// The keys of Jsons/MainConfig; its schema says what each one means.
BOOST_DEFINE_ENUM_CLASS(EConfigProperty, RoomRoundDurationDeathmatch, RoomRoundDurationSurvival,
                        RoomLandingAreaDuration, RoomTimeToCloseSurvival, RoomTimeToCloseDeatmatch, IsDebugBuild,
                        SurvivalKillRate, SurvivalDefaultBattleReward, DeathmatchKillRate,
                        DeathmatchDefaultBattleReward, CameraGameFar, MaxCharactersCountInDeathmatch,
                        MaxCharactersCountInSurvival, MaxCharactersCountInPolygon, DisconnectMaxPing,
                        DisconnectMaxPingTimeOut, DisconnectByPingEnable, DisconnectApplicationPauseTimeoutLobby,
                        DisconnectApplicationPauseTimeoutGame, DeathAreaStartSize, DeathAreaEndSize,
                        DeathAreaDecreaseSpeed, MaxPingForOnlinePlay)

/// A table of numbers. Each getter throws for a key that the file does not have.
template <class T> class IConfigsProvider
{
public:
    virtual ~IConfigsProvider() = default;

    virtual void LoadData(std::string_view jsonPath) = 0;
    /// Rounded to the nearest, halves to even.
    virtual int GetIntegerValue(T key) const = 0;
    virtual float GetFloatValue(T key) const = 0;
    virtual bool GetBooleanValue(T key) const = 0;
    /// Replaces a value for the rest of the run; a key that is not in the table stays out.
    virtual void SetValue(T key, float value) = 0;
};

} // namespace vexmoor
