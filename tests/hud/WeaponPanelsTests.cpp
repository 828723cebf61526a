/*
 * Drives the weapon selector and the inventory window through simulated touches and keys, then
 * compares what the screen shows with what the player's inventory holds. SelectorPanelTest builds
 * one of two selector layouts around the same controllers, while InventoryWindowTest opens the
 * window once and drags items between its slots. Items enter through the inventory, the views
 * follow it, and throws come back as events that the fixture records by name. Several tests also
 * switch language or screen size and expect no layout faults.
 */
#include "contracts/weapons/IAidKit.h"
#include "contracts/weapons/IArmor.h"
#include "engine/core/Files.h"
#include "engine/localization/Localization.h"
#include "engine/render/Graphics.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Image.h"
#include "frame/access/IEngineEventMediator.h"
#include "frame/audio/IAudioController.h"
#include "hud/HudTest.h"
#include "weapons/aidkits/AidKitsController.h"
#include "weapons/aidkits/AidKitsView.h"
#include "weapons/armor/ArmorController.h"
#include "weapons/inventorywindow/InventoryWindowController.h"
#include "weapons/inventorywindow/InventoryWindowView.h"
#include "weapons/selector/WeaponDefaultSelector.h"
#include "weapons/selector/WeaponSelector.h"
#include "weapons/selector/WeaponSelectorView.h"

namespace vexmoor
{

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class SelectorPanelTest : public HudTest
{
protected:
    // Puts the chosen panel into the HUD, joins the selector to its view and takes up the fists,
    // so a test starts with bare hands. The 90 rounds are of the SCARb's own calibre, looked up in
    // its data, and show up later as the reserve in the readout.
    void Build(const char* templateName, EWeaponTypeView layout)
    {
        engine.Instantiate(resources.Require<ObjectTemplate>(templateName), screen.Find("HUD/WeaponSelector"));
        fists.Initialize(player);
        Join<WeaponSelectorView>(selector).Initialize(player, layout);
        fists.Select();
        GiveAmmo(player, container.Resolve<IWeaponDataProvider>().GetWeaponData("SCARb").BulletName, 90);
    }
    std::string InHand() const { return player.WeaponsContainer().CurrentWeapon()->Name(); }

    // The selector is built from the fists' selector, so this member must stay declared before it.
    WeaponDefaultSelector fists{switcher};
    WeaponSelector selector{fists};
};

TEST_F(SelectorPanelTest, TheDefaultLayoutOffersAllButWhatIsInHand)
{
    Build("WeaponSelectorDefault", EWeaponTypeView::Default);
    // Tells, in the order Slot1, Slot2, Fists, which buttons can be pressed now.
    const auto offered = [&] {
        return std::array{fingers.CanPress("Slot1"), fingers.CanPress("Slot2"), fingers.CanPress("Fists")};
    };
    // Both slots are empty and the fists are already in hand, so there is nothing to change to.
    EXPECT_THAT(offered(), ElementsAre(false, false, false));

    // The first gun is taken up at once from bare hands, which makes its own slot unpressable. The
    // second goes to Slot2 and leaves the rifle in hand.
    IWeapon& rifle = Give(player, "SCARb");
    Give(player, "TommyGun");
    EXPECT_THAT(offered(), ElementsAre(false, true, true));
    EXPECT_EQ(TextOf("CurrentRounds"), fmt::format("{}/90", rifle.WeaponData().BulletCount));
    fingers.PressKey("2");
    EXPECT_EQ(InHand(), "TommyGun");
    fingers.Tap("Fists");
    EXPECT_THAT(offered(), ElementsAre(true, true, false));
    EXPECT_FALSE(fingers.IsShown("CurrentRounds"));

    // Removing the rifle empties Slot1, but the TommyGun stays in Slot2: the slots do not close
    // up.
    player.Inventory().Weapons().Remove(&rifle);
    EXPECT_THAT(offered(), ElementsAre(false, true, false));
}

TEST_F(SelectorPanelTest, TheAlternateLayoutKeepsTheWeaponInHandInFrontAndReloadsIt)
{
    Build("WeaponSelectorAlternate", EWeaponTypeView::Alternative);
    // The slot in front is the first child of Main, so the order of the children carries the
    // layout.
    const auto inFront = [&] { return screen.Find("Main")->Children().front()->Name(); };
    Give(player, "TommyGun");
    fingers.Tap("Fists");
    // The fists are in hand again at this point, so the rifle is taken up as it arrives and its
    // slot moves to the front.
    IWeapon& rifle = Give(player, "SCARb");
    EXPECT_EQ(inFront(), "Slot2");
    EXPECT_FALSE(fingers.IsShown("Slot2/ReloadText"));

    // A full magazine shows no reload prompt; one shot is enough to bring it up. The language
    // changes while the prompt is visible so that its Russian text is measured too.
    Fire(rifle);
    EXPECT_TRUE(fingers.IsShown("Slot2/ReloadText"));
    engine.Get<Localization>().SetLanguage(ELanguage::Russian);
    EXPECT_THAT(LayoutFaults(engine), IsEmpty());
    // A tap on the slot that is already in hand reloads instead of selecting.
    fingers.Tap("Slot2");
    EXPECT_TRUE(rifle.WeaponMagazine()->IsReloading());

    // The weapons go while the rifle is still reloading. Slot1 must come back to the front with no
    // rounds shown.
    player.Inventory().Weapons().RemoveAll();
    EXPECT_EQ(inFront(), "Slot1");
    EXPECT_FALSE(fingers.IsShown("Slot1/Rounds"));
}

class InventoryWindowTest : public HudTest
{
protected:
    // The controller only reports that opening or closing was asked for, so the fixture answers by
    // showing or closing the window. Thrown items are kept by name, in the order of the throws.
    // The last tap opens the window, so each test of this fixture begins with it open.
    InventoryWindowTest()
    {
        Join<InventoryWindowView>(window).Initialize(inventory);
        window.SubscribeWindowResult({this, [this](EInventoryWindowResult result) {
                                          result == EInventoryWindowResult::OnOpen ? window.Show() : window.Close();
                                      }});
        window.OnThrowItem += {this, [this](IInventoryItemData& item) { thrown.push_back(item.Name()); }};
        fingers.Tap("InventoryButton");
    }

    /// A slot takes no press itself: its panel does.
    void Drag(const char* from, const char* to) { fingers.Drag(fingers.PositionOf(from), fingers.PositionOf(to)); }

    IInventory& inventory = player.Inventory();
    InventoryWindowController window;
    std::vector<std::string> thrown;
};

TEST_F(InventoryWindowTest, WeaponsAndArmorAreReorderedWithinTheirRules)
{
    // The two large guns land in Equip1 and Equip2 and the pistol in Pistol1, which the drags
    // below rely on.
    for (const char* key : {"SCARb", "M249", "Glock17"})
        Give(player, key);
    Drag("Equip1", "Equip2");
    EXPECT_EQ(TextOf("Equip1/Name"), "M249");
    EXPECT_EQ(TextOf("Equip2/Name"), "SCARb");
    // A pistol does not fit a large slot. The item must return to exactly this place, or the
    // picture would stay where the finger left it.
    const Vector2 restingPlace = fingers.PositionOf("Pistol1/Item");
    Drag("Pistol1", "Large1");
    EXPECT_FALSE(fingers.IsShown("Large1/Item"));
    EXPECT_EQ(fingers.PositionOf("Pistol1/Item"), restingPlace);

    for (const char* key : {"LIGHT_ARMOR", "HEAVY_ARMOR"})
        inventory.Armor().Push(&Items().CreateArmor(player, key));
    // Slot Armor1 shows index 0 of the armor container, so the swap has to reach the inventory and
    // not just the picture.
    Drag("Armor2", "Armor1");
    EXPECT_EQ(inventory.Armor().GetItem(0)->Name(), "HEAVY_ARMOR");
    EXPECT_EQ(TextOf("Armor1/Count"), std::to_string(inventory.Armor().GetItem(0)->Quantity()));

    for (const ELanguage language : {ELanguage::English, ELanguage::Russian})
    {
        engine.Get<Localization>().SetLanguage(language);
        EXPECT_THAT(LayoutFaults(engine), IsEmpty());
    }
}

TEST_F(InventoryWindowTest, EachKindIsThrownOutAndAmmoStaysSorted)
{
    // The 40mm is given second but shows in the first slot, so the order of the slots is not the
    // order of giving.
    GiveAmmo(player, "9mm", 11);
    GiveAmmo(player, "40mm", 22);
    EXPECT_EQ(TextOf("Ammo1/Count"), "22");
    IWeapon& pistol = Arm(player, "Glock17", 5);
    Fire(pistol);
    EXPECT_EQ(TextOf("Equip1/Count"), fmt::format("{}/{}", pistol.WeaponMagazine()->BulletCount(),
                                                  pistol.WeaponMagazine()->TotalBulletCount()));
    inventory.Armor().Push(&Items().CreateArmor(player, "LIGHT_ARMOR"));
    inventory.AidKits().Push(&Items().CreateAidKit(player, "MEDIUM_AID_KIT"));
    // The number on an aid kit is the health it restores, not how many kits there are.
    EXPECT_EQ(TextOf("AidKit1/Count"), std::to_string(inventory.AidKits().GetItem(0)->AidKitData().RestoredHp));

    // Equip2 is empty, so its drag throws nothing: five drags give four names.
    for (const char* slot : {"Ammo1", "Equip1", "Equip2", "Armor1", "AidKit1"})
        Drag(slot, "ThrowOut");
    EXPECT_THAT(thrown, ElementsAre("40mm", "Glock17", "LIGHT_ARMOR", "MEDIUM_AID_KIT"));
    // With the 40mm gone, the first slot must show whatever is now first in the inventory.
    EXPECT_EQ(TextOf("Ammo1/Count"), std::to_string(inventory.Ammos().GetItem(0)->Quantity()));
    EXPECT_FALSE(fingers.IsShown("Equip1/Item"));
}

TEST_F(InventoryWindowTest, NeitherASecondFingerNorClosingDropsWhatIsDragged)
{
    Give(player, "SCARb");
    Give(player, "M249");
    // This finger stays down over ThrowOut while a second one tries a drag of its own, and neither
    // may throw anything.
    const int finger = fingers.Down(fingers.PositionOf("Equip1"));
    fingers.Move(finger, fingers.PositionOf("ThrowOut"), 3);
    Drag("Equip2", "ThrowOut");
    // A tap beside the window closes it with the first finger still down. Lifting that finger
    // afterwards must not count as a drop.
    fingers.Tap(Vector2(30, 360));
    EXPECT_FALSE(fingers.IsShown("ThrowOut"));
    fingers.Up(finger);

    EXPECT_THAT(thrown, IsEmpty());
    // After reopening, the interrupted item is back in its slot with its name, so closing has
    // undone the drag.
    fingers.PressKey("I");
    EXPECT_TRUE(fingers.IsShown("Equip1/Item"));
    EXPECT_TRUE(fingers.IsShown("Equip1/Name"));
}

TEST_F(InventoryWindowTest, AFullWindowFitsWideAndSquareScreens)
{
    for (const char* key : {"SCARb", "M249", "Glock17", "AK47", "MP5", "Magnum44"})
        Give(player, key);
    for (const char* calibre : {"0.45mm", "7.62mm", "5.56mm", "12mm", "0.44mm", "9mm", "0.50BMG", "40mm"})
        GiveAmmo(player, calibre, 999);
    for (const char* key : {"LIGHT_ARMOR", "HEAVY_ARMOR"})
        inventory.Armor().Push(&Items().CreateArmor(player, key));
    for (int kit = 0; kit < 2; ++kit)
        inventory.AidKits().Push(&Items().CreateAidKit(player, "MEDIUM_AID_KIT"));

    // The three sizes share a height of 720 and differ in width, and the name labels both a
    // failure and its picture. The first element spells out std::pair so that the type of the list
    // can be deduced.
    for (const auto& [name, size] : {std::pair("16x9", Vector2(1280, 720)), {"4x3", {960, 720}}, {"21x9", {1680, 720}}})
    {
        engine.SetScreenSize(size);
        for (const ELanguage language : {ELanguage::Russian, ELanguage::English})
        {
            engine.Get<Localization>().SetLanguage(language);
            // A frame has to pass after the language change before the layout is measured.
            RunFrames(1);
            EXPECT_THAT(LayoutFaults(engine), IsEmpty()) << name;
        }
        // The picture is taken after both languages have run, so it shows the English window.
        engine.Get<Graphics>().Screenshot().SavePng(ProgramFolder() / "screenshots" /
                                                    fmt::format("InventoryWindow-{}.png", name));
    }
}

TEST_F(InventoryWindowTest, TheWornArmorAndTheAidKitsFollowTouches)
{
    auto& armor = arena.Make<ArmorController>(elements);
    armor.Initialize(player);
    auto& aid = arena.Make<AidKitsController>(controls, elements, tasks, container.Resolve<IAudioController>());
    BinderExtension::Bind(aid, engine.RequireComponent<AidKitsView>());
    aid.Initialize(player);
    container.Resolve<IEngineEventMediator>().Register(aid);
    // As the survival loot does.
    controls.SubscribeButtons(EInputEvents::AidKitButton, {this, [&aid] { aid.TryToUseAidKit(); }});
    // The flag is shared with the handler, which keeps its own copy of the pointer and so cannot
    // be left with a dead local when the test body ends.
    const auto isLocked = std::make_shared<bool>(false);
    controls.SubscribeChangeLockState({this, [isLocked](bool locked) { *isLocked = locked; }});

    IArmor& light = Items().CreateArmor(player, "LIGHT_ARMOR");
    IArmor& heavy = Items().CreateArmor(player, "HEAVY_ARMOR");
    inventory.Armor().Push(&light);
    inventory.Armor().Push(&heavy);
    // The armor that counts is the last in the container: first the heavy one at index 1, then,
    // after the swap, the light one.
    EXPECT_EQ(player.Model().Armor(), heavy.Quantity());
    Drag("Armor2", "Armor1");
    EXPECT_EQ(player.Model().Armor(), light.Quantity());

    inventory.AidKits().Push(&Items().CreateAidKit(player, "MEDIUM_AID_KIT"));
    fingers.Tap("Close");
    EXPECT_TRUE(fingers.IsShown("PlayerArmor"));
    player.Model().SetHp(40);
    fingers.Tap("AidKitButton");
    // After 1.5 seconds the kit is still in use, with the controls locked and the progress bar
    // past 0.3. Two more seconds finish it.
    RunSeconds(1.5f);
    EXPECT_TRUE(*isLocked);
    EXPECT_GT(fingers.Find("AidKitButton/Progress").RequireComponent<ui::Image>().FillAmount(), 0.3f);
    RunSeconds(2);
    // Health goes from 40 to 90, the lock is released, and the button disappears because the only
    // kit is spent.
    EXPECT_EQ(player.Model().Hp(), 90);
    EXPECT_FALSE(*isLocked);
    EXPECT_FALSE(fingers.IsShown("AidKitButton"));
}

} // namespace

} // namespace vexmoor
