#include "contracts/economy/IItemAwardWindowController.h"
#include "contracts/economy/ISkins.h"
#include "economy/EconomyWindowsTest.h"
#include "economy/award/ItemAwardWindowView.h"
#include "engine/ui/Rect.h"
#include "support/Fingers.h"
#include "support/game/GameClient.h"

#include <gtest/gtest.h>

namespace vexmoor
{
namespace
{

class ItemAwardWindowTest : public EconomyWindowsTest
{
protected:
    ui::Box BoxOf(const char* path) { return ui::Rect::Of(client->Touch().Find(path)).ScreenBox(); }
};

// The frame wraps what it shows: a skin, which has no caption, gets a shorter window than coins with their amount,
// and in both the take button keeps half the margin to the frame's bottom edge.
TEST_F(ItemAwardWindowTest, TheFrameWrapsTheContentOnceItHasSettled)
{
    Enter();
    auto& award = client->Get<IItemAwardWindowController>();
    const auto shownFrame = [&] {
        RunSeconds(0.1f);
        const ui::Box frame = BoxOf("ItemAward/Frame");
        EXPECT_NEAR(BoxOf("ItemAward/Select").Min.y - frame.Min.y, ItemAwardWindowView::Margin / 2, 1);
        return frame;
    };

    award.ShowCurrency(ECurrencyType::Soft, "Reward", " 300", nullptr);
    const ui::Box coins = shownFrame();
    EXPECT_TRUE(client->Touch().IsShown("ItemAward/Caption"));

    const ShopSkinData& pilot = client->Get<IShopSkinsDataProvider>().GetShopSkinDataByName("Pilot");
    award.ShowSkin(pilot.Icon, "Pilot", nullptr);
    const ui::Box skin = shownFrame();
    EXPECT_FALSE(client->Touch().IsShown("ItemAward/Caption"));
    EXPECT_LT(skin.Size.y, coins.Size.y);
    EXPECT_NEAR(skin.Size.x, coins.Size.x, 1);
}

} // namespace
} // namespace vexmoor
