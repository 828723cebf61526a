#include "characters/player/StatisticContainer.h"
#include "contracts/battle/IAliveCounterBehavior.h"
#include "contracts/battle/IRankCalculator.h"
#include "contracts/characters/ICharacter.h"
#include "frame/profile/SharedData.h"
#include "hud/danger/DangerCalculatorSurvival.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vexmoor
{

namespace
{

/// Only what a rating needs of a character: whether it is a bot, and its ratings.
struct Rated final : ICharacter
{
    explicit Rated(bool isBot, int internalDanger = 0, int publicDanger = 0) : Bot(isBot)
    {
        Score.SetInternalDanger(internalDanger);
        Score.SetPublicDanger(publicDanger);
    }

    Vector3 Position() const override { return {}; }
    void Dispose() override {}
    int Id() const override { return 0; }
    bool IsLocal() const override { return false; }
    bool IsBot() const override { return Bot; }
    bool IsInvulnerability() const override { return false; }
    const std::string& Nickname() const override { return Name; }
    ECameraControllerType CameraControllerType() const override { return {}; }
    // The accessors that throw end the test if a rating reaches beyond the bot flag and the
    // statistics, instead of letting it work on made-up data.
    ICharacterModel& Model() const override { throw std::logic_error("no model"); }
    IWeaponsContainer& WeaponsContainer() const override { throw std::logic_error("no weapons"); }
    IStatisticContainer& StatisticContainer() const override { return Score; }
    IInventory& Inventory() const override { throw std::logic_error("no inventory"); }
    IAvatarHittingController& AvatarHittingController() const override { throw std::logic_error("no avatar"); }
    IAvatarAnimationController& AvatarAnimationController() const override { throw std::logic_error("no avatar"); }
    vexmoor::AvatarTransformPoints& AvatarTransformPoints() const override { throw std::logic_error("no avatar"); }
    void Die() override {}
    void Spawn() override {}
    void Destroy() override {}
    void StartInvulnerability() override {}
    void BreakInvulnerability() override {}
    void SetAvatarTransformPoints(vexmoor::AvatarTransformPoints&) override {}
    void SetCameraControllerType(ECameraControllerType) override {}

    bool Bot;
    std::string Name;
    // Mutable because StatisticContainer() is const and still hands out a reference that can be
    // changed.
    mutable vexmoor::StatisticContainer Score;
};

struct Deaths final : ICharacterEvents
{
    void Initialize() override {}
    void Dispose() override {}

    // The killer tells the kinds of death apart: the victim itself stands for a death in the zone,
    // and null for a killer who has left.
    void Kill(ICharacter* killer, ICharacter& victim)
    {
        OnKill(killer, victim, {}, EHitType::Normal, EWeaponType::Melee, EDamageType::Weapon);
    }
};

// One object serves as both the alive counter and the rank calculator. Tests change Present and
// Rank between events to move the battle on.
struct Counter final : IAliveCounterBehavior, IRankCalculator
{
    int CurrentAlive() const override { return 0; }
    int MaxCharactersCount() const override { return Present; }
    void Initialize() override {}
    void SetMaxCharactersCount(int) override {}
    std::span<ICharacter* const> GetAliveCharacters() const override { return {}; }
    void CustomUpdate(float) override {}
    int CalculateRank() override { return Rank; }

    int Present = 10;
    int Rank = 1;
};

struct Config final : IConfigsProvider<EConfigProperty>
{
    void LoadData(std::string_view) override {}
    int GetIntegerValue(EConfigProperty key) const override
    {
        // The configured size takes over when Present is 0.
        return key == EConfigProperty::MaxCharactersCountInSurvival ? 16 : 0;
    }
    float GetFloatValue(EConfigProperty key) const override { return static_cast<float>(GetIntegerValue(key)); }
    bool GetBooleanValue(EConfigProperty) const override { return false; }
    void SetValue(EConfigProperty, float) override {}
};

class DangerRating : public testing::Test
{
protected:
    DangerRating()
    {
        // These must be set before Initialize, because bots are rated by what the player's profile
        // holds at that moment.
        profile.PlayerDangerInternal = 1000;
        profile.PlayerDangerPublic = 1000;
        danger.Initialize(player);
    }

    /// Everybody else falls to a bot, as in most battles.
    void OthersDie(int count)
    {
        // The bot is its own killer, so the player gains no kill. The same object may die again
        // and again, and each death adds one more entry to the field.
        for (int index = 0; index < count; ++index)
            deaths.Kill(&bot, bot);
    }

    SharedData profile;
    Deaths deaths;
    Counter counter;
    Config config;
    DangerCalculatorSurvival danger{profile, deaths, counter, counter, config};
    Rated player{false, 1000, 1000};
    Rated bot{true, 3000, 3000};
};

} // namespace

TEST(DangerExpectedScore, FollowsTheEloCurve)
{
    // The first argument is the opponent's rating and the second one's own: 1 / (1 + 10^(200/400))
    // is about 0.24 for meeting somebody 200 points stronger.
    EXPECT_FLOAT_EQ(DangerCalculatorSurvival::ExpectedScore(1000, 1000), 0.5f);
    EXPECT_NEAR(DangerCalculatorSurvival::ExpectedScore(1200, 1000), 0.2402531f, 1e-6f);
}

TEST_F(DangerRating, AWinWithoutAKillAgainstAnEvenField)
{
    // First of ten among bots at 1000: internally 1000 + (1 - 0.5) * 9 = 1004.5, publicly 1000 +
    // 20 * (9/9 - 0.5) = 1010.
    OthersDie(9);
    EXPECT_EQ(danger.GetInternalDanger(), 1004);
    EXPECT_EQ(danger.GetPublicDanger(), 1010);
}

TEST_F(DangerRating, AKillOfAStrongerHumanCountsItsOwnError)
{
    Rated strong{false, 1200, 1200};
    // A kill is weighed by those present less the rank at that moment, here 10 - 7 = 3. Going back
    // to rank 1 afterwards makes the placement weigh 9.
    counter.Rank = 7;
    deaths.Kill(&player, strong);
    OthersDie(8);
    counter.Rank = 1;
    // The mean of 1000 + 0.7597469 * 3 and of the placement against a field of eight bots at 1000 and one at 1200.
    const float field = (8 * 1000.0f + 1200) / 9;
    const float last = 1000 + (1 - DangerCalculatorSurvival::ExpectedScore(field, 1000)) * 9;
    EXPECT_EQ(danger.GetInternalDanger(), static_cast<int>((1002.2792f + last) / 2));
}

TEST_F(DangerRating, BotsAreRatedAsThePlayerWasAtTheStart)
{
    // The bot's own statistics say 3000, and the player's stored rating has changed since the start.
    profile.PlayerDangerInternal = 1100;
    // The field stays empty and counts as 0, since a player killed by another does not join it.
    // The parts are about 1096.80 and 1100.01, and their mean reads as 1098.
    counter.Rank = 5;
    deaths.Kill(&bot, player);
    // The death counts 1100 - E(1000, 1100) * 5, the placement 1100 + (1 - E(0, 1100)) * 5.
    const float death = 1100 - DangerCalculatorSurvival::ExpectedScore(1000, 1100) * 5;
    const float last = 1100 + (1 - DangerCalculatorSurvival::ExpectedScore(0, 1100)) * 5;
    EXPECT_EQ(danger.GetInternalDanger(), static_cast<int>((death + last) / 2));
}

TEST_F(DangerRating, AKillerWhoHasLeftCountsAsABot)
{
    // Rank 4 tells the two weights apart: a death is weighed by the rank itself, 4, and the
    // placement by 10 - 4 = 6.
    counter.Rank = 4;
    deaths.Kill(nullptr, player);
    const float death = 1000 - 0.5f * 4;
    const float last = 1000 + (1 - DangerCalculatorSurvival::ExpectedScore(0, 1000)) * 6;
    EXPECT_EQ(danger.GetInternalDanger(), static_cast<int>((death + last) / 2));
}

TEST_F(DangerRating, ADeathInTheZoneJoinsTheFieldAndAddsNoDeath)
{
    Rated human{false, 1400, 1400};
    // Killer and victim are the same, which marks a zone death. The player's own one below joins
    // the field too, but brings no error of its own, so the internal rating is the placement
    // alone.
    deaths.Kill(&human, human);
    counter.Rank = 2;
    deaths.Kill(&player, player);
    // The field is the zone's two victims, the player at 1000 and the human at 1400.
    const float placement = 1000 + (1 - DangerCalculatorSurvival::ExpectedScore(1200, 1000)) * 8;
    EXPECT_EQ(danger.GetInternalDanger(), static_cast<int>(placement));
    // Second of ten beats 8 of the 9 others, so the public rating is 1000 + 20 * (0.889 - 0.240),
    // which reads as 1012.
    EXPECT_EQ(danger.GetPublicDanger(),
              static_cast<int>(1000 + 20 * (8.0f / 9 - DangerCalculatorSurvival::ExpectedScore(1200, 1000))));
}

TEST_F(DangerRating, WithNobodyEliminatedThePublicRatingMeetsAnEmptyField)
{
    counter.Present = 0; // before the landing area closed, the configured size counts
    // Last of the configured 16 earns a share of (16 - 16) / 15 = 0, and against a field of 0
    // nearly a whole point was expected, so almost 20 are lost.
    counter.Rank = 16;
    EXPECT_EQ(danger.GetPublicDanger(),
              static_cast<int>(1000 + 20 * (0 - DangerCalculatorSurvival::ExpectedScore(0, 1000))));
    // With one present the share would divide by zero places, so it has to count as 0.
    counter.Present = 1;
    counter.Rank = 1;
    // Alone there is no place to earn.
    EXPECT_EQ(danger.GetPublicDanger(), 980);
}

TEST_F(DangerRating, ARatingThatWouldFallBelowZeroIsZero)
{
    profile.PlayerDangerPublic = 5;
    // Initializing again makes the bots count as 5 as well, which gives the expected score of 0.5.
    // Against bots still at 1000 the loss would be too small to reach zero.
    danger.Initialize(player);
    counter.Rank = 10;
    OthersDie(9);
    // 5 + 20 * (0 - 0.5)
    EXPECT_EQ(danger.GetPublicDanger(), 0);
}

TEST_F(DangerRating, StopsListeningWhenDisposed)
{
    // With nothing heard, the empty field leaves about 1000.03, which reads as 1000.
    danger.Dispose();
    deaths.Kill(&bot, player);
    OthersDie(9);
    // Heard, the death and the nine would have made the mean of 999.5 and 1004.5.
    EXPECT_EQ(danger.GetInternalDanger(), 1000);
}

} // namespace vexmoor
