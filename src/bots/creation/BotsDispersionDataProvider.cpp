/*
 * Loads a table of accuracy by games count and turns it into an aim dispersion.
 */
#include "bots/creation/BotsDispersionDataProvider.h"

#include "frame/access/DataTable.h"

namespace vexmoor
{

namespace
{

struct BotDispersionData
{
    int GamesCount = 0;
    int DispersionPercent = 0;
};
BOOST_DESCRIBE_STRUCT(BotDispersionData, (), (GamesCount, DispersionPercent))

} // namespace

void BotsDispersionDataProvider::LoadData(std::string_view assetPath)
{
    std::map<int, int> percents;
    for (const auto& row : LoadRecordsInOrder<BotDispersionData>(_resources, assetPath))
    {
        // The percentage is a divisor in `GetDispersion`, so zero cannot be let through.
        if (row.DispersionPercent <= 0)
            throw DataError(fmt::format("Error. {}: DispersionPercent must be positive.", assetPath));
        if (!percents.emplace(row.GamesCount, row.DispersionPercent).second)
            throw DataError(fmt::format("Error. {}: GamesCount {} is there twice.", assetPath, row.GamesCount));
    }
    _percents = std::move(percents);
}

float BotsDispersionDataProvider::GetDispersion(int gamesCount) const
{
    const auto& percents = Loaded(_percents);
    // Takes the first row whose count is not below the player's. With 50 percent for 5 games and
    // 80 for 10, a player with 7 games gets 0.4 * 100 / 80 = 0.5.
    const auto row = percents.lower_bound(gamesCount);
    return row == percents.end() ? BaseDipersion : BaseDipersion * 100 / static_cast<float>(row->second);
}

} // namespace vexmoor
