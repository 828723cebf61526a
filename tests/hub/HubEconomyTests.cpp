/*
 * Plays one long visit of a new player to the hub through the real interface: earning in the bank,
 * buying a skin, taking and skipping daily tasks, and restarting twice. The steps build on each
 * other, since the skin is paid with the bank's awards and the tasks need the progress saved
 * before the first restart. Balances are compared with what was read just before a step, and the
 * last part checks that the results survived the restart.
 */
#include "contracts/economy/IDailyTasksProgressStorage.h"
#include "economy/bank/AdProductsCooldownController.h"
#include "economy/tasks/DailyTasksDataProvider.h"
#include "frame/profile/IPlayerPrefsSecure.h"
#include "frame/profile/SharedData.h"
#include "services/ads/IAds.h"
#include "support/Fingers.h"
#include "support/game/HubTest.h"

namespace vexmoor
{
namespace
{

class HubEconomyTest : public HubTest
{
protected:
    // Looks the task up anew on each call, so after a replacement the same rank gives the new
    // task.
    const DailyTaskData& Task(int rank) { return TaskOf(*client, rank); }

    GameClient* client = nullptr;
};

TEST_F(HubEconomyTest, ANewPlayerEarnsInTheBankDressesInTheShopFinishesATaskAndKeepsItAllAcrossARestart)
{
    client = &Arrive();
    // The bank's lots are paid for by watching videos, so one has to be ready before the visit
    // begins.
    ASSERT_TRUE(RunUntil([&] { return client->Get<IAds>().IsReadyRewarded(); }, 10));

    // Three videos in the bank, each paying its lot, which then rests.
    client->Touch().Tap("MainMenu/Bank");
    RunSeconds(2);
    for (size_t lot = 0; lot < 3; ++lot)
    {
        // The button may need a while before it can be pressed again after the last video, hence
        // the wait before each lot.
        ASSERT_TRUE(RunUntil([&] { return client->Touch().CanPress(*BankLot(*client, lot).Find("Buy")); }, 10)) << lot;
        client->Touch().Tap(*BankLot(*client, lot).Find("Buy"));
        WatchVideo(*client);
        TakeAward(*client, "the bank");
        EXPECT_FALSE(client->Touch().CanPress(*BankLot(*client, lot).Find("Buy"))) << lot;
    }
    EXPECT_EQ(Soft(*client), 300 + 600 + 1500);

    // In the hub the shops' tabs lead nowhere: the skins shop stands at its own place, and its award window puts the
    // skin on the hub's avatar.
    client->Touch().Tap("ShopBankBoard/ShopBank/Frame/OpenSkins");
    EXPECT_EQ(WindowsOf(*client).CurrentState(), EBaseWindowType::ShopBank);
    client->Touch().Tap("ShopBankBoard/ShopBank/Frame/Close");
    client->Touch().Tap("MainMenu/Skins");
    EXPECT_EQ(WindowsOf(*client).CurrentState(), EBaseWindowType::ShopSkins);
    RunSeconds(2);
    client->Touch().Tap(*SkinRow(*client, 1).Find("Buy"));
    TakeAward(*client, "the skins shop");
    // The three lots gave 300 + 600 + 1500 = 2400, and the skin costs 1000 of them.
    EXPECT_EQ(Soft(*client), 2400 - 1000);
    EXPECT_EQ(client->Get<SharedData>().SkinName, "DesertRanger");
    EXPECT_TRUE(WearsBodyOf(*client, "DesertRanger"));
    client->SaveScreenshot("hub-skins-worn");
    client->Touch().Tap("ShopSkinsBoard/ShopSkins/Frame/Close");
    EXPECT_EQ(WindowsOf(*client).CurrentState(), EBaseWindowType::MainMenu);

    // A battle's progress completes the first task, which the hub shows when the player comes back. The second visit
    // asks for a rating instead of advertising again.
    client->Get<IDailyTasksProgressStorage>().AddProgress(Task(1).TaskType, Task(1).Value);
    // Has to come before the restart, which goes on from what was stored.
    client->Get<IDailyTasksProgressStorage>().SaveTasks();
    const auto comeBack = [&] {
        client->Restart();
        ASSERT_TRUE(RunUntil(
            [&] {
                // Being in the scene is not enough: the player must have control and a video must
                // be ready before the test can tap on.
                return client->IsIn(ESceneType::Base) && HasControl(*client) && client->Get<IAds>().IsReadyRewarded();
            },
            40));
    };
    comeBack();
    EXPECT_EQ(WindowsOf(*client).CurrentState(), EBaseWindowType::RateMeWindow);
    client->Touch().Tap("RateMe/Stars/Star5");
    EXPECT_EQ(WindowsOf(*client).CurrentState(), EBaseWindowType::MainMenu);

    // Read before the tap, because the values may change once the task is taken.
    const int firstReward = Task(1).RewardValue;
    int soft = Soft(*client);
    // Rows are counted from 0 but ranks from 1, so row 0 shows Task(1).
    client->Touch().Tap(TaskAction(*client, 0));
    TakeAward(*client, "the taken task");
    EXPECT_EQ(Soft(*client), soft + firstReward);

    // A copy, not a reference: rank 2 holds another task after the skip, and the old cost, reward
    // and Id are still needed.
    const DailyTaskData skipped = Task(2);
    // Moves the clock by the task's own skip time instead of waiting for it.
    SkipWallClock(std::chrono::minutes(skipped.SkipTimeMinutes));
    RunFrames(2);
    soft = Soft(*client);
    client->Touch().Tap(TaskAction(*client, 1));
    client->Touch().Tap("DailyTaskSkip/Apply");
    if (skipped.SkipType == ECurrencyType::Ad)
        WatchVideo(*client);
    TakeAward(*client, "the finished task");
    // Just a price in soft currency lowers the balance checked here. With a cost of 50 and a
    // reward of 200 it would grow by 150; paid with a video, by the full 200.
    const int spent = skipped.SkipType == ECurrencyType::Soft ? skipped.SkipCost : 0;
    EXPECT_EQ(Soft(*client), soft - spent + skipped.RewardValue);
    EXPECT_NE(Task(2).Id, skipped.Id);
    const int kept = Soft(*client);
    const int replacement = Task(2).Id;

    // Neither window comes again, and all of the above is still there.
    comeBack();
    // Gives a window that would open by itself the time to do so before its absence is checked.
    RunSeconds(6);
    EXPECT_EQ(WindowsOf(*client).CurrentState(), EBaseWindowType::MainMenu);
    EXPECT_EQ(Soft(*client), kept);
    EXPECT_EQ(client->Get<SharedData>().SkinName, "DesertRanger");
    EXPECT_TRUE(WearsBodyOf(*client, "DesertRanger"));
    // The task taken before the restart must still be locked, or its reward could be collected
    // again.
    EXPECT_TRUE(client->Touch().IsShown(*TaskRow(*client, 0).Find("Lock")));
    EXPECT_EQ(Task(2).Id, replacement);
    EXPECT_TRUE(client->Get<IPlayerPrefsSecure>().HasKey(AdProductsCooldownController::PrefsKey));
    client->Touch().Tap("MainMenu/Bank");
    RunSeconds(2);
    EXPECT_FALSE(client->Touch().CanPress(*BankLot(*client, 0).Find("Buy"))) << "The first lot still rests.";
    client->SaveScreenshot("hub-bank-resting");
}

} // namespace
} // namespace vexmoor
