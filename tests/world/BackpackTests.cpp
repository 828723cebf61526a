/*
 * Exercises backpacks on one Survival client: what start backpacks hold, how contents change and
 * how a backpack is found by its place. Tests lay backpacks through the spawner, make item records
 * from texts and look the results up through the mediator. Contents are compared by Value, the
 * item texts joined by "#", while adding, removing and taking go by the record object itself.
 */
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "contracts/weapons/InventoryItemData.h"
#include "contracts/weapons/WeaponData.h"
#include "support/game/BattleTest.h"
#include "world/dropitems/IDropItems.h"

namespace vexmoor
{

namespace
{

using Kind = EInventoryItemType;

/// One Survival client and its backpacks.
class BackpackTest : public BattleTest
{
protected:
    IDropItem& Lay(Vector3 position, std::string_view value)
    {
        return anna.Get<IDropItemSpawner>().CreateAndSpawnDropItem(position, value);
    }
    // Gives a new record at each call, so two calls with one text yield equal but distinct items.
    IInventoryItemData& Item(std::string_view text) { return anna.Get<IDropItemFactory>().CreateItemData(text); }

    GameClient& anna = JoinBattle(EGameMode::Survival);
    IDropItemMediator& backpacks = anna.Get<IDropItemMediator>();
};

TEST_F(BackpackTest, AStartBackpackHoldsAWeaponWithItsAmmoThenPerhapsAnAidKitAndArmor)
{
    // The optional items differ from one backpack to the next; sixty give both kinds many chances
    // to turn up.
    anna.Get<IDropItemSpawner>().CreateAndSpawnDropItems(60);
    ASSERT_EQ(backpacks.GetCountByType(EDropItemType::WeaponBackpackStart), 60);
    int aidKits = 0;
    int armors = 0;
    for (const IDropItem* backpack : backpacks.GetDropItems())
    {
        const auto items = backpack->GetItems();
        // These stop the test on failure, because items[0] and items[1] are read below without
        // another check.
        ASSERT_GE(items.size(), 2u) << backpack->Value();
        ASSERT_LE(items.size(), 4u) << backpack->Value();
        ASSERT_EQ(items[0]->ItemType(), Kind::Weapon);
        EXPECT_EQ(items[1]->ItemType(), Kind::Ammo);
        EXPECT_EQ(items[1]->Name(), anna.Get<IWeaponDataProvider>().GetWeaponData(items[0]->Name()).BulletName);
        // Walks the optional tail in its fixed order. With a weapon, ammo and armor, the kit is
        // passed over and next goes from 2 to 3, the size. Armor before a kit would leave next at
        // 3 of 4 and fail.
        size_t next = 2;
        if (next < items.size() && items[next]->ItemType() == Kind::AidKit)
            ++next, ++aidKits;
        if (next < items.size() && items[next]->ItemType() == Kind::Armor)
            ++next, ++armors;
        EXPECT_EQ(next, items.size()) << backpack->Value();
    }
    EXPECT_GT(aidKits, 0);
    EXPECT_GT(armors, 0);
}

TEST_F(BackpackTest, ContentsChangeByIdentityAndATakeMovesOnlyWhatFits)
{
    IDropItem& backpack = Lay({4, 1.15f, 4}, "M249&0&1");
    int changes = 0;
    backpack.OnItemChange += {this, [&](IDropItem&) { ++changes; }};

    IInventoryItemData& kit = Item("MEDIUM_AID_KIT&2&1");
    backpack.AddInnerItem(kit);
    // The same object again is ignored, while the equal record after it is added: three calls, two
    // changes.
    backpack.AddInnerItem(kit);
    backpack.AddInnerItem(Item("MEDIUM_AID_KIT&2&1"));
    EXPECT_EQ(backpack.Value(), "M249&0&1#MEDIUM_AID_KIT&2&1#MEDIUM_AID_KIT&2&1");
    EXPECT_EQ(changes, 2);
    backpack.RemoveInnerItem(Item("MEDIUM_AID_KIT&2&1"));
    EXPECT_EQ(changes, 2) << "An equal record that it does not hold is not removed.";

    // The player takes the machine gun; a second one of that name is refused and stays.
    IPlayer& player = PlayerOf(anna);
    IInventoryItemData& gun = *backpack.GetItems().front();
    backpack.Take(player, gun);
    EXPECT_NE(player.Inventory().Weapons().GetWeaponByName("M249"), nullptr);
    IInventoryItemData& second = Item("M249&0&1");
    backpack.AddInnerItem(second);
    backpack.Take(player, second);
    EXPECT_EQ(backpack.Value(), "MEDIUM_AID_KIT&2&1#MEDIUM_AID_KIT&2&1#M249&0&1");
    backpack.Take(player, Item("MEDIUM_AID_KIT&2&1"));
    EXPECT_EQ(backpack.Count(), 3) << "Only what the backpack holds is taken.";

    // Iterates over a copy, since each removal changes the list that GetItems looks into.
    for (IInventoryItemData* item : std::vector(backpack.GetItems().begin(), backpack.GetItems().end()))
        backpack.RemoveInnerItem(*item);
    EXPECT_EQ(backpack.Value(), "");
    EXPECT_EQ(backpacks.GetDropItemByPosition({4, 1.15f, 4}), &backpack) << "An empty backpack stays until destroyed.";
}

TEST_F(BackpackTest, PlacesCloserThanAHundredthOfAMillimetreAreOneBackpack)
{
    IDropItem& first = Lay({10, 1.15f, 10}, "M249&0&1");
    IDropItem& near = Lay({10, 1.15f, 10.000009f}, "SVD&0&1");
    // This place is within 0.00001 m of both, and the one laid first wins. The next is 0.000012
    // from the first but 0.000003 from the second, and the last is too far from either.
    EXPECT_EQ(backpacks.GetDropItemByPosition({10, 1.15f, 10.000005f}), &first);
    EXPECT_EQ(backpacks.GetDropItemByPosition({10, 1.15f, 10.000012f}), &near);
    EXPECT_EQ(backpacks.GetDropItemByPosition({10, 1.15f, 10.00003f}), nullptr);

    first.Destroy();
    EXPECT_EQ(backpacks.GetDropItemByPosition({10, 1.15f, 10}), &near);
    EXPECT_EQ(backpacks.Count(), 1);
}

} // namespace

} // namespace vexmoor
