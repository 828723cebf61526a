/*
 * Checks the gift of a good weapon, or of ammunition for one, in the first backpack that a player
 * meets. The fixture puts the player into the test group and loads the built-in test list and the
 * weapon tables; StartTest then builds the code under test from them. The backpacks are simple
 * lists whose contents are compared as text.
 */
#include "contracts/weapons/InventoryItemData.h"
#include "contracts/world/IDropItem.h"
#include "engine/core/Arena.h"
#include "frame/access/IEngineResourceProvider.h"
#include "frame/profile/IPlayerPrefsSecure.h"
#include "services/ServicesTest.h"
#include "services/abtests/ABTestFirstDropItemGoodWeapon.h"
#include "weapons/tables/ItemDataProviders.h"
#include "weapons/tables/WeaponDataProvider.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using testing::ElementsAre;

/// Only what it holds, as "name×quantity".
struct Backpack final : IDropItem
{
    explicit Backpack(std::vector<IInventoryItemData*> items = {}) : Items(std::move(items)) {}

    std::vector<std::string> Contents() const
    {
        std::vector<std::string> contents;
        for (const IInventoryItemData* item : Items)
            contents.push_back(fmt::format("{}x{}", item->Name(), item->Quantity()));
        return contents;
    }

    std::span<IInventoryItemData* const> GetItems() const override { return Items; }
    // Keeps a pointer and owns nothing, so an item has to outlive the backpack's use. The tests
    // declare their own items before the backpacks.
    void AddInnerItem(IInventoryItemData& itemData) override { Items.push_back(&itemData); }

    Vector3 Position() const override { return {}; }
    void Dispose() override {}
    EDropItemType ItemType() const override { return EDropItemType::WeaponBackpackStart; }
    const std::string& Value() const override { return _value; }
    int Count() const override { return static_cast<int>(Items.size()); }
    void SetPosition(Vector3 /*position*/) override {}
    void SetIcon(const Texture* /*icon*/) override {}
    void Build(IDropItemMediator& /*mediator*/, IDropItemSyncManager& /*syncManager*/) override {}
    void Take(ICharacter& /*character*/, IInventoryItemData& /*itemData*/) override {}
    void RemoveInnerItem(IInventoryItemData& /*itemData*/) override {}
    void Destroy() override {}
    void DestroyWithoutSync() override {}

    std::vector<IInventoryItemData*> Items;

private:
    std::string _value;
};

class FirstDropItemTest : public ServicesTest
{
protected:
    FirstDropItemTest()
    {
        // The built-in list, since there is no file host; the player is in the gift's group.
        Start();
        // The stored groups have to be written before Load reads them.
        Get<IPlayerPrefsSecure>().SetString("ABTestsGroups", R"([{"Id":6,"GroupValue":1}])");
        Get<IABTestsGroupsStorage>().Load();
        Get<IABTestsInternalDataProvider>().LoadData("Jsons/ABTests");
        Get<IABTestsExternalDataProvider>().LoadData();
        // The built-in tests come into play once the external list has failed, so the failure is
        // awaited here. EXPECT_TRUE is used because a constructor can't be left with ASSERT_TRUE.
        EXPECT_TRUE(RunUntil([&] { return Get<IABTestsExternalDataProvider>().IsLoadFail(); }));
        weapons.LoadData("Jsons/Weapons");
        ammo.LoadData("Jsons/Ammo");
    }

    // Each call makes a new object that has not given its gift yet, so a test can begin again by
    // calling it twice. It takes the groups as they are now: change them before this call.
    ABTestFirstDropItemGoodWeapon& StartTest()
    {
        auto& test = arena.Make<ABTestFirstDropItemGoodWeapon>(
            Get<IABTestsInternalDataProvider>(), Get<IABTestsExternalDataProvider>(), Get<IABTestsGroupsStorage>(),
            weapons, ammo, arena, engine.GetRandom());
        test.Initialize();
        return test;
    }

    // Builds the text that Contents gives for the ammunition of a weapon. With 7 bullets to a
    // clip, 2 clips would read as the ammunition's name followed by "x14".
    std::string Ammo(std::string_view weapon, int clips)
    {
        const WeaponData& data = weapons.GetWeaponData(weapon);
        return fmt::format("{}x{}", ammo.GetAmmoData(data.BulletName).Name, clips * data.BulletCount);
    }

    Arena arena;
    // Declared before the two providers, which are built from it, as members are initialised in
    // the order of their declaration.
    EngineResourceProvider tables{resources};
    WeaponDataProvider weapons{tables, engine.GetRandom()};
    AmmoDataProvider ammo{tables, engine.GetRandom()};
};

TEST_F(FirstDropItemTest, AGoodWeaponInReachGetsTwoClipsInTheFirstBackpackOnce)
{
    auto& test = StartTest();
    InventoryItemData aidKit("MEDIUM_AID_KIT", nullptr, EInventoryItemType::AidKit, 1);
    InventoryItemData pistol("Glock", nullptr, EInventoryItemType::Weapon, 1);
    InventoryItemData benelli("BenelliM4", nullptr, EInventoryItemType::Weapon, 1);
    Backpack first({&aidKit});
    Backpack second({&pistol, &benelli});
    // The order counts: the gift goes into the first backpack, though the good weapon lies in the
    // second.
    const std::vector<IDropItem*> inReach{&first, &second};

    test.TryAddWeaponToFirstDropItem(inReach);
    // The repeat must change nothing, or the first backpack would hold the ammunition twice.
    test.TryAddWeaponToFirstDropItem(inReach);
    // With a BenelliM4 already in reach only ammunition is added, and the weapon stays where it
    // is. The Glock in the same backpack gets none.
    EXPECT_THAT(first.Contents(), ElementsAre("MEDIUM_AID_KITx1", Ammo("BenelliM4", 2)));
    EXPECT_EQ(second.Items.size(), 2u);
}

TEST_F(FirstDropItemTest, WithoutOneAGoodWeaponIsAddedWithThreeClips)
{
    // With no backpack in reach there is nothing to add to.
    StartTest().TryAddWeaponToFirstDropItem({});
    // A fresh object, so the call above with nothing in reach has no part in what follows.
    auto& test = StartTest();
    Backpack first;
    const std::vector<IDropItem*> inReach{&first};
    test.TryAddWeaponToFirstDropItem(inReach);
    ASSERT_EQ(first.Items.size(), 2u);
    // The weapon is picked at random from three, so the expected ammunition is worked out from the
    // one that was given.
    const std::string weapon = first.Items[0]->Name();
    EXPECT_THAT(weapon, testing::AnyOf("M249", "BenelliM4", "TommyGun"));
    EXPECT_THAT(first.Contents(), ElementsAre(weapon + "x1", Ammo(weapon, 3)));
}

TEST_F(FirstDropItemTest, ThePlayersOfTheOtherGroupGetNothing)
{
    // Replaces the group set in the fixture's constructor, and loads it again before StartTest
    // hands the groups over.
    Get<IPlayerPrefsSecure>().SetString("ABTestsGroups", R"([{"Id":6,"GroupValue":0}])");
    Get<IABTestsGroupsStorage>().Load();
    Backpack first;
    StartTest().TryAddWeaponToFirstDropItem(std::vector<IDropItem*>{&first});
    EXPECT_TRUE(first.Items.empty());
}

} // namespace
} // namespace vexmoor
