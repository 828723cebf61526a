#include "contracts/weapons/IAidKit.h"
#include "contracts/weapons/IArmor.h"
#include "engine/ui/Image.h"
#include "frame/access/IEngineEventMediator.h"
#include "weapons/ArmoryTest.h"
#include "weapons/aidkits/AidKitsController.h"
#include "weapons/aidkits/AidKitsView.h"
#include "weapons/armor/ArmorController.h"

namespace vexmoor
{

namespace
{

// Must differ from the test player's id, or the hits would count as the player's own.
constexpr int Stranger = 7;

class ProtectionTest : public ArmoryTest
{
protected:
    // The fields below are already built when this body runs. The view is bound before the
    // controller is initialized with the player.
    ProtectionTest()
    {
        armor.Initialize(player);
        BinderExtension::Bind(aid, button.RequireComponent<AidKitsView>());
        aid.Initialize(player);
        container.Resolve<IEngineEventMediator>().Register(aid);
    }

    void Hurt(int damage, EDamageType type, int attacker)
    {
        model.TakeDamage(damage, EHitType::Normal, type, EWeaponType::None, 0, attacker);
    }

    // Goes through a record so that the points can be chosen, instead of taken from the armor
    // table.
    IArmor& GiveArmor(int points)
    {
        IArmor& item =
            Items().CreateArmor(player, InventoryItemData("LIGHT_ARMOR", nullptr, EInventoryItemType::Armor, points));
        player.Inventory().Armor().Push(&item);
        return item;
    }

    /// Half of a kit's three seconds pass.
    void StartHealingFrom(int hp)
    {
        model.SetHp(hp);
        kits.Push(&Items().CreateAidKit(player, "MEDIUM_AID_KIT"));
        aid.TryToUseAidKit();
        RunSeconds(1.5f);
        EXPECT_TRUE(input.IsLocked);
        EXPECT_NEAR(Fill(), 0.5f, 0.05f);
    }

    float Fill() const { return button.RequireComponent<ui::Image>().FillAmount(); }

    ICharacterModel& model = player.Model();
    IInventoryGroupAdvanced<IAidKit>& kits = player.Inventory().AidKits();
    ArmorController& armor = container.Create<ArmorController>();
    AidKitsController& aid = container.Create<AidKitsController>();
    // The view fills the image of its own object, which is the one that Fill reads.
    GameObject& button = Instantiate(R"({"Rect": {}, "Image": {}, "AidKitsView": {"fillImage": "."}})");
};

TEST_F(ProtectionTest, TheStrongestArmorIsWornUntilItIsUsedUp)
{
    IArmor& weak = GiveArmor(30);
    IArmor& strong = GiveArmor(50);
    EXPECT_EQ(model.Armor(), 50);
    // The zone's point goes past the armor to health, 100 to 99, and only the 49 from the stranger
    // wear the armor down, from 50 to 1.
    Hurt(1, EDamageType::DeathArea, player.Id());
    Hurt(49, EDamageType::Weapon, Stranger);
    EXPECT_EQ(strong.Quantity(), 1);
    EXPECT_TRUE(hud.Shown[EHudControllerElement::PlayerArmor]);

    // The one point that is left takes the whole 90: nothing spills over to health, which stays at
    // 99.
    Hurt(90, EDamageType::Weapon, Stranger);
    EXPECT_EQ(model.Hp(), 99);
    EXPECT_EQ(model.Armor(), 0) << "the spare is not put on by itself";
    EXPECT_FALSE(hud.Shown[EHudControllerElement::PlayerArmor]);

    armor.FindAndSelectBestArmor();
    EXPECT_EQ(model.Armor(), 30);
    GiveArmor(30);
    EXPECT_EQ(player.Inventory().Armor().GetItem(0), &weak);
}

TEST_F(ProtectionTest, AKitHealsUpToItsLimitInSpiteOfTheZone)
{
    StartHealingFrom(71);
    // Pressing again during a use neither restarts nor ends it: 1.5 + 1.6 seconds still pass the
    // three that a kit needs. Health goes from 71 to 70 by the zone, then up to the limit of 100,
    // so 30 points count for the task and not the kit's full 50.
    aid.TryToUseAidKit();
    Hurt(1, EDamageType::DeathArea, player.Id());
    RunSeconds(1.6f);
    EXPECT_EQ(model.Hp(), 100);
    EXPECT_EQ(tasks.Progress[EDailyTasksType::RecoverHpWithAidKitsInBatlleRoyale], 30);
    EXPECT_EQ(kits.ItemsCount(), 0);
    EXPECT_FALSE(input.IsLocked);
    EXPECT_FALSE(hud.Shown[EHudControllerElement::AidKitButton]);

    Hurt(10, EDamageType::Weapon, Stranger);
    EXPECT_EQ(model.Hp(), 90) << "a finished use has nothing left to cancel";
    kits.Push(&Items().CreateAidKit(player, "MEDIUM_AID_KIT"));
    EXPECT_TRUE(hud.Shown[EHudControllerElement::AidKitButton]);
}

TEST_F(ProtectionTest, AStrangersHitEndsTheUseAndKeepsTheKit)
{
    StartHealingFrom(40);
    Hurt(10, EDamageType::Weapon, Stranger);
    EXPECT_FALSE(input.IsLocked);
    EXPECT_EQ(Fill(), 0);
    aid.TryToUseAidKit();
    // The new use starts from zero. After 2.8 seconds nothing is healed yet, and 0.4 later the kit
    // has given its 50, from 30 to 80.
    RunSeconds(2.8f);
    EXPECT_EQ(model.Hp(), 30);
    RunSeconds(0.4f);
    EXPECT_EQ(model.Hp(), 80);
}

TEST_F(ProtectionTest, DyingByOwnDamageEndsTheUseWithoutHealing)
{
    StartHealingFrom(1);
    Hurt(1, EDamageType::DeathArea, player.Id());
    RunSeconds(3);
    EXPECT_EQ(model.Hp(), 0);
    EXPECT_TRUE(input.IsLocked) << "the dead stay locked";
}

TEST_F(ProtectionTest, ThrowingOutTheKitInUseLeavesNoHandlerBehind)
{
    StartHealingFrom(40);
    kits.RemoveAll();
    // This hit would release the input lock if the use were still listening. The lock stays on,
    // and health stays at 40 - 10 = 30 with no healing after it.
    Hurt(10, EDamageType::Weapon, Stranger);
    RunSeconds(3);
    EXPECT_EQ(model.Hp(), 30);
    EXPECT_TRUE(input.IsLocked) << "the window that it was thrown from holds the lock";
}

} // namespace

} // namespace vexmoor
