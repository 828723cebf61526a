#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/weapons/WeaponData.h"
#include "hub/pickup/WeaponPickup.h"
#include "support/EngineTest.h"
#include "support/game/HubTest.h"

#include <algorithm>

namespace vexmoor
{
namespace
{

class HubPickupTest : public HubTest
{
protected:
    // A model counts as lying while it is active, so a taken weapon drops out. Sorting makes two
    // lists comparable whatever the order of the children.
    static std::vector<std::string> LyingWeapons(const GameClient& client)
    {
        std::vector<std::string> names;
        for (const GameObject* model : client.GetEngine().FindObject("WeaponObjects")->Children())
            if (model->IsActiveSelf())
                names.push_back(model->Name());
        std::ranges::sort(names);
        return names;
    }

    // WeaponSpots must hold at least one spot, because the result is dereferenced. On a tie the
    // earlier spot wins.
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
    // Addresses are compared: the drawn weapon must be the very item in the inventory, not another
    // of the same name.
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
    // Read before the tap. If A and B lie there, T is held and B is aimed at, then B leaves and T
    // joins, giving A and T.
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

/// Only the camera type matters to the seeker.
class StandInCameras final : public ICameraControllerSwitcher
{
public:
    ECameraControllerType CurrentType() const override { return _type; }
    int CamerasCount() const override { return 0; }
    void Add(ECameraControllerType /*type*/, ICameraController& /*controller*/) override {}
    // The type is stored before the event goes out, so a listener that asks CurrentType already
    // gets the new one.
    void SetCameraController(ECameraControllerType type) override { OnChangeCamera(_type = type); }
    ICameraController* Get(ECameraControllerType /*type*/) const override { return nullptr; }
    void Dispose() override {}

private:
    ECameraControllerType _type = ECameraControllerType::FirstPerson;
};

class WeaponSeekerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        Instantiate(R"({"Camera": {}})");
        BinderExtension::Bind(seeker, engine.CreateObject("Seeker").AddComponent<WeaponSeekerView>());
        seeker.Initialize();
    }

    /// Whether a weapon whose near face is that far ahead of the camera lies under the crosshair.
    bool Finds(float distance)
    {
        // The box is 0.2 deep, so its centre sits 0.1 behind the near face: for 2.5 the centre is
        // at 2.6.
        GameObject& weapon = Instantiate(
            fmt::format(R"({{"BoxCollider": {{}}, "position": [0, 0, {}], "scale": [3, 3, 0.2]}})", distance + 0.1f));
        weapon.SetTag("Weapon");
        RunFrames(2);
        const bool found = seeker.CurrentWeaponObject() == &weapon;
        // A box left at 2.5 would stand in front of the next one at 3.5 and spoil that result.
        weapon.Destroy();
        RunFrames(2);
        return found;
    }

    StandInCameras cameras;
    // Declared after cameras, which its constructor takes, because members are built in order of
    // declaration.
    WeaponSeeker seeker{cameras};
};

TEST_F(WeaponSeekerTest, TheReachFollowsThePlayersCameraAndOtherCamerasKeepTheLastOne)
{
    EXPECT_TRUE(Finds(2.5f));
    EXPECT_FALSE(Finds(3.5f)) << "in first person";

    cameras.SetCameraController(ECameraControllerType::ThirdPerson);
    EXPECT_TRUE(Finds(7.5f));
    EXPECT_FALSE(Finds(8.5f)) << "in third person";

    cameras.SetCameraController(ECameraControllerType::Dialogues);
    // 7.5 lies beyond the first-person reach, so a hit shows that the dialogue did not fall back
    // to it.
    EXPECT_TRUE(Finds(7.5f)) << "a dialogue keeps the third-person reach";

    cameras.SetCameraController(ECameraControllerType::FirstPerson);
    EXPECT_FALSE(Finds(3.5f));
}

} // namespace
} // namespace vexmoor
