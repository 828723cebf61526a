/*
 * Checks how amounts are grouped for display and whether the shipped JSON tables stay within the
 * limits the economy relies on. No scene is started: Table reads and parses a file, and the test
 * walks its rows. The row checks are expectations rather than assertions, so one bad row does not
 * hide the next.
 */
#include "economy/common/DigitPattern.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

namespace vexmoor
{
namespace
{

TEST(DigitPatternTest, ABlankGoesBeforeTheLastThreeDigitsEvenWithNothingBeforeIt)
{
    struct Case
    {
        int Value;
        const char* Grouped;
        const char* OrZero;
    };
    // One blank is placed and no more: 1234567 becomes "1234 567", not "1 234 567". Below 1000 the
    // blank still stands in front of the digits, after a minus sign if there is one. Zero is the
    // only case here where the two functions differ.
    for (const Case c :
         {Case{0, " ", " 0"}, Case{7, " 7", " 7"}, Case{500, " 500", " 500"}, Case{1500, "1 500", "1 500"},
          Case{1234567, "1234 567", "1234 567"}, Case{-250, "- 250", "- 250"}})
    {
        EXPECT_EQ(GroupedDigits(c.Value), c.Grouped) << c.Value;
        EXPECT_EQ(GroupedDigitsOrZero(c.Value), c.OrZero) << c.Value;
    }
}

Json Table(std::string_view name)
{
    const Resources resources(TestResourceRoots());
    return Json::Parse(*resources.ReadFile(fmt::format("Jsons/{}.json", name)));
}

// What the economy's tables must hold for the game's rules to work out: a player earns about 200 a battle, 250 for
// an ad after it and 5000 once from the cross-promotion.
TEST(EconomyTablesTest, TheShopsTasksAndLeaguesFitTheRules)
{
    const Json skins = Table("ShopSkins");
    // The default soldier has to be the table's first entry, not merely present.
    const auto& first = skins.AsObject().front().Value;
    EXPECT_EQ(first.Find("Name")->AsString(), "TrainingSoldier");
    EXPECT_TRUE(first.Find("IsDefault")->AsBool());
    for (const auto& [name, skin] : skins.AsObject())
    {
        const std::string currency = skin.Find("CurrencyType")->AsString();
        const int64_t price = skin.Find("CurrencyValue")->AsInteger();
        EXPECT_TRUE(currency == "Soft" || currency == "Ad") << name;
        if (name == "Pilot")
        {
            EXPECT_EQ(currency, "Ad");
        }
        if (!skin.Find("IsDefault")->AsBool())
        {
            // The same column holds videos for Ad and coins for Soft, so a price of 3 passes for
            // Ad and fails for Soft. At about 200 a battle, the Soft range runs from 3 battles to
            // 100.
            EXPECT_TRUE(currency == "Ad" ? price >= 1 && price <= 10 : price >= 500 && price <= 20'000) << name;
        }
    }

    const Json bank = Table("ShopBank");
    for (const auto& [name, product] : bank.AsObject())
    {
        EXPECT_EQ(product.Find("CurrencyType")->AsString(), "Ad") << name;
        EXPECT_LT(product.Find("Bonus")->AsInteger(), product.Find("SoftAmount")->AsInteger()) << name;
    }

    // Three slots of different kinds always leave a fourth kind to replace one with.
    std::map<int, std::set<std::string>> kinds;
    const Json tasks = Table("DailyTasks");
    for (const auto& [id, task] : tasks.AsObject())
        if (task.Find("Enabled")->AsBool())
            kinds[static_cast<int>(task.Find("Rank")->AsInteger())].insert(task.Find("TaskType")->AsString());
    // Indexing the map creates an empty set for a rank without enabled tasks, so such a rank fails
    // with size 0 instead of being passed over.
    for (const int rank : {1, 2, 3})
        EXPECT_GE(kinds[rank].size(), 4u) << rank;

    // Bands that touch from 0 upwards, each some battles of about 10 points wide.
    int64_t next = 0;
    int count = 0;
    const Json leagues = Table("Leagues");
    for (const auto& [name, league] : leagues.AsObject())
    {
        EXPECT_EQ(league.Find("LowValue")->AsInteger(), next) << name;
        // HighValue belongs to its band: 0 to 99 makes the next one start at 100. The sum is
        // 64-bit because the last band ends at the largest int, where adding 1 would overflow an
        // int.
        next = league.Find("HighValue")->AsInteger() + 1;
        // The sixth band is left out of the width check. As next has already moved on, next minus
        // LowValue is the width of the current band, 100 for 0 to 99.
        if (++count < 6)
        {
            EXPECT_GE(next - league.Find("LowValue")->AsInteger(), 50) << name;
        }
    }
    EXPECT_EQ(count, 6);
    EXPECT_EQ(next - 1, std::numeric_limits<int>::max());
}

} // namespace
} // namespace vexmoor
