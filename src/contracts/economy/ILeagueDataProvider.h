#pragma once

#include "frame/common/GameEnums.h"

#include <span>
#include <string_view>

namespace vexmoor
{

/// A band of the public danger rating; both ends belong to it.
struct LeagueData
{
    ELeagueType LeagueType{};
    int LowValue = 0;
    /// From 9999 on, the rank window shows the band without an upper end.
    int HighValue = 0;
    /// Only named: the reward is always paid in soft currency.
    ECurrencyType RewardType{};
    int RewardValue = 0;
};

class ILeagueDataProvider
{
public:
    virtual ~ILeagueDataProvider() = default;

    virtual void LoadData(std::string_view path) = 0;
    /// Throws for a league that is not in the table.
    virtual const LeagueData& GetLeagueData(ELeagueType leagueType) const = 0;
    /// The first band that holds the value, or `NoLeagueYet`.
    virtual ELeagueType GetLeagueTypeFromValue(int value) const = 0;
    /// In the order of the file.
    virtual std::span<const LeagueData> GetAllLeaguesData() const = 0;
    /// The rewards of all the leagues above `rewarded`, up to and including `reached`.
    virtual int GetPromotionReward(ELeagueType rewarded, ELeagueType reached) const = 0;
};

} // namespace vexmoor
