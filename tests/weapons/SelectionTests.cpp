/*
 * Checks which weapon a player has in hand as weapons are pushed, moved, equipped, tapped and
 * removed. Changes start in the inventory's weapon group or at a panel's buttons, pass through the
 * selector, and end in the player's weapons container and back in the panel. Slots 0 and 1 are the
 * equip slots and take either kind, 2 and 3 take long weapons, 4 and 5 take pistols. When no
 * equipped weapon is left, the fists take over. The last two tests use a weapon storage directly,
 * without a selector or a group.
 */
#include "characters/avatar/AvatarTransformPoints.h"
#include "weapons/ArmoryTest.h"
#include "weapons/selector/WeaponDefaultSelector.h"
#include "weapons/selector/WeaponSelector.h"
#include "weapons/selector/WeaponStorage.h"

namespace vexmoor
{

namespace
{

using Unit = EWeaponSelectorLogicUnit;
using testing::ElementsAre;

/// Like the HUD's panels, it marks a remaining weapon as the current one after a removal.
struct Panel final : IView<Unit>
{
    void BinderInitialize() override
    {
        _binder.AddListenerObject(Unit::InitializeView, [] {});
        _binder.AddListenerObject(Unit::SelectWeapon, [] {});
        _binder.AddListenerObject(Unit::AddWeapon, [this](IWeapon& weapon) { Names.push_back(weapon.Name()); });
        // A removal clears the fists' mark here, so the selector has to set it again afterwards if
        // the fists are still in hand. The erase count also catches a weapon that was never added
        // or was added twice.
        _binder.AddListenerObject(Unit::RemoveWeapon, [this](IWeapon& weapon) {
            EXPECT_EQ(std::erase(Names, weapon.Name()), 1U);
            ShowsFists = false;
        });
        _binder.AddListenerObject(Unit::SetDefaultWeaponSelectState, [this](bool state) { ShowsFists = state; });
        _binder.AddListenerObject(Unit::SetCurrentWeaponBulletCount, [this](const std::string& text) { Text = text; });
        _binder.AddListenerObject(Unit::SetWeaponBulletStrings, [](const WeaponBulletStrings&) {});
        _binder.AddListenerObject(Unit::SetWeaponsMagazineFullnessValues,
                                  [this](const WeaponMagazineFills& fills) { Fills = fills; });
    }
    void Tap(IWeapon& weapon) { _binder.InvokeEvent(Unit::SelectWeaponFromView, weapon); }
    void TapFists() { _binder.InvokeEvent(Unit::DefaultWeaponButtonPress); }

    std::vector<std::string> Names;
    bool ShowsFists = false;
    std::string Text;
    WeaponMagazineFills Fills;
};

class SelectionTest : public ArmoryTest
{
protected:
    SelectionTest()
    {
        // The fists are set up before the selector that falls back on them, and are then selected,
        // so each test begins with the fists in hand.
        fists.Initialize(player);
        BinderExtension::Bind(selector, panel);
        selector.Initialize(player, EWeaponTypeView::Alternative);
        fists.Select();
    }

    std::string Current() const { return player.WeaponsContainer().CurrentWeapon()->Name(); }

    // Must stay declared ahead of the selector, which is built from it.
    WeaponDefaultSelector fists{switcher};
    WeaponSelector selector{fists};
    Panel panel;
    IInventoryWeaponGroup& group = player.Inventory().Weapons();
};

TEST_F(SelectionTest, WeaponsFindTheirRangeAndMoveOnlyWithinIt)
{
    // The first two fill the equip slots. The pistol then passes over slots 2 and 3 to its own
    // range, the SVD and MP5 take those two, and the M249 is turned away although slot 5 is still
    // free.
    const std::pair<const char*, int> pushes[] = {{"AK47", 0}, {"M4A1", 1}, {"Glock17", 4},
                                                  {"SVD", 2},  {"MP5", 3},  {"M249", NoSlot}};
    for (const auto& [key, slot] : pushes)
        EXPECT_EQ(group.GetIndexByItem(&Give(player, key)), slot) << key;
    EXPECT_FALSE(group.CheckAvailablePush(EWeaponType::Rifle, "SCARb"));
    EXPECT_FALSE(group.CheckAvailablePush(EWeaponType::Pistol, "Glock17"));
    EXPECT_TRUE(group.CheckAvailablePush(EWeaponType::Pistol, "Magnum44"));
    EXPECT_FALSE(group.Transpose(2, 5)) << "a long weapon into a pistol's slot";
    EXPECT_FALSE(group.Transpose(4, 0)) << "the rifle has nowhere to go";

    // Emptying slot 3 gives the displaced rifle somewhere to go, so the move that was refused
    // above now works.
    group.Remove(group.GetItem(3));
    std::pair<int, int> announced;
    group.OnChangeOrder += {this, [&](int first, int second) { announced = {first, second}; }};
    EXPECT_TRUE(group.Transpose(4, 0));
    // The event names where the rifle really went, slot 3, and not the slot 4 that the call asked
    // for, since that one takes only pistols. Slot 4 is left empty.
    EXPECT_EQ(announced, std::pair(3, 0));
    EXPECT_EQ(group.GetItem(3)->Name(), "AK47");
    EXPECT_FALSE(group.GetItem(4));
    // The panel lists only what is in the two equip slots. The AK47 is still carried, in slot 3,
    // but no longer shown.
    EXPECT_THAT(panel.Names, ElementsAre("Glock17", "M4A1"));
    EXPECT_EQ(Current(), "Glock17") << "the weapon in hand was put away";
}

TEST_F(SelectionTest, TheGroupAnswersByNameAndMovesByWeaponAsByIndex)
{
    IWeapon& ak = Give(player, "AK47");
    IWeapon& m4 = Give(player, "M4A1");
    IWeapon& svd = Give(player, "SVD");
    IWeapon& glock = Give(player, "Glock17");
    EXPECT_FALSE(group.CheckEquipAvailable("MP5")) << "both hands are taken";
    EXPECT_TRUE(group.CheckAvailable("MP5")) << "slots 3 and 5 are free, whatever their range";
    EXPECT_FALSE(group.CheckAvailable("AK47"));
    EXPECT_FALSE(group.CheckAvailablePush(glock)) << "its name is held";
    // The list starts with a stray 7 to show that old contents are thrown away and not added to.
    std::vector<int> indexes{7};
    EXPECT_THAT(group.GetNotEquipedItems(EWeaponType::Pistol, indexes), ElementsAre(&svd, &glock))
        << "the kind does not narrow the list";
    EXPECT_THAT(indexes, ElementsAre(2, 4));

    std::pair<int, int> announced;
    group.OnChangeOrder += {this, [&](int first, int second) { announced = {first, second}; }};
    // The two weapons are turned into their slots, 2 and 0, and swapped. Both slots take a long
    // weapon, so neither has to move elsewhere.
    EXPECT_TRUE(group.Transpose(&svd, &ak));
    EXPECT_EQ(announced, std::pair(2, 0));
    EXPECT_EQ(group.GetItem(0), &svd);
    EXPECT_EQ(group.GetItem(2), &ak);

    EXPECT_EQ(group.Equip(ak), NoSlot) << "no equip slot is free";
    group.Remove(&m4);
    // Cleared so that an event raised by Equip would show up as something other than two zeros.
    announced = {};
    // The pistol goes from slot 4 to the equip slot that the M4A1 has left, and its old slot
    // becomes free.
    EXPECT_EQ(group.Equip(glock), 1);
    EXPECT_EQ(group.GetItem(1), &glock);
    EXPECT_FALSE(group.GetItem(4));
    EXPECT_EQ(announced, std::pair(0, 0)) << "equipping raises no event";
}

TEST_F(SelectionTest, TheHandsFollowTheEquipSlotsAndTheButtons)
{
    GiveAmmo(player, "7.62mm", 45);
    IWeapon& first = Give(player, "AK47");
    IWeapon& second = Give(player, "MP5");
    EXPECT_EQ(Current(), "AK47");
    Fire(first);
    // The second number counts the loaded rounds as well: 45 were given, 30 of them loaded, and
    // one shot leaves 29 loaded and 44 in all.
    EXPECT_EQ(panel.Text, "29/44");
    EXPECT_THAT(panel.Fills, ElementsAre(std::pair(&first, 29.0f / 30), std::pair(&second, 0.0f)));
    // Tapping the weapon that is already in hand reloads it. The magazine is full again, and the
    // total stays at 44.
    panel.Tap(first);
    EXPECT_EQ(panel.Text, "30/44");

    panel.Tap(second);
    // Only two weapons are equipped, so index 2 names none and the hands keep the MP5.
    selector.SelectWeapon(2);
    EXPECT_EQ(Current(), "MP5");
    group.Remove(&second);
    EXPECT_EQ(Current(), "AK47");
    group.Remove(&first);
    EXPECT_EQ(Current(), FistsWeaponKey);
    EXPECT_EQ(panel.Text, "0/0");
    EXPECT_TRUE(panel.ShowsFists);
}

TEST_F(SelectionTest, ThrowingOutOneOfTwoWeaponsLeavesTheFistsMarked)
{
    IWeapon& first = Give(player, "AK47");
    Give(player, "MP5");
    // Both weapons stay equipped while the fists are in hand. The removal must neither draw the
    // remaining MP5 nor leave it marked in the panel.
    panel.TapFists();
    group.Remove(&first);
    EXPECT_EQ(Current(), FistsWeaponKey);
    EXPECT_TRUE(panel.ShowsFists);
}

TEST_F(SelectionTest, TheOtherLayoutShowsWhatIsInHandOnceItIsShown)
{
    WeaponSelector other{fists};
    Panel otherPanel;
    BinderExtension::Bind(other, otherPanel);
    other.Initialize(player, EWeaponTypeView::Default);
    GiveAmmo(player, "7.62mm", 45);
    Give(player, "MP5");
    IWeapon& rifle = Give(player, "AK47");
    panel.Tap(rifle);
    // The tap came through the first panel. The second layout is asked to refresh itself and must
    // then show the rifle in hand, not the MP5 that was given first.
    other.UpdateView();
    EXPECT_EQ(otherPanel.Text, "30/45");
    // This selector and its panel live only in this test, while the player and the fists belong to
    // the fixture and outlast them.
    other.Dispose();
}

TEST_F(SelectionTest, TheFistsShowTheirHandsOnlyWhenHeldInFirstPerson)
{
    // The lookup gives null while the hands are not shown, which is so at the start: the fists are
    // held, but in third person.
    const auto showsHands = [&] { return engine.FindObject("Fistattack/Hands") != nullptr; };
    EXPECT_FALSE(showsHands());
    switcher.SetCameraController(ECameraControllerType::FirstPerson);
    EXPECT_TRUE(showsHands());
    EXPECT_EQ(engine.FindObject("Fistattack")->Parent()->Name(), "FirstPersonWeaponPivot");
    Give(player, "AK47");
    EXPECT_FALSE(showsHands());
}

TEST_F(SelectionTest, AStorageShowsOnlyTheWeaponItSelects)
{
    WeaponStorage storage(player.WeaponsContainer());
    IWeapon& rifle = Items().CreateWeapon(player, "AK47");
    IWeapon& sniper = Items().CreateWeapon(player, "SVD");
    storage.AddWeapon(rifle);
    storage.AddWeapon(sniper);
    // Adding a weapon also selects it, so the SVD is in hand until index 0 brings back the first
    // one and hides the second.
    storage.SelectWeapon(0);
    EXPECT_EQ(Current(), "AK47");
    EXPECT_TRUE(rifle.Visible());
    EXPECT_FALSE(sniper.Visible());
}

TEST_F(SelectionTest, AStorageFindsByKeyAnnouncesEachChangeAndLetsGoWithoutDisposing)
{
    WeaponStorage storage(player.WeaponsContainer());
    std::string heard;
    storage.OnWeaponAdded += {this, [&heard] { heard += "added "; }};
    storage.OnWeaponChange += {this, [&heard](std::string_view key) { heard += fmt::format("{} ", key); }};
    IWeapon& rifle = Items().CreateWeapon(player, "AK47");
    IWeapon& sniper = Items().CreateWeapon(player, "SVD");
    storage.AddWeapon(rifle);
    storage.AddWeapon(sniper);
    // The rifle is already held, so it is neither added again nor drawn. Index 2 is one past the
    // end of two weapons and is ignored too.
    storage.AddWeapon(rifle);
    storage.SelectWeapon(2);
    // Each accepted weapon is heard twice, first the change of the weapon in hand and then the
    // addition.
    EXPECT_EQ(heard, "AK47 added SVD added ") << "a held weapon and an index past the end change nothing";
    EXPECT_EQ(storage.WeaponCount(), 2);
    EXPECT_THAT(storage.GetWeapons(), ElementsAre(&rifle, &sniper));
    EXPECT_EQ(storage.GetWeapon("SVD"), &sniper);
    EXPECT_TRUE(storage.WeaponsIsExist("AK47"));
    EXPECT_FALSE(storage.WeaponsIsExist("M4A1"));
    EXPECT_EQ(Current(), "SVD");

    storage.RemoveAll();
    EXPECT_EQ(storage.WeaponCount(), 0);
    EXPECT_FALSE(storage.GetWeapon("SVD"));
    EXPECT_TRUE(sniper.Visible()) << "the weapons are only let go";
    storage.Dispose();
    storage.AddWeapon(rifle);
    // The unchanged text also shows that RemoveAll raised neither event.
    EXPECT_EQ(heard, "AK47 added SVD added ") << "nobody listens after Dispose";
}

} // namespace

} // namespace vexmoor
