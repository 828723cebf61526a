#include "characters/hitting/IAvatarHittingController.h"
#include "characters/spawning/IPlayerSpawnerBehavior.h"
#include "contracts/weapons/IArmor.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/InventoryItemData.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "support/game/BattleTest.h"
#include "weapons/ArmoryTest.h"
#include "world/backpackwindow/ITakeBackpackWindowController.h"
#include "world/dropitems/IDropItems.h"
#include "world/loot/ItemsCollector.h"
#include "world/loot/ItemsCollectorRules.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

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

/// A Survival player who has touched down 2 m before a backpack, with the take-backpack window open on it.
class CollectorPaceTest : public BattleTest
{
protected:
    CollectorPaceTest()
    {
        const Vector3 ground =
            anna.Get<ISpawnPointProviderDropItem>().GetAllSpawnPoints()[0].Position - Vector3(0, 1.15f, 0);
        anna.Get<IPlayerSpawnerBehavior>().SpawnPlayer(player, {ground, {}}, false);
        backpack = &anna.Get<IDropItemSpawner>().CreateAndSpawnDropItem(
            ground + Vector3(0, 1.15f, 2), "LIGHT_ARMOR&3&50#MEDIUM_AID_KIT&2&1#M249&0&1#9mm&1&30#5.56mm&1&60");
        if (!RunUntil([&] { return player.AvatarHittingController().DropItemsInAreaCount() == 1; }, 2))
            throw std::runtime_error("The backpack is out of reach.");
        window.Initialize(player.Inventory());
        window.Show();
        window.Draw(player.AvatarHittingController().DropItemsInArea());
        collector.Initialize(player);
        collector.CollectItemsInArea(player.AvatarHittingController().DropItemsInArea());
    }

    /// Frames of 1/32 s, which add up exactly, on the collector's own clock.
    void Wait(int frames)
    {
        for (int i = 0; i < frames; ++i)
            collector.CustomUpdate(1.0f / 32);
    }

    GameClient& anna = JoinBattle(EGameMode::Survival);
    IPlayer& player = PlayerOf(anna);
    ITakeBackpackWindowController& window = anna.Get<ITakeBackpackWindowController>();
    ItemsCollector collector{anna.Get<IWeaponDataProvider>(),  window,
                             anna.Get<IDropItemMediator>(),    anna.Get<IDropItemSpawner>(),
                             anna.Get<IDropItemSyncManager>(), anna.Get<IAnalyticsEvents>()};
    IDropItem* backpack = nullptr;
};

TEST_F(CollectorPaceTest, TheChosenItemsAreTakenOneEveryThirdOfASecondAfterAPause)
{
    // The pause ends in frame 10, and that frame already counts towards the first interval.
    Wait(18);
    EXPECT_EQ(backpack->Count(), 5);
    Wait(1);
    EXPECT_EQ(backpack->Value(), "MEDIUM_AID_KIT&2&1#M249&0&1#9mm&1&30#5.56mm&1&60") << "The armor first.";
    Wait(9);
    EXPECT_EQ(backpack->Count(), 4);
    Wait(11);
    EXPECT_EQ(backpack->Value(), "9mm&1&30#5.56mm&1&60");
    EXPECT_NE(player.Inventory().Weapons().GetWeaponByName("M249"), nullptr);

    // Closing the window stops what is left; the 9mm, for no weapon held, was never chosen.
    window.Close();
    Wait(30);
    EXPECT_EQ(backpack->Value(), "9mm&1&30#5.56mm&1&60");
}

} // namespace

} // namespace vexmoor
