#include "characters/YardTest.h"
#include "characters/aimlock/LockTargetController.h"
#include "characters/assembly/IPlayerViewsFactory.h"
#include "characters/scenecameras/IKillCameraController.h"
#include "characters/spawning/IPlayerSpawnerBehavior.h"
#include "contracts/battle/IParachuteController.h"
#include "contracts/characters/INetworkContainer.h"
#include "contracts/world/SpawnPointInfo.h"
#include "engine/animation/Animator.h"
#include "engine/core/Enum.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/fade/IScreenFadeController.h"
#include "network/properties/INetworkProperties.h"

namespace vexmoor
{

namespace
{

using testing::ElementsAre;
using testing::Pair;

/// Boris stands 8 m north of Anna; they face each other.
class MirrorTest : public YardTest
{
protected:
    void Hurt(const Visitor& victim, int damage, int attackerId, EDamageType type = EDamageType::Weapon)
    {
        victim.Player.Model().TakeDamage(damage, EHitType::Normal, type, EWeaponType::Sniper, 1, attackerId);
        RunSeconds(0.5f);
    }

    static std::array<int, 3> Score(const ICharacter& character)
    {
        const IStatisticContainer& score = character.StatisticContainer();
        return {score.Kills(), score.Deaths(), score.Assists()};
    }

    static auto& TasksOf(const Visitor& visitor)
    {
        return dynamic_cast<armory::Tasks&>(visitor.Get<IDailyTasksProgressStorage>()).Progress;
    }

    std::string KillText() const
    {
        return anna.Client.GetEngine().FindObject("KillText")->RequireComponent<ui::Text>().GetText();
    }

    const Visitor anna = Enter({0, 0.05f, 0});
    const Visitor boris = Enter({0, 0.05f, 8}, 180);
    IPlayer& annaAtBoris = boris.Mirror(anna);
};

TEST_F(MirrorTest, FollowsItsOwnerFacesAndAimsAsSheDoesAndGoesWithHer)
{
    anna.Arm("SCARb");
    anna.Aim({-70, -20});
    anna.Walk({0, 1});
    RunSeconds(2);
    EXPECT_THAT(ObjectOf(annaAtBoris).Position(), Near(anna.Player.Position(), 1.0f));
    EXPECT_NEAR(ObjectOf(annaAtBoris).RequireComponent<Animator>().GetFloat("Speed (VelY)"), 3, 0.05f);
    anna.Walk({});
    RunSeconds(1);
    EXPECT_THAT(annaAtBoris.Model().ViewPosition(), Near(anna.Player.Position(), 0.01f));
    const GameObject& gun = *ObjectOf(annaAtBoris).Find("ThirdPersonWeaponPivot/SCARb");
    EXPECT_LT(Angle(gun.Forward(), anna.CameraObject().Forward()), 2);
    for (const std::string side : {"Left", "Right"})
        EXPECT_THAT(ObjectOf(annaAtBoris).Find("Hips/" + side + "Hand")->Position(),
                    Near(gun.Find(side + "HandPoint")->Position(), 0.05f));

    anna.Client.Quit();
    RunSeconds(1);
    EXPECT_EQ(boris.Get<ICharactersStorage>().CharactersCount(), 1);
}

TEST_F(MirrorTest, CarriesItsOwnersWeaponsWithOneInEachHolsterAndSkipsWhatItDoesNotKnow)
{
    for (const char* key : {"AK47", "M249", "Magnum44"})
        anna.Give(key);
    anna.Arm("Glock17");
    RunSeconds(0.5f);
    for (const char* path :
         {"ThirdPersonWeaponPivot/Glock17", "ThirdPersonBackWeaponPoint/AK47", "ThirdPersonSideWeaponPoint/Magnum44"})
        EXPECT_TRUE(boris.Client.GetEngine().FindObject(path)) << path;
    const IInventoryWeaponGroup& weapons = annaAtBoris.Inventory().Weapons();
    EXPECT_FALSE(weapons.GetWeaponByName("M249")->Visible());

    const IWeapon* kept = weapons.GetWeaponByName("AK47");
    INetworkProperties& properties = *anna.Player.NetworkContainer().NetworkPlayerProperties();
    properties.SetProperty("Weapons", "junk;;../../Jsons/Ammo&0&1;AK47&0&1;SVD&x&y;MP5&0&1");
    properties.SetProperty("CurrentWeapon", 7);
    RunSeconds(0.5f);
    EXPECT_THAT(weapons.GetContainsItems(), ElementsAre(kept, weapons.GetWeaponByName("MP5")));
    EXPECT_FALSE(annaAtBoris.WeaponsContainer().HasWeapon());
}

TEST_F(MirrorTest, AShotToTheHeadDoesMoreAndBothAgreeOnTheKill)
{
    IWeapon& gun = anna.Arm("SVD");
    const auto shoot = [&] {
        const int before = boris.Player.Model().Hp();
        EXPECT_TRUE(RunUntil([&] { return gun.GetShootAvailable(); }));
        gun.ShotToCameraDirection();
        RunSeconds(0.5f);
        return before - boris.Player.Model().Hp();
    };
    boris.Spawn({0, 0.05f, 3}, 180);
    boris.Player.Model().SetHp(1000);
    anna.Aim({0, 1});
    RunSeconds(1);
    EXPECT_EQ(shoot(), 2 * gun.WeaponData().Damage);
    anna.Aim({0, -9});
    EXPECT_EQ(shoot(), gun.WeaponData().Damage);
    EXPECT_EQ(anna.Mirror(boris).Model().Hp(), boris.Player.Model().Hp());

    boris.Player.Model().SetHp(1);
    shoot();
    RunSeconds(0.5f);
    EXPECT_EQ(ObjectOf(anna.Mirror(boris)).RequireComponent<Animator>().CurrentState(), "Dead");
    EXPECT_THAT(Score(annaAtBoris), ElementsAre(1, 0, 0));
    EXPECT_THAT(Score(anna.Mirror(boris)), ElementsAre(0, 1, 0));
    EXPECT_THAT(TasksOf(anna), ElementsAre(Pair(EDailyTasksType::KillEnemiesInBattleRoyale, 1),
                                           Pair(EDailyTasksType::KillEnemiesWitchSniperRifleInBatlleRoyale, 1)));
}

TEST_F(MirrorTest, AKillAdvancesTheTasksOfItsModeWeaponAndHit)
{
    using enum EDailyTasksType;
    struct Row
    {
        EGameMode Mode;
        EHitType Hit;
        EWeaponType Weapon;
        std::map<EDailyTasksType, int> Tasks;
    };
    const Row rows[] = {
        {EGameMode::Survival,
         EHitType::Normal,
         EWeaponType::Pistol,
         {{KillEnemiesInBattleRoyale, 1}, {KillEnemiesWithPistolsInBatlleRoyale, 1}}},
        {EGameMode::Survival,
         EHitType::Normal,
         EWeaponType::Shotgun,
         {{KillEnemiesInBattleRoyale, 1}, {KillEnemiesWithShotgunInBatlleRoyale, 1}}},
        {EGameMode::Survival,
         EHitType::Headshot,
         EWeaponType::Rifle,
         {{MakeHeadshots, 1}, {KillEnemiesInBattleRoyale, 1}, {KillEnemiesWithRifleInBatlleRoyale, 1}}},
        {EGameMode::Survival,
         EHitType::Normal,
         EWeaponType::SubmashineGun,
         {{KillEnemiesInBattleRoyale, 1}, {KillEnemiesWithSubmashineGunInBatlleRoyale, 1}}},
        {EGameMode::Survival,
         EHitType::Normal,
         EWeaponType::MashineGun,
         {{KillEnemiesInBattleRoyale, 1}, {KillEnemiesWithMashineGunInBatlleRoyale, 1}}},
        {EGameMode::Survival,
         EHitType::Normal,
         EWeaponType::Default,
         {{KillEnemiesWithMelee, 1}, {KillEnemiesInBattleRoyale, 1}}},
        {EGameMode::Deathmatch,
         EHitType::Headshot,
         EWeaponType::Sniper,
         {{MakeHeadshots, 1}, {KillEnemiesInDeatmatch, 1}}},
        {EGameMode::Polygon, EHitType::Normal, EWeaponType::Default, {{KillEnemiesWithMelee, 1}}},
        {EGameMode::Polygon, EHitType::Normal, EWeaponType::Rifle, {}},
    };
    for (const Row& row : rows)
    {
        dynamic_cast<YardRound&>(anna.Get<IGameRoundController>()).Mode = row.Mode;
        TasksOf(anna).clear();
        boris.Spawn({0, 0.05f, 8}, 180);
        // Boris's own client deals the damage, and Anna's learns of the kill from his death call.
        boris.Player.Model().TakeDamage(100, row.Hit, EDamageType::Weapon, row.Weapon, 1, anna.Player.Id());
        RunSeconds(0.5f);
        EXPECT_EQ(TasksOf(anna), row.Tasks) << EnumName(row.Mode) << " " << EnumName(row.Weapon);
    }
    EXPECT_EQ(Score(anna.Player)[0], static_cast<int>(std::size(rows)));
}

TEST_F(MirrorTest, NobodyIsCreditedWithTheirOwnDeathAndAKillerWhoLeftCostsOnlyTheKill)
{
    Hurt(anna, 100, anna.Player.Id(), EDamageType::DeathArea);
    EXPECT_THAT(Score(anna.Player), ElementsAre(0, 1, 0));
    EXPECT_TRUE(TasksOf(anna).empty());

    anna.Spawn({});
    Hurt(anna, 10, anna.Player.Id(), EDamageType::DeathArea);
    Hurt(anna, 10, boris.Player.Id());
    Hurt(anna, 100, 77);
    EXPECT_THAT(Score(anna.Player), ElementsAre(0, 2, 0));
    EXPECT_THAT(Score(boris.Player), ElementsAre(0, 0, 1));
}

TEST_F(MirrorTest, BlinksAfterAProtectedSpawnAndStaysVisibleWhenThatIsBroken)
{
    anna.Spawn({1, 0, 1}, 0, true);
    ASSERT_TRUE(RunUntil([&] { return !IsDrawn(annaAtBoris); }, 1));
    EXPECT_TRUE(RunUntil([&] { return IsDrawn(annaAtBoris); }, 0.2f));
    ASSERT_TRUE(RunUntil([&] { return !IsDrawn(annaAtBoris); }, 0.2f));
    annaAtBoris.BreakInvulnerability();
    EXPECT_FALSE(RunUntil([&] { return !IsDrawn(annaAtBoris); }, 1));
}

TEST_F(MirrorTest, ALateComerSeesTheScoreAndTheGunsAtOnce)
{
    anna.Player.StatisticContainer().SetKills(3);
    anna.Arm("AK47");
    RunSeconds(0.5f);
    const Visitor carl = Join();
    IPlayer& annaAtCarl = carl.Mirror(anna);
    EXPECT_EQ(annaAtCarl.StatisticContainer().Kills(), 3);
    ASSERT_TRUE(annaAtCarl.WeaponsContainer().HasWeapon());
    EXPECT_EQ(annaAtCarl.WeaponsContainer().CurrentWeapon()->Name(), "AK47");
}

TEST_F(MirrorTest, AJumpOpensTheMirrorsParachuteAndAppearsEvenWhereThereIsNoneYet)
{
    struct Parachute final : IParachuteController
    {
        void InitializeAirdrop(float timeToOpenParachute) override { Delays.push_back(timeToOpenParachute); }
        std::vector<float> Delays;
    };
    int spawns = 0;
    annaAtBoris.OnSpawn += {this, [&] { ++spawns; }};
    const auto jump = [&] {
        Hurt(anna, 100, boris.Player.Id());
        anna.Get<IPlayerSpawnerBehavior>().SpawnPlayerAirdrop(anna.Player, {{0, 40, 0}});
        RunSeconds(0.5f);
    };

    jump();
    EXPECT_EQ(spawns, 1);

    Parachute parachute;
    annaAtBoris.AvatarsContainer().SetParachuteController(parachute);
    jump();
    EXPECT_EQ(spawns, 2);
    EXPECT_THAT(parachute.Delays, ElementsAre(1));
}

TEST_F(MirrorTest, TheKillCameraShowsTheKillerThenHandsTheCameraBack)
{
    const WeaponData& weapon = anna.Get<IWeaponDataProvider>().GetWeaponData("SVD");
    Hurt(anna, 100, boris.Player.Id());
    anna.Get<IKillCameraController>().OnDie(boris.Player.Id(), EDamageType::Weapon, &weapon, true,
                                            {this, [&] { anna.Spawn({5, 0, 5}); }});
    RunSeconds(2);
    EXPECT_THAT(anna.CameraObject().Position(), Near(Vector3(0, 2.25f, 3), 0.05f));
    EXPECT_THAT(KillText(), testing::HasSubstr("SVD"));

    ASSERT_TRUE(RunUntil([&] { return anna.Player.Model().IsLive(); }));
    RunSeconds(1.5f);
    EXPECT_THAT(anna.CameraObject().Position(), Near(Vector3(5, 1.75f, 5), 0.05f));
    EXPECT_TRUE(anna.Get<IScreenFadeController>().IsUnfaded());
}

TEST_F(MirrorTest, TheKillCameraStaysPutWithoutAKillerAndOutlivesTheRoundOnlyForARespawn)
{
    for (const bool willRespawn : {true, false})
    {
        bool isComplete = false;
        const Vector3 before = anna.CameraObject().Position();
        anna.Get<IKillCameraController>().OnDie(77, EDamageType::Weapon, nullptr, willRespawn,
                                                {this, [&] { isComplete = true; }});
        anna.Get<IGameRoundController>().GameOver();
        RunSeconds(7);
        EXPECT_EQ(isComplete, !willRespawn);
        EXPECT_THAT(anna.CameraObject().Position(), Near(before, 0.01f));
        EXPECT_EQ(KillText(), "YOU WERE KILLED");
    }
}

TEST_F(MirrorTest, TheKillCameraShowsTheBarrelOrTheZoneAndHandsTheCameraBackAlike)
{
    for (const auto& [cause, icon] : {std::pair(EDamageType::Barrel, "GameEventsInfoIcons/PlayerKillBarrel"),
                                      {EDamageType::DeathArea, "GameEventsInfoIcons/PlayerKillDeathArea"}})
    {
        bool isComplete = false;
        Hurt(anna, 100, anna.Player.Id(), cause);
        anna.Get<IKillCameraController>().OnDie(anna.Player.Id(), cause, nullptr, true,
                                                {this, [&] { isComplete = true; }});
        RunSeconds(1);
        const Texture* shown = anna.Client.GetEngine().FindObject("WeaponIcon")->RequireComponent<ui::Image>().Sprite();
        EXPECT_EQ(shown, anna.Client.GetEngine().GetResources().Load<Texture>(icon));
        ASSERT_TRUE(RunUntil([&] { return isComplete; }));
        EXPECT_EQ(anna.CameraObject().Parent(), ObjectOf(anna.Player).Find("CameraParent"));
        anna.Spawn({});
    }
}

TEST_F(MirrorTest, TheAimLockTakesACentredPlayerAndBreaksByInputOrDeath)
{
    ILockTargetController& lock =
        anna.Get<IPlayerViewsFactory>().CreateLockTargetController(anna.Player, ObjectOf(anna.Player));
    const auto search = [&] {
        ObjectOf(anna.Player)
            .RequireComponent<LockTargetView>()
            .FindTargetFromPlayers(anna.Get<ICharactersStorage>().GetPlayers());
    };
    const auto isLocked = [&] {
        const Quaternion before = ObjectOf(anna.Player).Rotation();
        anna.Avatar().InputAimAxis({0.01f, 0});
        return ObjectOf(anna.Player).Rotation() == before;
    };
    anna.Aim({0, 5});
    search();
    EXPECT_FALSE(isLocked());

    anna.Aim({0, -15});
    search();
    lock.SetInputAimAxis({19.9f, 0});
    EXPECT_TRUE(isLocked());
    lock.SetInputAimAxis({0, 0.2f});
    EXPECT_FALSE(isLocked());

    search();
    EXPECT_TRUE(isLocked());
    Hurt(boris, 100, anna.Player.Id());
    EXPECT_FALSE(isLocked());
}

} // namespace

} // namespace vexmoor
