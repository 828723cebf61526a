/*
 * Holds the league table in memory and serves it by reference and span. Those point into the
 * stored list, so callers must not keep them across another LoadData.
 */
#pragma once

#include "contracts/economy/ILeagueDataProvider.h"

#include <optional>
#include <vector>

namespace vexmoor
{

class IEngineResourceProvider;

class LeagueDataProvider final : public ILeagueDataProvider
{
public:
    explicit LeagueDataProvider(IEngineResourceProvider& resources) : _resources(resources) {}

    void LoadData(std::string_view path) override;
    const LeagueData& GetLeagueData(ELeagueType leagueType) const override;
    ELeagueType GetLeagueTypeFromValue(int value) const override;
    std::span<const LeagueData> GetAllLeaguesData() const override;
    int GetPromotionReward(ELeagueType rewarded, ELeagueType reached) const override;

private:
    IEngineResourceProvider& _resources;
    // Empty until the first load, which keeps "not loaded" apart from a table without leagues.
    std::optional<std::vector<LeagueData>> _leagues;
};

} // namespace vexmoor
