/*
 * Works the shipped take-backpack window with simulated touches and checks its row states, what it
 * hands over and how tall its list grows. A test passes item records by Draw or Add, taps rows and
 * buttons, and reads the states in row order. Take, Close and F reach the callback set in the
 * constructor, which notes the marked names as one string. States depend on the player's inventory
 * and on the rows marked or reserved; after a reservation set from outside, UpdateItemViewsStates
 * has to work them out again.
 */
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/InventoryItemData.h"
#include "engine/scene/ObjectPools.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "hud/HudTest.h"
#include "services/translator/LocalizationTranslateController.h"
#include "world/backpackwindow/TakeBackpackItemView.h"
#include "world/backpackwindow/TakeBackpackWindowController.h"
#include "world/backpackwindow/TakeBackpackWindowView.h"

#include <deque>

namespace vexmoor
{

namespace
{

using State = EInventoryGroupBackpackItemState;
using enum EInventoryGroupBackpackItemState;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Remembers where the window asked the battle's window state machine to go.
struct RecordedWindows final : IWindowFSM<EGameWindowType>
{
    EGameWindowType CurrentState() const override { return Current; }
    void Initialize(EGameWindowType start) override { Current = start; }
    void Advance(EGameWindowType target) override { Current = target; }
    void Dispose() override {}

    // Starts as the open window, so finding NothingWindow later proves that the window asked to
    // leave.
    EGameWindowType Current = EGameWindowType::TakeBackpackWindow;
};

/// The shipped take-backpack window over the armory's player, who has only fists and no items.
class BackpackWindowTest : public HudTest
{
protected:
    BackpackWindowTest()
    {
        engine.Pools().Declare(std::vector<std::string>{"Ui/Battle/TakeBackpackItem"});
        Instantiate(R"({"children": ["Ui/Battle/TakeBackpackWindow"]})");
        // The controller gets its view before it is initialized and shown.
        Join<TakeBackpackWindowView>(window);
        window.Initialize(player.Inventory());
        // Adds one string per report, each name followed by a space. A report with nothing marked
        // adds an empty string, which tells it apart from no report at all.
        window.SetOnTakeSelectedItems({this, [this](std::span<IInventoryItemData* const> items) {
                                           std::string names;
                                           for (const IInventoryItemData* item : items)
                                               names += item->Name() + " ";
                                           taken.push_back(names);
                                       }});
        window.Show();
    }

    // The text has to parse, as the result is dereferenced unchecked; an unknown kind number still
    // does. The deque keeps each record at its address, by which the window and the tests refer to
    // it.
    IInventoryItemData& Item(std::string text) { return items.emplace_back(*InventoryItemData::TryDeserialize(text)); }
    std::vector<IInventoryItemData*> Items(std::initializer_list<const char*> texts)
    {
        std::vector<IInventoryItemData*> made;
        for (const char* text : texts)
            made.push_back(&Item(text));
        return made;
    }

    // Read afresh from the scene at each call, so the result is right even after a redraw has
    // added or dropped rows.
    std::vector<TakeBackpackItemView*> Rows() const
    {
        std::vector<TakeBackpackItemView*> rows;
        for (GameObject* child : fingers.Find("Rows").Children())
            rows.push_back(&child->RequireComponent<TakeBackpackItemView>());
        return rows;
    }
    std::vector<State> States() const
    {
        std::vector<State> states;
        for (const TakeBackpackItemView* row : Rows())
            states.push_back(row->CurrentState());
        return states;
    }
    /// Scrolls the list to it first, as a player must past three and a half rows.
    void TapRow(int index)
    {
        fingers.ScrollTo(Rows().at(index)->Object());
        fingers.Tap(Rows().at(index)->Object());
    }
    float ListHeight() const { return ui::Rect::Of(fingers.Find("List")).SizeDelta().y; }

    LocalizationTranslateController translator{engine, {}, {}};
    RecordedWindows windows;
    TakeBackpackWindowController window{container.Resolve<IPoolWrapper>(), windows, translator};
    std::deque<InventoryItemData> items;
    std::vector<std::string> taken;
};

TEST_F(BackpackWindowTest, RowsAreMarkedByTouchAndTakeAndCloseHandOverTheMarkedOnes)
{
    window.Draw(Items({"AK47&0&1", "M4A1&0&1", "AK47&0&1", "5.56mm&1&60", "MEDIUM_AID_KIT&2&1", "LIGHT_ARMOR&3&40"}));
    ASSERT_EQ(Rows().size(), 6u);
    // For armor the label shows this word and not the 40 from the record.
    EXPECT_EQ(Rows()[5]->Object().Find("QuantityLabel")->RequireComponent<ui::Text>().GetText(), "Armor");

    // With no weapon held, one row of each weapon name can be marked.
    TapRow(0);
    EXPECT_THAT(States(), ElementsAre(Selected, Normal, Disabled, Normal, Normal, Normal));
    EXPECT_FALSE(fingers.CanPress(Rows()[2]->Object())) << "A disabled row takes no taps.";
    TapRow(4);
    // The callback only records, so nothing enters the inventory: all six rows stay, and the
    // second AK47 is free again once the first loses its mark.
    fingers.Tap("Take");
    EXPECT_THAT(taken, ElementsAre("AK47 MEDIUM_AID_KIT "));
    EXPECT_THAT(States(), ElementsAre(Normal, Normal, Normal, Normal, Normal, Normal)) << "Every mark is dropped.";

    fingers.Tap("Take");
    EXPECT_EQ(taken.back(), "") << "Take with nothing marked still reports.";
    TapRow(0);
    fingers.PressKey("F");
    EXPECT_EQ(taken.back(), "AK47 ") << "F takes on a keyboard.";

    TapRow(1);
    TapRow(3);
    // The second tap takes the mark off again, which is why the ammo is missing from what Close
    // hands over.
    TapRow(3);
    TapRow(5);
    fingers.Tap("Close");
    EXPECT_EQ(taken.back(), "M4A1 LIGHT_ARMOR ");
    EXPECT_EQ(windows.Current, EGameWindowType::NothingWindow);
}

TEST_F(BackpackWindowTest, OnceArmedOneWeaponIsMarkedAtATimeAndHeldOrReservedNamesStayDisabled)
{
    Give(player, "AK47");
    const auto shown = Items({"AK47&0&1", "M4A1&0&1", "SVD&0&1", "Glock17&0&1"});
    window.Draw(shown);
    // The AK47 in hand disables its row.
    window.UpdateItemViewsStates();
    EXPECT_THAT(States(), ElementsAre(Disabled, Normal, Normal, Normal));

    TapRow(1);
    // Now that a weapon is held, one mark shuts out the other weapons whatever their names, unlike
    // the unarmed case, where only the twin was shut out.
    EXPECT_THAT(States(), ElementsAre(Disabled, Selected, Disabled, Disabled));
    TapRow(1);
    EXPECT_THAT(States(), ElementsAre(Disabled, Normal, Normal, Normal));

    // The collector reserves the SVD: a second SVD cannot be marked.
    window.Add(Item("SVD&0&1"));
    // The row is found by the record, so of two equal SVDs only the first is reserved.
    window.SetItemViewState(*shown[2], DisabledSelected);
    window.UpdateItemViewsStates();
    // A reservation blocks its own name only: the M4A1 and the Glock17 stay open, where a touch
    // mark would have disabled them.
    EXPECT_THAT(States(), ElementsAre(Disabled, Normal, DisabledSelected, Normal, Disabled));
    // A reserved row does not answer to touch.
    TapRow(2);
    EXPECT_EQ(States()[2], DisabledSelected);
}

TEST_F(BackpackWindowTest, MarksOfAListKindStopAtTheFreeSlots)
{
    IInventory& inventory = player.Inventory();
    const int free = inventory.AidKits().FreeCount();
    // Without a free slot there would be nothing to mark, and the steps below would prove nothing.
    ASSERT_GE(free, 1);
    std::vector<IInventoryItemData*> kits;
    // Makes one kit more than fits. With 2 free slots there are rows 0 to 2: marking 0 and 1
    // disables 2, and unmarking 0 opens it again.
    for (int i = 0; i <= free; ++i)
        kits.push_back(&Item("MEDIUM_AID_KIT&2&1"));
    window.Draw(kits);

    for (int i = 0; i < free; ++i)
        TapRow(i);
    EXPECT_EQ(States().back(), Disabled);
    TapRow(0);
    EXPECT_EQ(States().back(), Normal) << "An unmark frees every disabled row.";

    // Reservations as many as the free slots leave nothing to mark after an update.
    for (int i = 0; i < free; ++i)
        window.SetItemViewState(*kits[i], DisabledSelected);
    // Reserved rows count against the free slots just as marked ones do.
    window.UpdateItemViewsStates();
    EXPECT_EQ(States().back(), Disabled);
}

TEST_F(BackpackWindowTest, TheListGrowsToThreeAndAHalfRowsAndAnItemOfAnUnknownKindGetsNoRow)
{
    const auto shown = Items({"M249&0&1", "X&9&1", "SVD&0&1", "Glock17&0&1", "MP5&0&1", "SCARb&0&1"});
    window.Draw(std::vector{shown[0]});
    // Measured from the window itself, so the test holds if the row's height is restyled.
    const float oneRow = ListHeight();
    window.Draw(shown);
    EXPECT_EQ(Rows().size(), 5u);
    // Five rows would need more, but the height stops at 3.5 so that a cut-off row hints at
    // scrolling.
    EXPECT_FLOAT_EQ(ListHeight(), oneRow * 3.5f);

    // A redraw keeps the rows that stay, with their marks.
    TapRow(1);
    // The tapped row 1 is the SVD, since X has no row. It stays first although it is passed second
    // here: rows that remain keep their old order.
    window.Draw(std::vector{shown[3], shown[2]});
    EXPECT_THAT(States(), ElementsAre(Selected, Normal));

    window.Draw(std::vector<IInventoryItemData*>());
    EXPECT_THAT(Rows(), IsEmpty());
    // An emptied list keeps the height of one row, and the window stays open until it is closed.
    EXPECT_FLOAT_EQ(ListHeight(), oneRow);
    EXPECT_TRUE(window.IsOpen());
    window.Close();
    EXPECT_FALSE(fingers.IsShown("Take"));
}

} // namespace

} // namespace vexmoor
