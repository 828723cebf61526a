/*
 * Loads the league table and answers lookups by league, by value and by promotion span. The
 * queries read the list that LoadData stores, so loading comes first.
 */
#include "economy/leagues/LeagueDataProvider.h"

#include "frame/access/DataTable.h"

namespace vexmoor
{

BOOST_DESCRIBE_STRUCT(LeagueData, (), (LeagueType, LowValue, HighValue, RewardType, RewardValue))

void LeagueDataProvider::LoadData(std::string_view path)
{
    const Json table = LoadTable<Json>(_resources, path);
    const JsonReader file(table, {.Source = RequireTableText(_resources, path).FileName});
    std::vector<LeagueData> leagues;
    for (const auto& [key, record] : file.Members())
    {
        const JsonReader reader(record, file, std::string_view(key));
        // The key must name a league, but later lookups go by the record's own LeagueType field.
        if (!EnumFromName<ELeagueType>(key))
            reader.Fail(fmt::format("\"{}\" is no league", key));
        ReadJson(reader, leagues.emplace_back());
    }
    // Replaced only after the whole table is read, so an exception on the way leaves the earlier
    // list in place.
    _leagues = std::move(leagues);
}

const LeagueData& LeagueDataProvider::GetLeagueData(ELeagueType leagueType) const
{
    const auto& leagues = Loaded(_leagues);
    const auto found = std::ranges::find(leagues, leagueType, &LeagueData::LeagueType);
    if (found == leagues.end())
        throw std::invalid_argument(fmt::format("Error. Not found data for leagueType: {}", leagueType));
    return *found;
}

ELeagueType LeagueDataProvider::GetLeagueTypeFromValue(int value) const
{
    // Both bounds are inclusive, and the first match in list order wins if ranges overlap.
    for (const LeagueData& league : Loaded(_leagues))
        if (league.LowValue <= value && value <= league.HighValue)
            return league.LeagueType;
    return ELeagueType::NoLeagueYet;
}

std::span<const LeagueData> LeagueDataProvider::GetAllLeaguesData() const
{
    return Loaded(_leagues);
}

int LeagueDataProvider::GetPromotionReward(ELeagueType rewarded, ELeagueType reached) const
{
    int sum = 0;
    // Sums the leagues above rewarded up to and including reached: from number 1 to number 3 it
    // adds the rewards of 2 and 3. If reached is not higher, the sum is 0; a league missing from
    // the table throws.
    for (int league = static_cast<int>(rewarded) + 1; league <= static_cast<int>(reached); ++league)
        sum += GetLeagueData(static_cast<ELeagueType>(league)).RewardValue;
    return sum;
}

} // namespace vexmoor
