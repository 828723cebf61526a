/*
 * Pictures the take-backpack window in two languages at two screen shapes and checks that its
 * buttons can be pressed in each. The fixture sets up the HUD and the window in one engine, joins
 * the controller to the instantiated view and keeps five items, which Open adds afresh for each
 * language. The window then stays open while the screen changes size.
 */
#include "characters/YardTest.h"
#include "contracts/weapons/InventoryItemData.h"
#include "engine/scene/ObjectPools.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Text.h"
#include "frame/pooling/IPoolWrapper.h"
#include "hud/elements/HudControllerView.h"
#include "services/translator/LocalizationTranslateController.h"
#include "world/backpackwindow/TakeBackpackWindowController.h"
#include "world/backpackwindow/TakeBackpackWindowView.h"

#include <deque>

namespace vexmoor
{

namespace
{

// Reports the take-backpack window whatever is asked of it, so closing the window in Open moves
// the battle to no other state.
struct StayingWindows final : IWindowFSM<EGameWindowType>
{
    EGameWindowType CurrentState() const override { return EGameWindowType::TakeBackpackWindow; }
    void Initialize(EGameWindowType) override {}
    void Advance(EGameWindowType) override {}
    void Dispose() override {}
};

/// Anna stands before a start backpack and a player's backpack, with the battle's HUD and the take-backpack window.
class BackpackScreensTest : public YardTest
{
protected:
    BackpackScreensTest()
    {
        Engine& engine = anna.Client.GetEngine();
        // The row template is declared as a pool before the window, which works through the pool
        // wrapper, is given any item.
        engine.Pools().Declare(std::vector<std::string>{"Ui/Battle/TakeBackpackItem"});
        engine.Instantiate(resources.Require<ObjectTemplate>("Ui/Hud/Hud"));
        GameObject& screen = engine.Instantiate(resources.Require<ObjectTemplate>("Ui/Battle/TakeBackpackWindow"));
        BinderExtension::Bind(window, screen.RequireComponent<TakeBackpackWindowView>());
        for (const auto& [name, position] : {std::pair("World/BackpackDropItemGold", Vector3(-1.2f, 1.15f, 4)),
                                             std::pair("World/BackpackDropItemSilver", Vector3(1.4f, 1.15f, 5))})
            engine.Instantiate(resources.Require<ObjectTemplate>(name)).SetPosition(position);

        window.Initialize(anna.Player.Inventory());
        for (const char* text : {"M249&0&1", "7.62mm&1&120", "MEDIUM_AID_KIT&2&1", "HEAVY_ARMOR&3&100", "Glock17&0&1"})
            items.push_back(InventoryItemData::Deserialize(text, resources));
    }

    /// The rows take their texts when they are made, as a battle is played in one language.
    void Open(ELanguage language)
    {
        // On the second call the window is still open with rows in the first language, so it is
        // closed before the language changes.
        window.Close();
        translator.SetLanguage(language);
        for (InventoryItemData& item : items)
            window.Add(item);
        window.Show();
        anna.Client.Touch().Tap(*anna.Client.GetEngine().FindObject("Rows")->Children()[0]);
    }

    const Visitor anna = Enter({0, 0.05f, 0});
    LocalizationTranslateController translator{anna.Client.GetEngine(), {}, {}};
    StayingWindows windows;
    TakeBackpackWindowController window{anna.Get<IPoolWrapper>(), windows, translator};
    // A deque leaves its elements where they are as it grows, so what the window was given stays
    // valid.
    std::deque<InventoryItemData> items;
};

TEST_F(BackpackScreensTest, TheWindowFitsWideAndSquareScreensInBothLanguages)
{
    for (const ELanguage language : {ELanguage::English, ELanguage::Russian})
    {
        Open(language);
        for (const auto& [name, size] : {std::pair("16x9", Vector2(1280, 720)), std::pair("4x3", Vector2(960, 720))})
        {
            // Both sizes are 720 high, so only the width changes; half a second then passes before
            // the buttons are tried.
            anna.Client.GetEngine().SetScreenSize(size);
            RunSeconds(0.5f);
            Fingers& fingers = anna.Client.Touch();
            EXPECT_TRUE(fingers.CanPress("Take")) << name;
            EXPECT_TRUE(fingers.CanPress("Close")) << name;
            anna.Client.SaveScreenshot(fmt::format("Backpack-{}-{}", EnumName(language), name));
        }
    }
}

} // namespace

} // namespace vexmoor
