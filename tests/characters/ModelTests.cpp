#include "characters/assembly/PlayerNetworkContainerBuilder.h"
#include "characters/model/CharacterModel.h"
#include "support/core/Near.h"

#include <gmock/gmock.h>

namespace vexmoor
{

namespace
{

using testing::ElementsAre;

void Hurt(CharacterModel& model, int damage, int attacker, EDamageType type = EDamageType::Weapon)
{
    model.TakeDamage(damage, EHitType::Normal, type, EWeaponType::Rifle, 1, attacker);
}

TEST(CharacterModel, ArmorTakesWholeWeaponHitsAndNothingElse)
{
    struct Case
    {
        int Hp, Armor, Damage;
        EDamageType Type;
        int HpAfter, ArmorAfter;
    };
    using enum EDamageType;
    for (const Case& c : {Case{100, 1, 90, Weapon, 100, 0},
                          {100, 30, 10, Weapon, 100, 20},
                          {100, 0, 30, Weapon, 70, 0},
                          {100, 30, 1, DeathArea, 99, 30},
                          {100, 30, 250, Barrel, 0, 30},
                          {0, 30, 10, Weapon, 0, 30}})
    {
        CharacterModel model("Anna", 100, 100);
        model.SetHp(c.Hp);
        model.SetArmor(c.Armor);
        Hurt(model, c.Damage, 2, c.Type);
        EXPECT_EQ(std::pair(model.Hp(), model.Armor()), std::pair(c.HpAfter, c.ArmorAfter)) << c.Damage;
    }
}

TEST(CharacterModel, DiesOnceAndNamesTheOthersWhoHurtItInThatLife)
{
    CharacterModel model("Anna", 100, 100);
    std::vector<std::vector<int>> deaths;
    const auto record = [&](EHitType, EDamageType, EWeaponType, int, int, std::span<const int> assists) {
        deaths.emplace_back(assists.begin(), assists.end());
    };
    model.OnDie += {&model, record};

    model.SetHp(100);
    EXPECT_THROW(Hurt(model, -5, 2), std::invalid_argument);
    for (const int attacker : {3, 7, 3, 5, 7, 9})
        Hurt(model, 20, attacker);
    model.SetHp(100);
    Hurt(model, 100, 4);
    EXPECT_THAT(deaths, ElementsAre(ElementsAre(3, 5), ElementsAre()));
}

TEST(PlayerSync, LeadsAPositionByTwiceTheVelocityUpToALimit)
{
    EXPECT_THAT(PlayerNetworkContainerBuilder::Extrapolate({10, 0, 0}, {4, 0, 0}, 0.25f),
                Near(Vector3(11.25f, 0, 0), 1e-4f));
    EXPECT_THAT(PlayerNetworkContainerBuilder::Extrapolate({10, 0, 0}, {1, 0, 0}, 0.5f),
                Near(Vector3(11, 0, 0), 1e-4f));
}

} // namespace

} // namespace vexmoor
