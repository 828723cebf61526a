/*
 * Runs several Survival clients in one room and checks that loot laid, changed or removed on one
 * of them shows on the others. Loot travels in two ways: a batch is listed in room properties
 * dropItems0, dropItems1 and so on, which a later joiner can also read, while single changes go
 * out as events that name a backpack by its position. Tests act on one client, let time run and
 * compare what each client knows as text. The second fixture adds the mode's own handling, in
 * which the room's master lays out the start backpacks.
 */
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "contracts/weapons/InventoryItemData.h"
#include "network/events/INetworkEventSystem.h"
#include "network/properties/INetworkProperties.h"
#include "support/game/BattleTest.h"

#include "characters/spawning/IPlayerSpawnerBehavior.h"
#include "contracts/battle/IGameRoundLandingAreaController.h"
#include "weapons/aidkits/AidKitsController.h"
#include "world/backpackwindow/ITakeBackpackWindowController.h"
#include "world/dropitems/IDropItems.h"
#include "world/loot/InventoryOperationsSurvival.h"
#include "world/loot/ItemsCollector.h"
#include "world/spawnpoints/ISpawnPointProviders.h"
#include <deque>

namespace vexmoor
{

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Survival clients in one room. The tests lay out and take the loot themselves, as the mode and the players would.
class LootSyncTest : public BattleTest
{
protected:
    GameClient& Join() { return JoinBattle(EGameMode::Survival); }

    static IDropItemMediator& Loot(const GameClient& client) { return client.Get<IDropItemMediator>(); }

    /// Each backpack as "position value", in the order in which the client came to know them.
    static std::vector<std::string> LootOf(const GameClient& client)
    {
        // Comparing two of these lists also compares their order. A float is printed with the
        // fewest digits that read back to it, so equal texts mean equal positions, as in "3.5 1.15
        // 7.25 LIGHT_ARMOR&3&50".
        std::vector<std::string> loot;
        for (const IDropItem* dropItem : Loot(client).GetDropItems())
        {
            const Vector3 at = dropItem->Position();
            loot.push_back(fmt::format("{} {} {} {}", at.x, at.y, at.z, dropItem->Value()));
        }
        return loot;
    }

    /// A backpack that only this client knows of, as if its announcement had been lost.
    static IDropItem& Unannounced(const GameClient& client, Vector3 position, std::string_view value)
    {
        // Spawning acts on this client alone; telling the others takes a separate call,
        // RaiseOnItemsCreated for a batch or SendCreateItem for one backpack.
        return client.Get<IDropItemSpawner>().CreateAndSpawnDropItem(position, value);
    }

    // Goes straight to the event system, past the loot code, so a test can send what that code
    // would not. The sender's own loot stays as it was. In these payloads key 1 is the position, 2
    // the whole contents and 3 a single item.
    static void Raise(const GameClient& client, ENetworkEvents code, NetworkTable payload)
    {
        client.Get<INetworkEventSystem>().RaiseEvent(code, std::move(payload), ETargetGroup::Others);
    }
};

TEST_F(LootSyncTest, ThreeClientsSeeOneLootAndWhatOneTakesIsGoneForTheOthers)
{
    GameClient& anna = Join();
    GameClient& boris = Join();
    GameClient& clara = Join();
    ASSERT_TRUE(anna.Get<INetworkEventSystem>().LocalPlayerIsMaster());

    anna.Get<IDropItemSpawner>().CreateAndSpawnDropItems(60);
    ASSERT_THAT(LootOf(anna), SizeIs(60));
    ASSERT_TRUE(RunUntil([&] { return LootOf(boris).size() == 60 && LootOf(clara).size() == 60; }));
    EXPECT_EQ(LootOf(boris), LootOf(anna));
    EXPECT_EQ(LootOf(clara), LootOf(anna));
    EXPECT_EQ(Loot(boris).GetCountByType(EDropItemType::WeaponBackpackStart), 60);
    const auto& room = boris.Get<INetworkProperties>();
    // Sixty backpacks fill six properties of ten, and ten entries have nine semicolons between
    // them. The next property must then not exist.
    for (int part = 0; part < 6; ++part)
        EXPECT_EQ(std::ranges::count(room.GetProperty(fmt::format("dropItems{}", part)).As<std::string>(), ';'), 9);
    EXPECT_EQ(room.GetProperty("dropItems6").TryAs<std::string>(), nullptr);

    // Boris takes the weapon out of one backpack, and then the whole of another.
    IDropItem& first = *Loot(boris).GetDropItems()[0];
    IInventoryItemData& weapon = *first.GetItems().front();
    ASSERT_EQ(weapon.ItemType(), EInventoryItemType::Weapon);
    // The name is copied before the take moves the item out of the backpack.
    const std::string weaponName = weapon.Name();
    first.Take(PlayerOf(boris), weapon);
    ASSERT_NE(PlayerOf(boris).Inventory().Weapons().GetWeaponByName(weaponName), nullptr);
    // Index 1, because the first backpack is still listed: it lost its weapon but not its ammo.
    Loot(boris).GetDropItems()[1]->Destroy();

    RunSeconds(1);
    EXPECT_THAT(LootOf(boris), SizeIs(59));
    EXPECT_EQ(LootOf(anna), LootOf(boris));
    EXPECT_EQ(LootOf(clara), LootOf(boris));
    // The "&" ends the name, so a longer weapon name with the same beginning would not count as a
    // match.
    EXPECT_FALSE(Loot(clara).GetDropItems()[0]->Value().starts_with(weaponName + "&"));

    // One who comes later reads the listed batch.
    GameClient& dora = Join();
    // The room properties still list the batch as it was laid, so Dora counts 60 where the others
    // have 59.
    EXPECT_THAT(LootOf(dora), SizeIs(60));
}

TEST_F(LootSyncTest, AListedPositionReadsBackToTheFloatThatTheEventsCarry)
{
    GameClient& anna = Join();
    GameClient& boris = Join();
    // These coordinates need eight significant digits: cut to 12.3457, the first would read back
    // as another float. The plain ones show that short numbers stay short.
    const Vector3 awkward{12.3456789f, 1.15f + 1e-6f, -40.00001526f};
    const Vector3 plain{0.25f, 1.15f, -8.5f};
    Unannounced(anna, awkward, "M249&0&1");
    Unannounced(anna, plain, "MEDIUM_AID_KIT&2&1");
    Loot(anna).RaiseOnItemsCreated();
    ASSERT_TRUE(RunUntil([&] { return Loot(boris).Count() == 2; }));

    const auto& listed = boris.Get<INetworkProperties>().GetProperty("dropItems0").As<std::string>();
    // An entry is the kind, the position with "!" between coordinates and the contents, parted by
    // ":"; a ";" stands between entries.
    EXPECT_EQ(listed, "1:12.345679!1.1500009!-40.000015:M249&0&1;1:0.25!1.15!-8.5:MEDIUM_AID_KIT&2&1");
    IDropItem* read = Loot(boris).GetDropItemByPosition(awkward);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Position(), awkward);
    EXPECT_EQ(read->ItemType(), EDropItemType::WeaponBackpackStart) << "Whatever the list says, it is a start one.";

    // The removal names the backpack by its place, so it finds Boris's only if the position he
    // read from the list agrees with Anna's.
    Loot(anna).GetDropItemByPosition(awkward)->Destroy();
    RunSeconds(1);
    EXPECT_EQ(Loot(boris).GetDropItemByPosition(awkward), nullptr);
    EXPECT_EQ(Loot(boris).Count(), 1);
}

TEST_F(LootSyncTest, AnItemAddedWhereOthersLackTheBackpackMakesOneBackpackOnEachOfThem)
{
    GameClient& anna = Join();
    GameClient& boris = Join();
    GameClient& clara = Join();
    const Vector3 at{3.5f, 1.15f, 7.25f};
    IDropItem& own = Unannounced(anna, at, "M249&0&1");
    IInventoryItemData& armor = anna.Get<IDropItemFactory>().CreateItemData("LIGHT_ARMOR&3&50");
    // This changes Anna's own backpack; the mediator's call after it is what tells the others, and
    // it does not add the armor a second time.
    own.AddInnerItem(armor);
    Loot(anna).AddInnerItem(own, armor);

    // Boris and Clara each make the backpack and announce it; each then hears of the other's and keeps its own.
    RunSeconds(2);
    for (const GameClient* client : {&boris, &clara})
    {
        // Only the armor was ever announced, so the machine gun is missing here. A single entry
        // also shows that the two announcements for one place did not pile up.
        EXPECT_THAT(LootOf(*client), ElementsAre("3.5 1.15 7.25 LIGHT_ARMOR&3&50"));
        EXPECT_EQ(Loot(*client).GetDropItems()[0]->ItemType(), EDropItemType::WeaponBackpackPlayer);
    }
    EXPECT_THAT(LootOf(anna), ElementsAre("3.5 1.15 7.25 M249&0&1#LIGHT_ARMOR&3&50"));

    // A backpack announced at a place that already holds other things is a second one.
    Raise(anna, ENetworkEvents::CreateDropItem, {{0, 1}, {1, at}, {2, std::string("MEDIUM_AID_KIT&2&1")}});
    RunSeconds(1);
    // The kit differs from the armor already lying there, so Boris ends up with two backpacks at
    // one position.
    EXPECT_THAT(LootOf(boris), SizeIs(2));
}

TEST_F(LootSyncTest, MalformedLootFromAPeerIsLoggedAndSkipped)
{
    GameClient& anna = Join();
    GameClient& boris = Join();
    const Vector3 at{1, 1.15f, 1};
    // Gives the inner-item events a backpack at their position, so that they fail for their form
    // and not for want of a target.
    Unannounced(boris, at, "M249&0&1");

    // Each row spoils one thing: an item without its amount, empty contents, a missing key 0, a
    // position sent as text, a kind that is no number, two items where one belongs, no item, and
    // no position.
    const struct
    {
        ENetworkEvents Code;
        NetworkTable Payload;
    } events[] = {
        {ENetworkEvents::CreateDropItem, {{0, 1}, {1, Vector3(5, 1, 5)}, {2, std::string("M249&0")}}},
        {ENetworkEvents::CreateDropItem, {{0, 1}, {1, Vector3(5, 1, 5)}, {2, std::string("")}}},
        {ENetworkEvents::CreateDropItem, {{1, Vector3(5, 1, 5)}, {2, std::string("M249&0&1")}}},
        {ENetworkEvents::CreateDropItem, {{0, 1}, {1, std::string("5!1!5")}, {2, std::string("M249&0&1")}}},
        {ENetworkEvents::AddInnerItem, {{1, at}, {3, std::string("M249&zero&1")}}},
        {ENetworkEvents::AddInnerItem, {{1, at}, {3, std::string("M249&0&1#AK47&0&1")}}},
        {ENetworkEvents::RemoveInnerItem, {{1, at}}},
        {ENetworkEvents::TakeDropItem, {{3, std::string("M249&0&1")}}},
    };
    for (const auto& [code, payload] : events)
        Raise(anna, code, payload);

    // A list entry without three coordinates does not keep the good one after it from being made.
    anna.Get<INetworkProperties>().SetProperty("dropItems4", std::string("0:1!2:M249&0&1;0:9!1.15!9:AK47&0&1"));
    // Part 4 is set while parts 0 to 3 do not exist, and its good entry is still made: a part is
    // read without those before it.
    RunSeconds(1);

    // One log line per event, eight in all, so none is dropped silently.
    EXPECT_EQ(log.Take("Malformed loot event"), std::size(events));
    EXPECT_EQ(log.Take("Malformed entry in room property dropItems4"), 1);
    EXPECT_THAT(LootOf(boris), ElementsAre("1 1.15 1 M249&0&1", "9 1.15 9 AK47&0&1"));
}

TEST_F(LootSyncTest, AnItemOfAKindThatThisClientDoesNotKnowLiesInTheBackpackWithoutARow)
{
    GameClient& anna = Join();
    GameClient& boris = Join();
    const Vector3 at{2, 1.15f, 2};
    IDropItem& own = Unannounced(boris, at, "M249&0&1");
    Raise(anna, ENetworkEvents::AddInnerItem, {{1, at}, {3, std::string("JETPACK&9&1")}});
    RunSeconds(1);
    // The unknown kind 9 is kept as it came, so the backpack's text stays the same as on clients
    // that know it.
    ASSERT_EQ(own.Value(), "M249&0&1#JETPACK&9&1");

    auto& window = boris.Get<ITakeBackpackWindowController>();
    window.Initialize(boris.Get<IInventoryFactory>().CreateEmptyInventory());
    window.Show();
    window.Draw(std::vector{&own});
    // Runs over both items, to show that the one without a row does not upset the others.
    window.UpdateItemViewsStates();
    EXPECT_EQ(boris.GetEngine().FindObject("Rows")->Children().size(), 1u);
    window.Close();
}

/// Survival clients whose loot is handled as the mode will, with a landing area of 16 s that closes the room at 6 s.
class StartBackpacksTest : public LootSyncTest
{
protected:
    // The times are set here, before any client joins. All clients of a test have to join within
    // the 6 s, while the room is open.
    StartBackpacksTest()
    {
        SetConfig(EConfigProperty::RoomLandingAreaDuration, 16);
        SetConfig(EConfigProperty::RoomTimeToCloseSurvival, 6);
    }

    // The collector and the aid kits are bound before the loot handling is built from the same
    // container, so it can find them there. The landing area starts last, when the handling is
    // already initialized.
    GameClient& JoinLooting()
    {
        GameClient& client = Join();
        Container& scene = client.GetBootstrapper().SceneContainer();
        scene.Bind<IItemsCollector, ItemsCollector>();
        scene.Bind<IAidKitsController, AidKitsController>();
        loot.emplace_back(scene).Initialize(PlayerOf(client));
        client.Get<IGameRoundLandingAreaController>().Initialize();
        return client;
    }

    // In the order of joining, so loot[1] belongs to the second client. A deque never moves its
    // elements as more clients join.
    std::deque<InventoryOperationsSurvival> loot;
};

TEST_F(StartBackpacksTest, TheMasterLaysThemOutOnceAndANewMasterOnlyWhenItKnowsNone)
{
    GameClient& anna = JoinLooting();
    GameClient& boris = JoinLooting();
    GameClient& clara = JoinLooting();
    // The first client in a room is its master, so a Clara who had landed in a room of her own
    // would be one.
    ASSERT_FALSE(clara.Get<INetworkEventSystem>().LocalPlayerIsMaster()) << "All three are in one room.";
    RunSeconds(5);
    EXPECT_EQ(Loot(anna).Count(), 0) << "Not before the landing area's end.";
    ASSERT_TRUE(RunUntil([&] { return Loot(boris).Count() > 0; }, 20));
    RunSeconds(1);
    for (const GameClient* client : {&anna, &boris, &clara})
        EXPECT_EQ(Loot(*client).Count(), 60);

    anna.Quit();
    RunSeconds(2);
    ASSERT_TRUE(boris.Get<INetworkEventSystem>().LocalPlayerIsMaster());
    // A second batch from the new master would make this 120.
    EXPECT_EQ(Loot(boris).Count(), 60) << "Boris knew the loot already.";

    Loot(boris).DestroyAll();
    RunSeconds(1);
    // Clara has to know no loot before Boris quits, or as the new master she would lay out
    // nothing.
    ASSERT_EQ(Loot(clara).Count(), 0);
    boris.Quit();
    ASSERT_TRUE(RunUntil([&] { return Loot(clara).Count() > 0; }));
    EXPECT_TRUE(clara.Get<INetworkEventSystem>().LocalPlayerIsMaster());
    EXPECT_EQ(Loot(clara).Count(), 60) << "A fresh batch from the new master, who knew none.";
}

TEST_F(StartBackpacksTest, WhatOnePlayerTakesByTouchIsGoneForTheOthers)
{
    // Replaces the 16 s of the fixture before anyone joins, so the start backpacks do not come
    // during the test and the counts below concern the thrown one alone.
    SetConfig(EConfigProperty::RoomLandingAreaDuration, 600);
    GameClient& anna = JoinLooting();
    GameClient& boris = JoinLooting();
    // The landing area's intro comes first, with the controls hidden.
    RunUntilSpawned(boris);
    // The spawn point lies 1.15 m above the ground, at the height of a backpack, while the player
    // has to stand on the ground below it.
    const Vector3 ground =
        boris.Get<ISpawnPointProviderDropItem>().GetAllSpawnPoints()[0].Position - Vector3(0, 1.15f, 0);
    boris.Get<IPlayerSpawnerBehavior>().SpawnPlayer(PlayerOf(boris), {ground, {}}, false);

    IDropItem& thrown = Unannounced(anna, ground + Vector3(0, 1.15f, 2), "SVD&0&1#9mm&1&30#7.62mm&1&30");
    // Announces this one backpack by event, as for a player who throws loot down.
    anna.Get<IDropItemSyncManager>().SendCreateItem(thrown);
    auto& window = boris.Get<ITakeBackpackWindowController>();
    // Nothing here opens the window: coming within reach of the backpack does.
    ASSERT_TRUE(RunUntil([&] { return window.IsOpen(); }, 3));
    EXPECT_TRUE(boris.Touch().IsShown("ActionButton"));
    boris.SaveScreenshot("Backpack-InReach");

    // The collector takes the rifle and its ammo; the 9mm, which nothing held fires, is left to the player.
    for (int frame = 0; frame < 45; ++frame)
    {
        // The test drives Boris's loot handling by hand, one update per frame with the same frame
        // time, so the collector's clock keeps pace with the battle.
        RunFrames(1);
        loot[1].CustomUpdate(frameTime);
    }
    // Read on Anna's client: what Boris's collector took has already left her copy.
    ASSERT_EQ(thrown.Value(), "9mm&1&30");
    EXPECT_NE(PlayerOf(boris).Inventory().Weapons().GetWeaponByName("SVD"), nullptr);
    Fingers& fingers = boris.Touch();
    // The 9mm is the one row left, so the first row is the right one.
    fingers.Tap(*fingers.Find("Rows").Children().front());
    fingers.Tap("Take");

    RunSeconds(1);
    // Taking the last item through the loot handling also destroys the backpack, so from here on
    // the mediators are asked and not the old reference.
    EXPECT_EQ(Loot(boris).Count(), 0);
    // The 7.62mm from the collector and the 9mm taken by touch.
    EXPECT_EQ(PlayerOf(boris).Inventory().Ammos().GetContainsItems().size(), 2u);
    EXPECT_EQ(Loot(anna).Count(), 0) << "The emptied backpack is gone for Anna too.";
    EXPECT_FALSE(window.IsOpen());
    EXPECT_FALSE(fingers.IsShown("ActionButton"));
}

} // namespace

} // namespace vexmoor
