#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/weapons/WeaponData.h"
#include "hub/pickup/WeaponPickup.h"
#include "support/game/HubTest.h"

#include <algorithm>

namespace vexmoor
{
namespace
{

class HubPickupTest : public HubTest
{
protected:
    static std::vector<std::string> LyingWeapons(const GameClient& client)
    {
        std::vector<std::string> names;
        for (const GameObject* model : client.GetEngine().FindObject("WeaponObjects")->Children())
            if (model->IsActiveSelf())
                names.push_back(model->Name());
        std::ranges::sort(names);
        return names;
    }

    static Vector3 NearestSpot(const GameClient& client)
    {
        return *std::ranges::min_element(
            WeaponSpots, {}, [&](Vector3 spot) { return HorizontalDistance(AvatarPosition(client), spot); });
    }
};

TEST_F(HubPickupTest, TheActionButtonSwapsTheHeldWeaponForTheOneOnTheTable)
{
    GameClient& anna = Arrive();
    IPlayer& player = PlayerOf(anna);
    ASSERT_EQ(LyingWeapons(anna).size(), WeaponSpots.size()) << "A weapon lies on every table.";
    EXPECT_EQ(player.Inventory().Weapons().ItemsCount(), 0);

    // With empty hands the weapon is only taken.
    const Vector3 first = NearestSpot(anna);
    PointAtWeaponOn(anna, first);
    ASSERT_NE(anna.Get<IWeaponSeeker>().CurrentWeaponObject(), nullptr);
    const std::string taken = anna.Get<IWeaponSeeker>().CurrentWeaponObject()->Name();
    anna.Touch().Tap("HUD/ActionButton");
    RunFrames(2);
    ASSERT_EQ(player.Inventory().Weapons().ItemsCount(), 1);
    const IWeapon& held = *player.Inventory().Weapons().GetContainsItems().front();
    EXPECT_EQ(held.Name(), taken);
    EXPECT_EQ(player.WeaponsContainer().CurrentWeapon(), &held) << "A weapon taken with bare fists is drawn at once.";
    const IAmmo* rounds = player.Inventory().Ammos().GetByName(held.WeaponData().BulletName);
    ASSERT_NE(rounds, nullptr);
    EXPECT_EQ(rounds->Quantity(), 999999);
    EXPECT_EQ(LyingWeapons(anna).size(), WeaponSpots.size() - 1);
    EXPECT_FALSE(anna.Touch().IsShown("HUD/FistAttackButton"));
    EXPECT_TRUE(anna.Touch().IsShown("HUD/ShotButton"));
    anna.SaveScreenshot("hub-weapon-taken");

    // Holding one, the other table's weapon takes its place in the hands and the held one lies down there.
    const auto next = std::ranges::find_if(WeaponSpots, [&](Vector3 spot) { return spot != first; });
    PointAtWeaponOn(anna, *next);
    ASSERT_NE(anna.Get<IWeaponSeeker>().CurrentWeaponObject(), nullptr);
    const std::string other = anna.Get<IWeaponSeeker>().CurrentWeaponObject()->Name();
    std::vector<std::string> expected = LyingWeapons(anna);
    expected.erase(std::ranges::find(expected, other));
    expected.push_back(taken);
    std::ranges::sort(expected);
    anna.Touch().Tap("HUD/ActionButton");
    RunFrames(2);
    ASSERT_EQ(player.Inventory().Weapons().ItemsCount(), 1);
    EXPECT_EQ(player.Inventory().Weapons().GetContainsItems().front()->Name(), other);
    EXPECT_EQ(player.Inventory().Ammos().ItemsCount(), 1) << "The old rounds went with the old weapon.";
    EXPECT_EQ(LyingWeapons(anna), expected);
}

} // namespace
} // namespace vexmoor
