/*
 * Checks how a battle's rank and reward are worked out for the local player, in Deathmatch and in
 * Survival. The fixture starts one real battle with two bots, and each test makes its calculator
 * from that battle's own container. Scores are set by hand for Deathmatch, while the Survival
 * tests kill characters. After the setup no test lets time run, so the time left stays the same
 * while a test kills and counts.
 */
#include "battle/score/RankCalculators.h"
#include "battle/score/RewardCalculators.h"
#include "bots/entity/IBot.h"
#include "bots/registry/IBotManager.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IStatisticContainer.h"
#include "frame/config/IConfigsProvider.h"
#include "support/game/BattleTest.h"

#include <cmath>

namespace vexmoor
{

namespace
{

/// The local player and two bots, everybody alive and counted.
class ScoreTest : public BattleTest
{
protected:
    ScoreTest()
    {
        // Three places for one player leave two for bots, which is why indices 0 and 1 exist after
        // the wait.
        SetConfig(EConfigProperty::MaxCharactersCountInDeathmatch, 3);
        anna = &AddPlayer(EGameMode::Deathmatch);
        RunSeconds(3);
        const auto& bots = anna->Get<IBotManager>().GetBots();
        first = bots.at(0);
        second = bots.at(1);
    }

    // Builds the calculator from the scene container of the running battle, so it sees the same
    // characters, configuration and round as the game does.
    template <class T> T& Make() const { return anna->GetBootstrapper().SceneContainer().Create<T>(); }

    static void SetScore(const ICharacter& character, int kills, int deaths, int assists)
    {
        character.StatisticContainer().SetKills(kills);
        character.StatisticContainer().SetDeaths(deaths);
        character.StatisticContainer().SetAssists(assists);
    }

    GameClient* anna = nullptr;
    IBot* first = nullptr;
    IBot* second = nullptr;
};

TEST_F(ScoreTest, TheDeathmatchRankGoesByKillsThenFewerDeathsThenAssists)
{
    struct Case
    {
        const char* Name;
        // Both arrays hold kills, deaths and assists in that order, which is also the order of
        // SetScore's parameters.
        std::array<int, 3> Player;
        std::array<int, 3> Bot;
        int Rank;
    };
    const std::vector<Case> cases{
        {"all equal keeps the order of arrival", {1, 1, 1}, {1, 1, 1}, 1},
        {"more kills come first", {1, 0, 0}, {2, 0, 0}, 2},
        {"kills decide before deaths", {1, 0, 0}, {2, 5, 0}, 2},
        {"fewer deaths decide between equal kills", {1, 0, 0}, {1, 3, 0}, 1},
        {"assists decide last", {1, 1, 0}, {1, 1, 2}, 2},
    };
    auto& rank = Make<RankCalculatorDeathmatch>();
    IPlayer& player = PlayerOf(*anna);
    for (const Case& test : cases)
    {
        SetScore(player, test.Player[0], test.Player[1], test.Player[2]);
        SetScore(*first, test.Bot[0], test.Bot[1], test.Bot[2]);
        // No kills and nine deaths put the second bot last in each case, so the rank is 1 or 2 and
        // depends on the first bot alone.
        SetScore(*second, 0, 9, 0);
        EXPECT_EQ(rank.CalculateRank(), test.Rank) << test.Name;
    }
}

TEST_F(ScoreTest, TheSurvivalRankPlacesTheLivingLastAmongThemselves)
{
    auto& rank = Make<RankCalculatorSurvival>();
    // The rank of the living is their number: 3 with three alive, 1 for the last one. A dead
    // player is placed behind those still standing, so with nobody alive it is 0 + 1.
    EXPECT_EQ(rank.CalculateRank(), 3) << "alive among three";

    Kill(*first);
    Kill(*second);
    EXPECT_EQ(rank.CalculateRank(), 1) << "the sole survivor";

    Kill(PlayerOf(*anna));
    EXPECT_EQ(rank.CalculateRank(), 1) << "dead, with nobody left alive";
}

TEST_F(ScoreTest, TheDeathmatchRewardPaysTheRatesThatHeldWhenTheBattleBegan)
{
    auto& config = anna->Get<IConfigsProvider<EConfigProperty>>();
    config.SetValue(EConfigProperty::DeathmatchDefaultBattleReward, 100);
    config.SetValue(EConfigProperty::DeathmatchKillRate, 20);
    auto& reward = Make<RewardCalculatorDeathmatch>();
    IPlayer& player = PlayerOf(*anna);
    // The rates are read here. They have to be set before this call, and the later changes must
    // not reach the sum.
    reward.Initialize(player);

    // A later answer of the configuration, as an A/B test may give, changes nothing for this battle.
    config.SetValue(EConfigProperty::DeathmatchDefaultBattleReward, 1);
    config.SetValue(EConfigProperty::DeathmatchKillRate, 1);
    SetScore(player, 7, 3, 2);
    // 100 for the battle and 7 kills at 20 each make 240. The later rates would give 8, and the 3
    // deaths and 2 assists add nothing.
    EXPECT_EQ(reward.CalculateReward(), 240);
}

TEST_F(ScoreTest, TheSurvivalRewardWeighsEachOwnKillByTheTimeLeft)
{
    auto& reward = Make<RewardCalculatorSurvival>();
    IPlayer& player = PlayerOf(*anna);
    reward.Initialize(player);
    const auto& config = anna->Get<IConfigsProvider<EConfigProperty>>();
    const auto base = static_cast<float>(config.GetIntegerValue(EConfigProperty::SurvivalDefaultBattleReward));
    const auto rate = static_cast<float>(config.GetIntegerValue(EConfigProperty::SurvivalKillRate));
    EXPECT_EQ(reward.CalculateReward(), static_cast<int>(base)) << "no kills";

    // Read before the kills with no frame in between, so the kill is weighed by exactly this time.
    const float timeLeft = anna->Get<IGameRoundController>().GetTimePassed();
    Kill(*first, &player);
    Kill(*second, first);
    Kill(player);
    // Neither the bots' kill nor the player's own death in the zone counts, and with nobody alive the sum is
    // divided by one.
    ASSERT_FALSE(player.Model().IsLive() || first->Model().IsLive() || second->Model().IsLive());
    // One kill counts. With made-up numbers, 200 seconds left, a rate of 5 and a base of 10 give
    // 200 * 5 * 0.1 + 10 = 110. The whole sum is rounded up, not the part for the kill.
    EXPECT_EQ(reward.CalculateReward(), static_cast<int>(std::ceil(timeLeft * rate * 0.1f + base)));
}

} // namespace

} // namespace vexmoor
