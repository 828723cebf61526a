#include "contracts/weapons/IArmor.h"
#include "contracts/weapons/InventoryItemData.h"
#include "weapons/ArmoryTest.h"
#include "world/loot/ItemsCollectorRules.h"

#include <deque>

namespace vexmoor
{

namespace
{

/// What the collector chooses from backpacks for the armory's player.
class CollectorChoiceTest : public ArmoryTest
{
protected:
    void HoldArmor(int points)
    {
        player.Inventory().Armor().Push(
            &Items().CreateArmor(player, InventoryItemData("LIGHT_ARMOR", nullptr, EInventoryItemType::Armor, points)));
    }

    /// The chosen items' texts, in the order in which they would be taken.
    std::string Choose(std::initializer_list<const char*> texts)
    {
        std::vector<IInventoryItemData*> all;
        for (const char* text : texts)
            all.push_back(&items.emplace_back(*InventoryItemData::TryDeserialize(text)));
        std::string chosen;
        for (const IInventoryItemData* item :
             FindItemsToTake(all, player.Inventory(), container.Resolve<IWeaponDataProvider>()))
            chosen += item->Serialize() + " ";
        return chosen;
    }

    std::deque<InventoryItemData> items;
};

TEST_F(CollectorChoiceTest, ArmorIsChosenForAFreeSlotOrToReplaceAWeakerOne)
{
    HoldArmor(30);
    EXPECT_EQ(Choose({"LIGHT_ARMOR&3&20", "HEAVY_ARMOR&3&50", "MEDIUM_ARMOR&3&10"}),
              "HEAVY_ARMOR&3&50 LIGHT_ARMOR&3&20 ")
        << "The best as many as there are slots, while one is free.";

    HoldArmor(40);
    EXPECT_EQ(Choose({"LIGHT_ARMOR&3&20", "HEAVY_ARMOR&3&50", "MEDIUM_ARMOR&3&30"}), "HEAVY_ARMOR&3&50 ")
        << "With both slots full, only what beats the weakest held one.";
}

TEST_F(CollectorChoiceTest, WeaponsGoHeaviestFirstIntoTheirSlotsAndBringOnlyTheirAmmo)
{
    EXPECT_EQ(Choose({"Glock17&0&1", "AK47&0&1", "AK47&0&1", "M249&0&1", "MEDIUM_AID_KIT&2&1", "9mm&1&30",
                      "0.50BMG&1&10", "5.56mm&1&60"}),
              "MEDIUM_AID_KIT&2&1 M249&0&1 AK47&0&1 Glock17&0&1 9mm&1&30 5.56mm&1&60 ");

    // Holding the AK47 and four more, one pistol slot stays: a pistol is chosen and a rifle is not.
    for (const char* key : {"AK47", "M249", "SCARb", "SVD", "Magnum44"})
        Give(player, key);
    ASSERT_EQ(player.Inventory().Weapons().FreeLargeCount() + player.Inventory().Weapons().FreeEquipedCount(), 0);
    EXPECT_EQ(Choose({"AK47&0&1", "M4A1&0&1", "Glock17&0&1", "7.62mm&1&30", "5.56mm&1&60"}),
              "Glock17&0&1 7.62mm&1&30 5.56mm&1&60 ");
}

} // namespace

} // namespace vexmoor
