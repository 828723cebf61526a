#include "bots/entity/IBot.h"
#include "bots/registry/IBotManager.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/weapons/IWeaponMagazine.h"
#include "contracts/weapons/WeaponData.h"
#include "engine/core/Enum.h"
#include "engine/scene/GameObject.h"
#include "support/game/BattleTest.h"
#include "world/barrels/IBarrels.h"
#include "world/spawnpoints/ISpawnPointProviderPolygon.h"

namespace vexmoor
{

namespace
{

class PolygonTest : public BattleTest
{
protected:
    static void MoveTo(IPlayer& player, Vector3 position) { player.Model().SetPosition(position, true); }

    /// Marks the backpack's first row, as a finger does before it takes.
    static void TapFirstRow(GameClient& client)
    {
        for (GameObject* row : client.Touch().Find("Rows").Children())
            if (client.Touch().IsShown(*row))
                return client.Touch().Tap(*row);
        throw std::runtime_error("The backpack shows no row.");
    }
};

TEST_F(PolygonTest, TheRangeOpensWithItsBotsAndBarrels)
{
    GameClient& anna = AddPlayer(EGameMode::Polygon);
    auto& points = anna.Get<ISpawnPointProviderPolygon>();
    size_t wayBots = 0;
    for (const WayPointsGroup& group : points.GetAllWayPointsGroups())
        wayBots += group.size();
    EXPECT_EQ(anna.Get<IBotMediator>().BotCounts(), static_cast<int>(points.GetAllStandPoints().size() + 1 + wayBots));
    EXPECT_EQ(anna.Get<IBarrelsStorage>().Count(), 60);
    RunSeconds(3);
    anna.SaveScreenshot("polygon-range");
}

TEST_F(PolygonTest, EveryWeaponTypeCanBeTakenAndItsAmmoDoesNotRunOut)
{
    GameClient& anna = AddPlayer(EGameMode::Polygon);
    IPlayer& player = PlayerOf(anna);
    const auto points = anna.Get<ISpawnPointProviderPolygon>().GetAllDropItemsPoints();
    const auto& types = EnumMembers<EWeaponType>;
    for (size_t i = 0; i < types.size(); ++i)
    {
        const EWeaponType type = types[i].Value;
        MoveTo(player, points[i].Position);
        RunSeconds(0.5f);
        const bool hasLoot = type != EWeaponType::None && type != EWeaponType::Default && type != EWeaponType::Melee;
        ASSERT_EQ(anna.Touch().IsShown("ActionButton"), hasLoot) << types[i].Name;
        if (!hasLoot)
            continue;
        anna.Touch().Tap("ActionButton");
        RunSeconds(0.5f);
        anna.SaveScreenshot(fmt::format("polygon-loot-{}", types[i].Name));
        TapFirstRow(anna);
        anna.Touch().Tap("Take");
        RunSeconds(0.5f);
        EXPECT_TRUE(player.Inventory().Weapons().GetWeaponByType(type)) << types[i].Name;
    }

    // Two magazines and more through the last gun taken, and its stock is as good as whole.
    IWeapon& gun = *player.WeaponsContainer().CurrentWeapon();
    ASSERT_EQ(gun.WeaponData().WeaponType, EWeaponType::MashineGun);
    IWeaponMagazine& magazine = *gun.WeaponMagazine();
    const int before = magazine.TotalBulletCount();
    const int finger = anna.Touch().Down("ShotButton");
    RunSeconds(40);
    anna.Touch().Up(finger);
    const int fired = before - magazine.TotalBulletCount();
    EXPECT_GT(fired, 2 * magazine.BulletCountInMagazine());
    EXPECT_GT(magazine.TotalBulletCount(), 900000);
    anna.Touch().Tap("ReloadButton");
    RunSeconds(10);
    EXPECT_EQ(magazine.BulletCount(), magazine.BulletCountInMagazine());
}

} // namespace

} // namespace vexmoor
