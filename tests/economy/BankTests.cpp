/*
 * Tests the bank's video products, both through the shop window and directly on the cooldown
 * controller. The window tests tap buttons, play a video to its end or break it off, and read the
 * wallet and labels back. The last test replaces the time source with a clock that stands still,
 * so that the end of a rest can be met to the millisecond. In both ways the rest has to survive in
 * the secure preferences, since a restart or a second controller knows it only from there.
 */
#include "economy/EconomyWindowsTest.h"
#include "economy/bank/AdProductsCooldownController.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "frame/access/IEngineTimeProvider.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/profile/IPlayerPrefsSecure.h"
#include "support/Fingers.h"
#include "support/game/GameClient.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using BankTest = EconomyWindowsTest;

GameObject& Product(GameClient& client, size_t index)
{
    // The index is the row's place in the list and isn't checked, so the window must be open with
    // its rows built.
    return *client.Touch().Find("ShopBank/Products/Rows").Children()[index];
}

std::string TextOf(GameObject& object)
{
    return std::string(object.GetComponent<ui::Text>()->GetText());
}

TEST_F(BankTest, AWatchedVideoPaysItsProductWhichThenRestsFourHoursAcrossARestart)
{
    GameClient& anna = Enter();
    Open(EBaseWindowType::ShopBank);
    auto& wallet = anna.Get<ICurrencyStorage<ECurrencyType>>();
    const int before = wallet.GetCurrency(ECurrencyType::Soft);

    // A video closed early pays nothing and leaves the product on offer.
    anna.Touch().Tap(*Product(anna, 0).Find("Buy"));
    WatchVideo(false);
    EXPECT_EQ(wallet.GetCurrency(ECurrencyType::Soft), before);
    EXPECT_TRUE(anna.Touch().CanPress(*Product(anna, 0).Find("Buy")));

    anna.Touch().Tap(*Product(anna, 0).Find("Buy"));
    WatchVideo();
    EXPECT_EQ(TextOf(anna.Touch().Find("ItemAward/Caption")), " 300");
    anna.Touch().Tap("ItemAward/Select");
    EXPECT_FALSE(anna.Touch().IsShown("ItemAward/Select"));
    EXPECT_EQ(wallet.GetCurrency(ECurrencyType::Soft), before + 300);
    RunFrames(1);
    // Up to ten seconds may pass between the purchase and this reading before the pattern fails.
    EXPECT_THAT(TextOf(*Product(anna, 0).Find("Cooldown/Time")), testing::MatchesRegex("3:59:5[0-9]"));
    EXPECT_FALSE(anna.Touch().CanPress(*Product(anna, 0).Find("Buy")));
    // The rest belongs to one product and doesn't block the others.
    EXPECT_TRUE(anna.Touch().CanPress(*Product(anna, 1).Find("Buy")));

    ReEnter();
    Open(EBaseWindowType::ShopBank);
    EXPECT_FALSE(anna.Touch().CanPress(*Product(anna, 0).Find("Buy")));
    // The rest runs on wall-clock time, so moving that clock is enough to end it.
    SkipWallClock(std::chrono::hours(4));
    RunFrames(2);
    EXPECT_TRUE(anna.Touch().CanPress(*Product(anna, 0).Find("Buy")));
    EXPECT_TRUE(anna.Get<IPlayerPrefsSecure>().HasKey(AdProductsCooldownController::PrefsKey));
}

TEST_F(BankTest, AProductWithABonusShowsItsParts)
{
    GameClient& anna = Enter();
    Open(EBaseWindowType::ShopBank);
    EXPECT_EQ(TextOf(*Product(anna, 0).Find("Amount")), "<color=yellow> 300!</color>");
    EXPECT_EQ(TextOf(*Product(anna, 2).Find("Amount")), "1 000 +  500 free\n<color=yellow>Total 1 500!</color>");
    EXPECT_EQ(TextOf(*Product(anna, 2).Find("Buy/Label")), "Watch");
}

class StoppedClock final : public IEngineTimeProvider
{
public:
    void SyncDateTimeFromServer() override {}
    float Time() const override { return 0; }
    // The type needs its namespace here, because the method of the same name hides it inside the
    // class.
    vexmoor::DateTime DateTime() const override { return Now; }
    float Offset() const override { return 0; }
    void SetOffset(float) override {}

    vexmoor::DateTime Now = *DateTime::Parse("03/07/2025 18:05:09");
};

TEST_F(BankTest, AProductRestsUntilJustAfterItsStoredInstantAndKeepsItsEntry)
{
    GameClient& anna = Enter();
    auto& prefs = anna.Get<IPlayerPrefsSecure>();
    StoppedClock clock;
    AdProductsCooldownController cooldowns(prefs, clock);
    cooldowns.UseProduct("CoinsSmall");
    cooldowns.Save();
    // What is stored is the instant at which the rest ends, not its start: 18:05:09 plus four
    // hours.
    EXPECT_EQ(prefs.GetString(AdProductsCooldownController::PrefsKey), R"({"CoinsSmall":"03/07/2025 22:05:09"})");

    // The two controllers share only the preferences and the clock, so what this one knows comes
    // from Load.
    AdProductsCooldownController loaded(prefs, clock);
    loaded.Load();
    clock.Now = clock.Now + std::chrono::hours(4);
    // At the exact end instant the remaining time is already zero, yet the product still rests;
    // one millisecond more frees it.
    EXPECT_FALSE(loaded.IsProductAvailable("CoinsSmall"));
    EXPECT_EQ(loaded.GetRemainingTime("CoinsSmall"), TimeSpan::zero());
    clock.Now = clock.Now + std::chrono::milliseconds(1);
    EXPECT_TRUE(loaded.IsProductAvailable("CoinsSmall"));
    // A product without an entry in the record is available.
    EXPECT_TRUE(loaded.IsProductAvailable("CoinsLarge"));

    // Nothing stored leaves what is known; a rest that has passed stays in the record.
    prefs.SetString(AdProductsCooldownController::PrefsKey, "");
    loaded.Load();
    loaded.Save();
    EXPECT_EQ(prefs.GetString(AdProductsCooldownController::PrefsKey), R"({"CoinsSmall":"03/07/2025 22:05:09"})");
}

} // namespace
} // namespace vexmoor
