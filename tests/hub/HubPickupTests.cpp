#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/weapons/WeaponData.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "hub/HubTest.h"
#include "hub/pickup/WeaponPickup.h"

#include <algorithm>

namespace vexmoor
{
namespace
{

class HubPickupTest : public HubTest
{
protected:
    // The weapon spots on the camp's tables.
    static constexpr std::array Spots{Vector3{-7, 0.95f, 7}, Vector3{7, 0.95f, 7}, Vector3{-8, 0.95f, -7},
                                      Vector3{8, 0.95f, -7}};

    /// Walks up to the table and swipes the crosshair onto the weapon that lies there.
    void PointAtWeaponOn(GameClient& client, Vector3 spot)
    {
        ASSERT_TRUE(WalkTowards(client, spot, [&] { return HorizontalDistance(AvatarPosition(client), spot) < 2.6f; }));
        const Camera& camera = *Camera::Main(client.GetEngine());
        // The third-person crosshair lies left of the middle, beside the avatar.
        const Vector2 crosshair = Vector2(0.455f, 0.5f) * client.GetEngine().ScreenSize();
        for (int swipe = 0; swipe < 20 && !client.Touch().IsShown("HUD/ActionButton"); ++swipe)
        {
            const Vector3 onScreen = camera.WorldToScreenPoint(spot + Vector3(0, 0.05f, 0));
            const Vector2 off = Vector2(onScreen.x, onScreen.y) - crosshair;
            client.Touch().Drag(InAimZone, InAimZone + off * 0.5f, 3);
        }
        if (!client.Touch().IsShown("HUD/ActionButton"))
            client.SaveScreenshot("pickup-search");
        ASSERT_TRUE(client.Touch().IsShown("HUD/ActionButton"));
        ASSERT_NE(client.Get<IWeaponSeeker>().CurrentWeaponObject(), nullptr);
    }

    static float HorizontalDistance(Vector3 a, Vector3 b) { return Distance(Vector2(a.x, a.z), Vector2(b.x, b.z)); }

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
            Spots, {}, [&](Vector3 spot) { return HorizontalDistance(AvatarPosition(client), spot); });
    }
};

TEST_F(HubPickupTest, TheActionButtonSwapsTheHeldWeaponForTheOneOnTheTable)
{
    GameClient& anna = Arrive();
    IPlayer& player = PlayerOf(anna);
    ASSERT_EQ(LyingWeapons(anna).size(), Spots.size()) << "A weapon lies on every table.";
    EXPECT_EQ(player.Inventory().Weapons().ItemsCount(), 0);

    // With empty hands the weapon is only taken.
    const Vector3 first = NearestSpot(anna);
    PointAtWeaponOn(anna, first);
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
    EXPECT_EQ(LyingWeapons(anna).size(), Spots.size() - 1);
    EXPECT_FALSE(anna.Touch().IsShown("HUD/FistAttackButton"));
    EXPECT_TRUE(anna.Touch().IsShown("HUD/ShotButton"));
    anna.SaveScreenshot("hub-weapon-taken");

    // Holding one, the other table's weapon takes its place in the hands and the held one lies down there.
    const auto next = std::ranges::find_if(Spots, [&](Vector3 spot) { return spot != first; });
    PointAtWeaponOn(anna, *next);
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
