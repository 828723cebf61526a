/*
 * Checks the item records, the two kinds of inventory group, the data tables and the factories,
 * first alone and then together in a player's inventory. Tables are loaded through a resource
 * provider, factories make items from their records, and groups hold pointers to items that live
 * in an arena. Items travel between clients as short texts, so the tests also follow a record
 * through writing and reading back. Most group tests collect the raised events in order and
 * compare the whole sequence, which shows unwanted events as well as absent ones.
 */
#include "contracts/weapons/InventoryItemData.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"
#include "weapons/ArmoryTest.h"
#include "weapons/inventory/InventoryGroup.h"
#include "weapons/inventory/InventoryGroupAdvanced.h"
#include "weapons/items/Ammo.h"
#include "weapons/items/ItemFactories.h"
#include "weapons/tables/ItemDataProviders.h"
#include "weapons/tables/WeaponDataProvider.h"

#include <set>

namespace vexmoor
{

namespace
{

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class ItemTest : public EngineTest
{
protected:
    // Both the item and its record are made in the fixture's arena, so the returned reference
    // stays good for the rest of the test.
    IAmmo& MakeAmmo(std::string name, int sortOrder = 0)
    {
        return arena.Make<Ammo>(
            arena.Make<AmmoData>(AmmoData{.Quantity = 1, .SortOrder = sortOrder, .Name = std::move(name)}));
    }

    Arena arena;
    EngineResourceProvider provider{resources};
    WeaponDataProvider weapons{provider, engine.GetRandom()};
};

TEST_F(ItemTest, TextsReadBackOrAreRefused)
{
    // The fields are name, type and quantity. Spaces and a plus sign around a number are lost on
    // the way through, a fourth field is dropped, and a negative quantity is kept.
    const std::pair<const char*, const char*> readable[] = {
        {"9mm&1&30", "9mm&1&30"}, {"9mm& +1 &30&extra", "9mm&1&30"}, {"x&7&-2", "x&7&-2"}};
    for (const auto& [text, written] : readable)
        EXPECT_EQ(InventoryItemData::Deserialize(text, resources).Serialize(), written);

    // Refused are an empty text, one with too few fields, a type that is no number and a quantity
    // too large for an int.
    for (const char* text : {"", "9mm&1", "9mm&x&30", "9mm&1&99999999999"})
        EXPECT_FALSE(InventoryItemData::TryDeserialize(text)) << text;
    EXPECT_THAT([&] { InventoryItemData::Deserialize("", resources); },
                ThrowsMessage<std::exception>(StrEq("Erorr. Invalid json: ")));
}

TEST_F(ItemTest, ANameCannotChooseItsIconsPath)
{
    // A dot inside a name is fine, as the first calibre shows. It is the steps through
    // directories, with either kind of slash, that get no icon. Such a text is still read, and
    // only its picture is absent.
    EXPECT_TRUE(InventoryItemData::Deserialize("0.45mm&1&1", resources).Icon());
    for (const char* text : {"./9mm&1&1", "../Ammo/9mm&1&1", "..\\Ammo\\9mm&1&1"})
        EXPECT_FALSE(InventoryItemData::Deserialize(text, resources).Icon()) << text;
}

TEST_F(ItemTest, AContainedItemComesOutOnceForEachTimeItWentIn)
{
    IAmmo& bag = MakeAmmo("bag");
    IAmmo& stack = MakeAmmo("9mm");
    bag.PushItem(stack);
    bag.PushItem(stack);
    // The same stack was put in twice and counts as two entries. One removal takes out one of
    // them, the second empties the bag, and the third has nothing to take and throws.
    bag.PopItem(stack);
    EXPECT_EQ(bag.GetContainedItems().size(), 1U);
    bag.PopItem(stack);
    EXPECT_THAT([&] { bag.PopItem(stack); },
                ThrowsMessage<std::invalid_argument>(StrEq("Error. Item name: 9mm, type: Ammo, not contains")));
}

TEST_F(ItemTest, SlotsStayPutAndEveryChangeIsAnnounced)
{
    InventoryGroupAdvanced<IAmmo> group(2);
    std::vector<std::string> events;
    group.OnAddItem +=
        {this, [&](IAmmo& item, int slot) { events.push_back(fmt::format("+{}{}", item.Name(), slot)); }};
    group.OnRemoveItem +=
        {this, [&](IAmmo& item, int slot) { events.push_back(fmt::format("-{}{}", item.Name(), slot)); }};
    group.OnChangeOrder += {this, [&](int from, int to) { events.push_back(fmt::format("{}>{}", from, to)); }};
    IAmmo& a = MakeAmmo("a");
    IAmmo& b = MakeAmmo("b");
    IAmmo& c = MakeAmmo("c");

    group.Push(&a);
    group.Push(&b);
    // Both slots are taken, so the push answers NoSlot, and removing an item that is not held does
    // the same. Neither of them, nor the move to slot 2 of a group that ends at slot 1, adds
    // anything to the events.
    EXPECT_EQ(group.Push(&c), NoSlot);
    EXPECT_EQ(group.Remove(&c), NoSlot);
    EXPECT_FALSE(group.Transpose(0, 2));
    group.Remove(&a);
    // A null item stands for an empty slot: b moves from slot 1 into the slot 0 that a has left,
    // which is heard as 1>0. The next push therefore lands in slot 1.
    EXPECT_TRUE(group.Transpose(&b, nullptr));
    group.Push(&c);
    group.RemoveAll();
    EXPECT_THAT(events, ElementsAre("+a0", "+b1", "-a0", "1>0", "+c1", "-b0", "-c1"));
}

TEST_F(ItemTest, SortingClosesGapsAndReordersEqualStacksItsOwnWay)
{
    InventoryGroupAdvanced<IAmmo> group(5);
    // Items are set straight into chosen slots, which leaves slot 1 empty for the sort to close.
    group.SetInventoryItemByIndex(0, &MakeAmmo("a", 1));
    group.SetInventoryItemByIndex(2, &MakeAmmo("b", 1));
    group.SetInventoryItemByIndex(3, &MakeAmmo("c", 5));
    group.SetInventoryItemByIndex(4, &MakeAmmo("d", 0));
    const auto sort = [&] {
        // A positive result puts the first argument ahead, so the largest SortOrder comes first: c
        // with 5, then the two with 1, then d with 0. The equal pair a and b comes out as b, a, so
        // the sort is not a stable one.
        group.Sort([](const IAmmo& a, const IAmmo& b) { return a.AmmoData().SortOrder - b.AmmoData().SortOrder; });
    };
    sort();
    std::string order;
    for (int slot = 0; slot < 5; ++slot)
        order += group.GetItem(slot) ? group.GetItem(slot)->Name() : "-";
    EXPECT_EQ(order, "cbad-");

    // The inventory window sorts after each removal, which must not hide a stack from RemoveAll.
    int removed = 0;
    // The sort moves the remaining stacks while RemoveAll is still at work. A plain walk over
    // rising slot numbers could pass by a stack that has moved down, and the count of four would
    // show it.
    group.OnRemoveItem += {this, sort};
    group.OnRemoveItem += {this, [&] { ++removed; }};
    group.RemoveAll();
    EXPECT_EQ(removed, 4);
}

TEST_F(ItemTest, AListGroupHasNoGapsAndCanBeOverfilled)
{
    InventoryGroup<IAmmo> group(2);
    for (const char* name : {"a", "b", "c"})
        group.PushItem(&MakeAmmo(name));
    // The size of 2 is no barrier to pushing, so three items leave 2 - 3 = -1 free places.
    EXPECT_EQ(group.FreeCount(), -1);
    // Taking out the first entry moves the others down: b is now at index 0 and c at 1. Index 2 is
    // then past the end and throws.
    group.PopItem(group.GetFirstItem("a"));
    EXPECT_EQ(group.GetInventoryItemByIndex(0)->Name(), "b");
    EXPECT_THROW(group.GetInventoryItemByIndex(2), std::out_of_range);
}

TEST_F(ItemTest, AListGroupAnnouncesWhereEachItemWasAndEmptiesInListOrder)
{
    InventoryGroup<IAmmo> group(3);
    std::string heard;
    const auto note = [&heard](const char* what) {
        return [&heard, what](IAmmo& item, int index) { heard += fmt::format("{} {} {}, ", what, item.Name(), index); };
    };
    group.OnAddItem += {this, note("add")};
    group.OnRemoveItem += {this, note("remove")};
    group.OnChangeQuantity += {this, note("quantity")};
    IAmmo& a = MakeAmmo("a");
    IAmmo& b = MakeAmmo("b");
    group.PushItem(&a);
    group.PushItem(&b);
    // A null item is ignored: it adds no entry and raises no event.
    group.PushItem(nullptr);
    EXPECT_EQ(group.MaxItemsCount(), 3);
    group.ChangeItemQuantity(b);
    // Setting by index replaces the entry silently, so a disappears without a remove event and b
    // is held twice. Index 2 is past the end of a list of two, so the second call does nothing,
    // although the group has room for three.
    group.SetInventoryItemByIndex(0, b);
    group.SetInventoryItemByIndex(2, a);
    EXPECT_THAT(group.GetContainsItems(), ElementsAre(&b, &b)) << "a replaced entry, and none past the list's end";
    group.SetInventoryItemByIndex(0, a);
    // Entries are taken from the front, so b has already moved to index 0 when its turn comes.
    // That is why both removals are heard with index 0.
    group.RemoveAll();
    EXPECT_EQ(group.ItemsCount(), 0);
    EXPECT_EQ(heard, "add a 0, add b 1, quantity b 1, remove a 0, remove b 0, ");

    heard.clear();
    group.Dispose();
    // The push after Dispose still adds the item but is not heard. The quantity event that follows
    // reports it at index 0.
    group.PushItem(&a);
    group.ChangeItemQuantity(a);
    EXPECT_EQ(heard, "quantity a 0, ") << "only the additions and removals are let go";
}

TEST_F(ItemTest, TheWeaponTableKeepsItsOrderAndDrawsOnlyEnabledFirearms)
{
    const auto failsWith = [](const char* text) { return ThrowsMessage<std::exception>(StrEq(text)); };
    EXPECT_THAT([&] { weapons.GetWeaponData("Z"); }, failsWith("Error. Data not loaded."));
    // Z and Y share an Id, Z does not set Enable, and F is enabled but of the Default type. The
    // keys are out of alphabetical order, which lets the checks tell the table's own order from a
    // sorted one.
    resources.Override("Table.json", R"({
        "Z": {"WeaponName": "Z", "Id": 1, "WeaponType": "Rifle"},
        "Y": {"WeaponName": "Y", "Id": 1, "WeaponType": "Rifle", "Enable": true},
        "F": {"WeaponName": "F", "Id": 2, "WeaponType": "Default", "Enable": true},
        "A": {"WeaponName": "A", "Id": 3, "WeaponType": "Pistol", "Enable": true}})");
    weapons.LoadData("Table");

    // For a shared Id the first entry in the table wins, even though Z is not enabled. The list of
    // all weapons, in contrast, starts at Y.
    EXPECT_EQ(weapons.GetWeaponDataById(1).WeaponName, "Z");
    EXPECT_EQ(weapons.GetAllWeaponDatas().front()->WeaponName, "Y");
    std::set<std::string> drawn;
    // Fifty draws give both candidates ample chance to turn up. The set sorts them, so A is
    // expected before Y. F must not appear, nor Z.
    for (int draw = 0; draw < 50; ++draw)
        drawn.insert(weapons.GetRandomWeaponKey());
    EXPECT_THAT(drawn, ElementsAre("A", "Y"));
    // Keys are matched by exact case, so a small z does not find Z.
    EXPECT_THAT([&] { weapons.GetWeaponData("z"); }, failsWith("Error. Not found data for weaponKey: z"));
    EXPECT_THAT([&] { weapons.GetWeaponDataById(9); }, failsWith("Error. Not found data for weapon id: 9"));
}

TEST_F(ItemTest, TheShippedTablesFitTogether)
{
    AmmoDataProvider ammo(provider, engine.GetRandom());
    ArmorDataProvider armor(provider);
    AidKitsDataProvider aidKits(provider);
    GrenadeDataProvider grenades(provider, engine.GetRandom());
    weapons.LoadData("Jsons/Weapons");
    ammo.LoadData("Jsons/Ammo");
    armor.LoadData("Jsons/Armor");
    aidKits.LoadData("Jsons/AidKits");
    grenades.LoadData("Jsons/Grenade");

    // What arrives from another client must get the same picture, and be found again by its name.
    const auto expectIcon = [&](const std::string& name, const Texture* icon, EInventoryItemType type) {
        EXPECT_TRUE(icon) << name;
        // The written text holds no picture, so the reading side has to find it by the name alone.
        // Comparing pointers demands the very same texture, not just an equal one.
        EXPECT_EQ(InventoryItemData::Deserialize(InventoryItemData(name, icon, type, 1).Serialize(), resources).Icon(),
                  icon);
    };
    for (const AmmoData* data : ammo.GetAllAmmoData())
        expectIcon(data->Name, ammo.GetAmmoData(data->Name).Icon, EInventoryItemType::Ammo);
    for (const ArmorData* data : armor.GetAllArmorsData())
        expectIcon(data->Name, armor.GetArmorData(data->Name).Icon, EInventoryItemType::Armor);
    for (const AidKitData* data : aidKits.GetAllAidKitsData())
        expectIcon(data->Name, aidKits.GetAidKitData(data->Name).Icon, EInventoryItemType::AidKit);

    std::set<EWeaponType> types;
    for (const WeaponData* data : weapons.GetAllWeaponDatas())
    {
        expectIcon(data->WeaponName, weapons.GetWeaponData(data->WeaponName).WeaponIcon, EInventoryItemType::Weapon);
        // Compares addresses: looking up the Id must lead back to this same record, which fails
        // for a listed weapon whose Id belongs to an earlier entry.
        EXPECT_EQ(&weapons.GetWeaponDataById(data->Id), data) << data->WeaponName;
        types.insert(data->WeaponType);
        EXPECT_TRUE(data->WeaponType != EWeaponType::Shotgun || data->PelletsCount == 3) << data->WeaponName;
        // A shot that falls due exactly on a frame would come or not by a rounding.
        const float frames = data->Cooldown / EngineTest::FrameTime;
        // The distance to the nearest whole number of frames must exceed 0.01. With a frame of
        // 0.02 seconds, for example, a cooldown of 0.1 is 5 frames and fails, while 0.11 is 5.5
        // and passes.
        EXPECT_GT(std::abs(frames - std::round(frames)), 0.01f) << data->WeaponName;
    }
    EXPECT_EQ(types.size(), 7U) << "the fists and six kinds of firearm";
}

TEST_F(ItemTest, ItemsOfOneKeyShareTheTablesRecordEvenFromTheGrenadeTableThatNoBattleUses)
{
    AmmoDataProvider ammo(provider, engine.GetRandom());
    GrenadeDataProvider grenades(provider, engine.GetRandom());
    ammo.LoadData("Jsons/Ammo");
    grenades.LoadData("Jsons/Grenade");
    AmmoFactory ammoFactory(ammo, arena);
    GrenadeFactory grenadeFactory(grenades, arena);

    const std::string& calibre = ammo.GetRandomAmmoKey();
    IAmmo& first = ammoFactory.CreateAmmo(calibre);
    IAmmo& second = ammoFactory.CreateAmmo(calibre);
    EXPECT_NE(&first, &second);
    // Two separate items point at one record in the table. The quantity is different: each item
    // starts from the table's number.
    EXPECT_EQ(&first.AmmoData(), &second.AmmoData());
    EXPECT_EQ(first.Quantity(), ammo.GetAmmoData(calibre).Quantity);

    ASSERT_EQ(grenades.GetAllGrenadeData().size(), 1U);
    const std::string& key = grenades.GetRandomGrenadeKey();
    const GrenadeData& record = grenades.GetGrenadeData(key);
    EXPECT_EQ(record.Damage, 100);
    IGrenade& grenade = grenadeFactory.CreateGrenade(key);
    EXPECT_EQ(&grenade.GrenadeData(), &record);
    EXPECT_THROW(grenadeFactory.CreateGrenade("SMOKE"), std::exception);

    // Both records can be pointed elsewhere; the table's own stays as it was.
    const GrenadeData other{.Id = 2, .Name = "SMOKE"};
    grenade.SetGrenadeData(other);
    EXPECT_EQ(grenade.GrenadeData().Name, "SMOKE");
    const AmmoData& otherCalibre = *ammo.GetAllAmmoData().back();
    first.SetAmmoData(otherCalibre);
    EXPECT_EQ(&first.AmmoData(), &otherCalibre);
    EXPECT_EQ(grenades.GetGrenadeData(key).Name, key);
}

using InventoryTest = ArmoryTest;

// The groups are filled in the reverse of the order in which they are listed, kits first and ammo
// last. The expected names thus come from the fixed order of the groups, and within a group from
// its slots.
TEST_F(InventoryTest, AnInventoryListsTheRecordsOfAmmoWeaponsArmorAndKitsInSlotOrder)
{
    IInventory& inventory = player.Inventory();
    EXPECT_EQ(inventory.ItemsCount(), 0);
    EXPECT_EQ(inventory.Weapons().MaxItemsCount(), 6);
    EXPECT_EQ(inventory.Ammos().MaxItemsCount(), 8);
    EXPECT_EQ(inventory.Armor().MaxItemsCount(), 2);
    EXPECT_EQ(inventory.AidKits().MaxItemsCount(), 2);

    inventory.AidKits().Push(&Items().CreateAidKit(player, "MEDIUM_AID_KIT"));
    inventory.Armor().Push(&Items().CreateArmor(player, "LIGHT_ARMOR"));
    for (const char* key : {"Glock17", "SCARb", "M249"})
        Give(player, key);
    IAmmo& first = GiveAmmo(player, "9mm", 5);
    GiveAmmo(player, "5.56mm", 7);

    std::vector<std::string> names;
    for (const IInventoryItemData* record : inventory.GetAllIInventoryItemData())
        names.push_back(record->Name());
    EXPECT_EQ(inventory.ItemsCount(), 7);
    EXPECT_THAT(names, ElementsAre("9mm", "5.56mm", "Glock17", "SCARb", "M249", "LIGHT_ARMOR", "MEDIUM_AID_KIT"));
    // The change is made through the item and read through the list, 5 - 2 = 3, so the list hands
    // out the items' records and not copies of them.
    first.Data().ChangeQuantity(-2);
    EXPECT_EQ(inventory.GetAllIInventoryItemData().front()->Quantity(), 3) << "the records are the items' own";

    // A record from a backpack or a peer carries its own quantity, whatever the table says.
    for (const auto& [quantity, made] : {std::pair(999999, 999999), {-3, 0}})
    {
        const InventoryItemData record("9mm", nullptr, EInventoryItemType::Ammo, quantity);
        IAmmo& ammo = Items().CreateAmmo(player, record);
        EXPECT_EQ(ammo.Quantity(), made);
        // The item must have a record of its own, since the one passed in lives only for this turn
        // of the loop.
        EXPECT_NE(&ammo.Data(), &record);
    }
}

} // namespace

} // namespace vexmoor
