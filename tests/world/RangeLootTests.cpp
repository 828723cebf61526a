/*
 * Checks how weapons laid out on a practice range get into the player's hands through the backpack
 * window, and how thrown-out weapons and a dead player's belongings become backpacks. The fixture
 * binds the concrete window, inventory, armor and drop-item controllers, and puts small test
 * doubles in place of the window state machine, the sync manager and the weapon selector. The loot
 * is set up last, once the container is filled and the views are joined. Tests then place the
 * player, let frames run, and compare the window's rows, the inventory and the text kept in the
 * backpacks.
 */
#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/battle/IObjectParentStorage.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "contracts/weapons/IWeaponSelector.h"
#include "contracts/weapons/WeaponData.h"
#include "engine/scene/ObjectPools.h"
#include "hud/HudTest.h"
#include "services/translator/LocalizationTranslateController.h"
#include "weapons/armor/ArmorController.h"
#include "weapons/inventorywindow/InventoryWindowController.h"
#include "world/backpackwindow/TakeBackpackItemView.h"
#include "world/backpackwindow/TakeBackpackWindowController.h"
#include "world/backpackwindow/TakeBackpackWindowView.h"
#include "world/dropitems/DropItemFactory.h"
#include "world/dropitems/DropItemMediator.h"
#include "world/dropitems/DropItemSpawner.h"
#include "world/loot/InventoryOperationsPolygon.h"
#include "world/spawnpoints/SpawnPointProviderPolygonController.h"
#include "world/spawnpoints/SpawnPointProviderPolygonView.h"
#include "world/spawnpoints/SpawnPointProviders.h"

namespace vexmoor
{

namespace
{

using testing::ElementsAre;

/// Shows and closes the take-backpack window as the battle's window state machine does.
struct BackpackOnlyWindows final : IWindowFSM<EGameWindowType>
{
    explicit BackpackOnlyWindows(Container& container) : Windows(container) {}

    EGameWindowType CurrentState() const override { return Current; }
    void Initialize(EGameWindowType start) override { Current = start; }
    void Advance(EGameWindowType target) override
    {
        // Resolved on each call and not in the constructor, because this object is made before the
        // fixture's body binds the window controller.
        auto& window = Windows.Resolve<ITakeBackpackWindowController>();
        // Closing comes first whatever the target, so advancing to the backpack window while it is
        // already open shows it afresh, and any other target simply leaves it shut.
        window.Close();
        if (target == EGameWindowType::TakeBackpackWindow)
            window.Show();
        Current = target;
    }
    void Dispose() override {}

    Container& Windows;
    EGameWindowType Current = EGameWindowType::NothingWindow;
};

/// On the range nobody else hears of the backpacks.
struct Unheard final : IDropItemSyncManager
{
    void Initialize() override {}
    // Counted so that the tests can assert that neither the range's own backpacks nor those made
    // by throwing out or dying are announced.
    void SendCreateItem(const IDropItem&) override { ++Created; }
    void SendTakeItem(const IDropItem&) override {}
    void Dispose() override {}

    int Created = 0;
};

// Notes the names passed for selection, in order, and changes nothing in the player's hands
// itself.
struct RecordedSelector final : IWeaponSelector
{
    void Initialize(IPlayer&, EWeaponTypeView) override {}
    void SelectWeapon(int) override {}
    void SelectWeapon(std::string_view weaponName) override { Selected.emplace_back(weaponName); }
    void UpdateView() override {}
    void Dispose() override {}

    std::vector<std::string> Selected;
};

/// The armory's player on a range of nine loot points in a row along +x, 10 m apart, with the backpack window.
class RangeLootTest : public HudTest
{
protected:
    RangeLootTest()
    {
        engine.Pools().Declare(std::vector<std::string>{"Ui/Battle/TakeBackpackItem", "World/BackpackDropItemGold",
                                                        "World/BackpackDropItemSilver"});
        Instantiate(R"({"children": ["Ui/Battle/TakeBackpackWindow"]})");
        // A point's x is ten times its index, so index 3 lies at x = 30. The tests read the index
        // of a weapon type off the position of its backpack.
        Instantiate(R"({"name": "Range", "children": [
            {"name": "PlayerPoint"}, {"name": "AreaPoints"}, {"name": "StandPoints"},
            {"name": "LootPoints", "children": [{"name": "Point", "copies": [[0, 1.15, 10], [10, 1.15, 10],
              [20, 1.15, 10], [30, 1.15, 10], [40, 1.15, 10], [50, 1.15, 10], [60, 1.15, 10], [70, 1.15, 10], [80, 1.15, 10]]}]},
            {"name": "PointsView", "SpawnPointProviderPolygonView": {"spawnPointForPlayer": "PlayerPoint",
              "spawnPointsDropItemsParent": "LootPoints", "spawnPointsAreaParent": "AreaPoints",
              "spawnPointsStandParent": "StandPoints", "spawnPointsGroupsForWay": []}}]})");

        // The doubles are bound as instances, so the controllers bound below them get these very
        // members, whose records the tests read afterwards.
        container.BindInstance<ITranslator>(translator);
        container.BindInstance<IWindowFSM<EGameWindowType>>(windows);
        container.BindInstance<IDropItemSyncManager>(sync);
        container.BindInstance<IWeaponSelector>(selector);
        container.Bind<ITakeBackpackWindowController, TakeBackpackWindowController>();
        container.Bind<IInventoryWindow, InventoryWindowController>();
        container.Bind<IArmorController, ArmorController>();
        container.Bind<IDropItemFactory, DropItemFactory>();
        container.Bind<IDropItemMediator, DropItemMediator>();
        container.Bind<IDropItemSpawner, DropItemSpawner>();
        container.Bind<ISpawnPointProviderDropItem, SpawnPointProviderDropItemController>();
        container.Bind<ISpawnPointProviderPolygon, SpawnPointProviderPolygonController>();
        Join<TakeBackpackWindowView>(container.Resolve<ITakeBackpackWindowController>());
        Join<SpawnPointProviderPolygonView>(container.Resolve<ISpawnPointProviderPolygon>()).Initialize();
        container.Resolve<IObjectParentStorage>().CreateParentObject(DropItemsParentName);
        container.Resolve<IArmorController>().Initialize(player);

        // Initialized at the end of the setup, after the parent for drop items exists and the
        // armor controller knows the player.
        loot.emplace(container).Initialize(player);
        RunFrames(2);
    }

    IDropItemMediator& Backpacks() { return container.Resolve<IDropItemMediator>(); }
    ITakeBackpackWindowController& Window() { return container.Resolve<ITakeBackpackWindowController>(); }

    // The player is set down at the spot and does not cross the ground between, so no backpack on
    // the way is touched. The frames that follow let the game notice what is now in reach before a
    // test looks at the window.
    void WalkTo(Vector3 position)
    {
        player.AvatarTransformPoints().Object().SetPosition(position);
        RunFrames(3);
    }
    // Reads the names from the row views as shown, top child first, so it checks what the window
    // displays and not what the backpack stores.
    std::vector<std::string> RowNames() const
    {
        std::vector<std::string> names;
        for (GameObject* child : fingers.Find("Rows").Children())
            names.push_back(child->RequireComponent<TakeBackpackItemView>().Name());
        return names;
    }
    std::vector<std::string> HeldWeapons() const
    {
        std::vector<std::string> names;
        for (const IWeapon* weapon : player.Inventory().Weapons().GetContainsItems())
            names.push_back(weapon->Name());
        return names;
    }
    // Needs an open window with at least one row, since the front child is used unchecked. The tap
    // on the row picks the weapon and the tap on the button takes it.
    void TakeFirstRow()
    {
        fingers.Tap(*fingers.Find("Rows").Children().front());
        fingers.Tap("Take");
    }

    LocalizationTranslateController translator{engine, {}, {}};
    BackpackOnlyWindows windows{container};
    Unheard sync;
    RecordedSelector selector;
    // Optional so that its construction can wait for the constructor's body. Being declared last,
    // it is also destroyed first, while the doubles above still exist.
    std::optional<InventoryOperationsPolygon> loot;
};

TEST_F(RangeLootTest, AmmoIsEndlessAndEachWeaponTypeLiesAtThePointOfItsIndex)
{
    // One entry for every kind of ammo in the data, each with the same huge quantity.
    const auto ammo = player.Inventory().Ammos().GetContainsItems();
    EXPECT_EQ(ammo.size(), container.Resolve<IAmmoDataProvider>().GetAllAmmoData().size());
    for (const IAmmo* each : ammo)
        EXPECT_EQ(each->Quantity(), 999999) << each->Data().Name();

    // Each string is the x of a backpack followed by its value, in which '#' separates the
    // weapons: the one at x = 60 holds three. The first entry is at 30, so the points with indexes
    // 0 to 2 stay empty.
    std::vector<std::string> laid;
    for (const IDropItem* backpack : Backpacks().GetDropItems())
        laid.push_back(fmt::format("{} {}", backpack->Position().x, backpack->Value()));
    EXPECT_THAT(laid,
                ElementsAre("30 Glock17&0&1#Magnum44&0&1", "40 Remington870&0&1#BenelliM4&0&1", "50 SVD&0&1#M82A1&0&1",
                            "60 M4A1&0&1#AK47&0&1#SCARb&0&1", "70 MP5&0&1#TommyGun&0&1", "80 M249&0&1#MGLMK1S&0&1"));
    EXPECT_EQ(Backpacks().GetCountByType(EDropItemType::WeaponBackpackPlayer), 6);
    EXPECT_EQ(sync.Created, 0);
}

// The first four stops fill free slots with Glock17, Remington870, SVD and M4A1. At x = 70 MP5
// takes the place of Glock17, and at x = 80 M249 takes the place of MP5.
TEST_F(RangeLootTest, EveryWeaponTypeIsTakenByTouchAndAFullHandSwapsTheWeaponInIt)
{
    for (float x = 30; x <= 80; x += 10)
    {
        WalkTo({x, 0, 10});
        ASSERT_TRUE(Window().IsOpen()) << x;
        // Copied, because the list returned by RowNames ends with this statement, and read before
        // the tap, because taking the weapon changes the rows.
        const std::string name = RowNames().front();
        TakeFirstRow();
        EXPECT_NE(player.Inventory().Weapons().GetWeaponByName(name), nullptr) << name;
        // Ten metres back from the row is out of reach, so the window shuts and the next stop has
        // to open it anew.
        WalkTo({x, 0, 0});
        EXPECT_FALSE(Window().IsOpen());
    }
    // The last two found no free slot of their kind: with fists in hand the first weapon held went into the
    // backpack in reach, and then the weapon just taken, which had been put in hand.
    EXPECT_THAT(HeldWeapons(), ElementsAre("M249", "Remington870", "SVD", "M4A1"));
    // Only the two swaps ask for a selection; the four weapons that found a free slot do not
    // appear.
    EXPECT_THAT(selector.Selected, ElementsAre("MP5", "M249"));
    EXPECT_EQ(player.WeaponsContainer().CurrentWeapon()->Name(), "M249");
    // The weapon given up is appended after what was left, so TommyGun stays in front of Glock17.
    EXPECT_EQ(Backpacks().GetDropItemByPosition({70, 1.15f, 10})->Value(), "TommyGun&0&1#Glock17&0&1");
    EXPECT_EQ(Backpacks().GetDropItemByPosition({80, 1.15f, 10})->Value(), "MGLMK1S&0&1#MP5&0&1");
}

TEST_F(RangeLootTest, WhatIsThrownOutOrLeftAtDeathStaysOnThisClientAndDoesNotOpenTheWindowByItself)
{
    // The test raises the inventory window's event itself, each time after removing the weapon
    // from the inventory.
    auto& thrown = container.Resolve<IInventoryWindow>().OnThrowItem;
    // Thirty metres from the row of loot points, so no backpack is in reach and the throw-out has
    // to create one: six on the range plus this makes seven.
    WalkTo({0, 0, -20});
    IWeapon& rifle = Give(player, "AK47");
    player.Inventory().Weapons().Remove(&rifle);
    thrown(rifle.Data());
    RunFrames(3);
    ASSERT_EQ(Backpacks().Count(), 7);
    // The newest backpack is the last in the list. The reference is kept to watch the same
    // backpack gain a second weapon below.
    const IDropItem& dropped = *Backpacks().GetDropItems().back();
    EXPECT_EQ(dropped.Value(), "AK47&0&1");
    EXPECT_NEAR(dropped.Position().y, 1.15f, 0.3f);
    EXPECT_EQ(player.AvatarHittingController().DropItemsInAreaCount(), 1) << "It lies at the player's feet.";
    EXPECT_FALSE(Window().IsOpen());

    // With the window shut, the next throw-out joins the backpack in reach instead of making one.
    IWeapon& shotgun = Give(player, "BenelliM4");
    player.Inventory().Weapons().Remove(&shotgun);
    thrown(shotgun.Data());
    EXPECT_EQ(Backpacks().Count(), 7);
    EXPECT_EQ(dropped.Count(), 2);
    EXPECT_FALSE(Window().IsOpen());

    // Once away from every backpack, coming back opens it again; a throw-out into it gets a row.
    WalkTo({0, 0, -40});
    WalkTo({0, 0, -20});
    ASSERT_TRUE(Window().IsOpen());
    IWeapon& pistol = Give(player, "Glock17");
    player.Inventory().Weapons().Remove(&pistol);
    thrown(pistol.Data());
    EXPECT_EQ(Backpacks().Count(), 7);
    EXPECT_THAT(RowNames(), ElementsAre("AK47", "BenelliM4", "Glock17"));

    // Taken before the damage, so that the height check compares with where the player stood when
    // hit.
    const Vector3 deathPlace = player.Position();
    // Damage equal to the remaining health kills in one blow.
    player.Model().TakeDamage(player.Model().Hp(), EHitType::Normal, EDamageType::DeathArea, {}, 0, player.Id());
    RunFrames(2);
    // Unlike a throw-out, death makes a backpack of its own even though one is in reach, hence
    // eight.
    ASSERT_EQ(Backpacks().Count(), 8);
    // All three guns given were removed again, so what is left behind is one entry for each ammo.
    EXPECT_EQ(Backpacks().GetDropItems().back()->Count(),
              static_cast<int>(player.Inventory().Ammos().GetContainsItems().size()));
    EXPECT_NEAR(Backpacks().GetDropItems().back()->Position().y, deathPlace.y + 1.15f, 0.01f);
    EXPECT_EQ(sync.Created, 0);
}

} // namespace

} // namespace vexmoor
