/*
 * Pins down two bot rules with tables of boundary cases: which name and skin an id selects, and
 * how widely bots aim for a given number of games played. The dispersion cases feed JSON through
 * overridden resources, so they need no shipped data.
 */
#include "bots/creation/BotIdentity.h"
#include "bots/creation/BotsDispersionDataProvider.h"
#include "frame/access/IEngineResourceProvider.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace vexmoor
{

namespace
{

TEST(BotIdentity, EveryClientDrawsTheSameNameAndSkinFromAnId)
{
    struct Case
    {
        int Id;
        size_t Count;
        size_t Name;
        size_t Skin;
    };
    // With ten names a tenth of the ids share one; 1500 is past the half that rounds down.
    const Case cases[] = {{1000, 10, 0, 1}, {1499, 10, 0, 1}, {1500, 10, 1, 1}, {9998, 10, 9, 9},
                          {1000, 6, 0, 0},  {1000, 5, 0, 0},  {5000, 5, 1, 2},  {9998, 5, 4, 4}};
    for (const Case& c : cases)
    {
        // Name and skin are separate mappings: id 5000 of 5 gives name 1 but skin 2. Id 9998
        // reaches the last index, 9 of 10 or 4 of 5, without passing it.
        EXPECT_EQ(BotNameIndex(c.Id, c.Count), c.Name) << c.Id << " of " << c.Count;
        EXPECT_EQ(BotSkinIndex(c.Id, c.Count), c.Skin) << c.Id << " of " << c.Count;
    }
}

class BotDispersionTest : public EngineTest
{
protected:
    // Must stay above dispersions, which is constructed from it, as members initialise in
    // declaration order.
    EngineResourceProvider provider{resources};
    BotsDispersionDataProvider dispersions{provider};
};

TEST_F(BotDispersionTest, TheFewerGamesThePlayerHasPlayedTheWiderBotsAim)
{
    EXPECT_THAT([&] { dispersions.GetDispersion(0); },
                testing::ThrowsMessage<std::exception>(testing::StrEq("Error. Data not loaded.")));
    resources.Override("Dispersions.json", R"({"rookie": {"GamesCount": 5, "DispersionPercent": 50},
                                               "any name": {"GamesCount": 20, "DispersionPercent": 80}})");
    // Limits are inclusive: 5 games still gives 0.8 and 6 gives 0.5. Past the highest limit, 21
    // games gives 0.4, which no entry contains.
    dispersions.LoadData("Dispersions");
    const std::pair<int, float> cases[] = {{0, 0.8f}, {5, 0.8f}, {6, 0.5f}, {20, 0.5f}, {21, 0.4f}, {500, 0.4f}};
    for (const auto [games, dispersion] : cases)
        EXPECT_FLOAT_EQ(dispersions.GetDispersion(games), dispersion) << games;

    resources.Override("Nothing.json", "{}");
    // Loading an empty object replaces the earlier entries, so 0 games drops from 0.8 to 0.4
    // instead of throwing as it did before any load.
    dispersions.LoadData("Nothing");
    EXPECT_FLOAT_EQ(dispersions.GetDispersion(0), 0.4f);
}

} // namespace

} // namespace vexmoor
