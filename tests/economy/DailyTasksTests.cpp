/*
 * Drives the daily tasks window of the fixture hub by taps and checks its labels, the player's
 * balances and the stored slots. The screen helpers take a child index from 0 and the data helper
 * a rank from 1, so screen slot 0 shows the task of rank 1. Progress made outside the window goes
 * into the progress storage, is saved, and reaches the screen through ReEnter, which starts the
 * game again on the same profile. Time limits are crossed by moving the wall clock and then
 * running frames before looking.
 */
#include "economy/EconomyWindowsTest.h"
#include "economy/tasks/DailyTasksDataProvider.h"
#include "economy/tasks/DailyTasksProgressStorage.h"
#include "economy/tasks/IDailyTasksWindow.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/profile/IPlayerPrefsSecure.h"
#include "frame/profile/SharedData.h"
#include "support/Fingers.h"
#include "support/game/GameClient.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

class DailyTasksTest : public EconomyWindowsTest
{
protected:
    GameObject& Slot(size_t index) { return *client->Touch().Find("DailyTasks/Tasks").Children()[index]; }
    GameObject& Action(size_t index) { return *Slot(index).Find("Content/Action"); }
    std::string Text(size_t index, std::string_view path)
    {
        return Slot(index).Find(path)->GetComponent<ui::Text>()->GetText();
    }
    // Goes from rank to slot to TaskId to the task's data, so it follows whatever task the slot
    // holds at the moment of the call. Tests copy the result into a DailyTaskData when they need
    // it after the slot may have changed.
    const DailyTaskData& Task(int rank)
    {
        const auto* slot = client->Get<IDailyTasksProgressStorage>().GetDailyTaskProgressDataByRank(rank);
        return client->Get<IDailyTasksDataProvider>().GetDailyTaskById(slot->TaskId);
    }
    // The set drops duplicates, so a size of 3 means that the three slots hold three different
    // kinds.
    std::set<EDailyTasksType> Kinds() { return {Task(1).TaskType, Task(2).TaskType, Task(3).TaskType}; }
    int Soft() { return client->Get<ICurrencyStorage<ECurrencyType>>().GetCurrency(ECurrencyType::Soft); }
};

TEST_F(DailyTasksTest, ATakenRewardLocksItsSlotForADayAndAnEarlyFinishGivesANewTaskAtOnce)
{
    Enter();
    EXPECT_TRUE(client->Get<IPlayerPrefsSecure>().HasKey(DailyTasksProgressStorage::PrefsKey));
    EXPECT_EQ(Kinds().size(), 3u);
    // A task with FullValueForDone counts as one whole and reads 0/1 whatever its Value is;
    // without the flag a Value of 5 reads 0/5.
    EXPECT_EQ(Text(0, "Content/Progress/Label"), fmt::format("0/{}", Task(1).FullValueForDone ? 1 : Task(1).Value));

    // A battle finishes the first task; the hub shows it again when the player comes back.
    auto& slots = client->Get<IDailyTasksProgressStorage>();
    // Progress is given by kind, not by slot. As the kinds were just found to differ, this
    // finishes the task of rank 1 and leaves the other two alone.
    slots.AddProgress(Task(1).TaskType, Task(1).Value);
    slots.SaveTasks();
    ReEnter();
    RunFrames(2);
    const DailyTaskData first = Task(1);
    EXPECT_EQ(Text(0, "Content/Action/Label"), "Take");
    const int before = Soft();
    client->Touch().Tap(Action(0));
    EXPECT_EQ(client->Touch().Find("ItemAward/Caption").GetComponent<ui::Text>()->GetText(),
              std::to_string(first.RewardValue));
    client->Touch().Tap("ItemAward/Select");
    EXPECT_EQ(Soft(), before + first.RewardValue);
    RunFrames(1);
    EXPECT_TRUE(client->Touch().IsShown(*Slot(0).Find("Lock")));
    EXPECT_FALSE(client->Touch().IsShown(Action(0)));
    // The lock lasts a day and a moment of it has already gone, so the whole seconds left are one
    // short of 24:00:00.
    EXPECT_EQ(Text(0, "Lock/Time"), "23:59:59");

    // The second slot offers its early finish only once its time has passed.
    const DailyTaskData second = Task(2);
    EXPECT_FALSE(client->Touch().CanPress(Action(1)));
    SkipWallClock(std::chrono::minutes(second.SkipTimeMinutes));
    RunFrames(2);
    ASSERT_TRUE(client->Touch().CanPress(Action(1)));
    // Exactly the price is added so that a Soft skip can be paid whatever the player owns. The
    // balance is read after this, so the gift does not enter the sum checked below.
    client->Get<ICurrencyStorage<ECurrencyType>>().AddCurrency(ECurrencyType::Soft, second.SkipCost);
    const int beforeSkip = Soft();
    client->Touch().Tap(Action(1));
    client->Touch().Tap("DailyTaskSkip/Apply");
    if (second.SkipType == ECurrencyType::Ad)
        WatchVideo();
    const int spent = second.SkipType == ECurrencyType::Soft ? second.SkipCost : 0;
    // With a Soft price of 100 and a reward of 150 the balance rises by 50; after a video nothing
    // is spent and it rises by 150. The reward is already counted here, before Select is tapped.
    EXPECT_EQ(Soft(), beforeSkip - spent + second.RewardValue);
    client->Touch().Tap("ItemAward/Select");
    EXPECT_FALSE(client->Touch().IsShown("DailyTaskSkip/Apply"));
    const DailyTaskData replacement = Task(2);
    // Kinds() alone would not notice the finished task coming back, as its kind differs from the
    // other two as well, so it is compared separately.
    EXPECT_NE(replacement.TaskType, second.TaskType);
    EXPECT_EQ(Kinds().size(), 3u);
    EXPECT_FALSE(client->Touch().IsShown(*Slot(1).Find("Lock")));

    // The new task's button finishes it early too; it pays nothing by itself.
    SkipWallClock(std::chrono::minutes(replacement.SkipTimeMinutes));
    RunFrames(2);
    const int beforeCancel = Soft();
    client->Touch().Tap(Action(1));
    EXPECT_TRUE(client->Touch().IsShown("DailyTaskSkip/Apply"));
    client->Touch().Tap("DailyTaskSkip/Close");
    EXPECT_EQ(Soft(), beforeCancel);
    EXPECT_FALSE(client->Touch().IsShown("ItemAward/Select"));

    // A day on, the locked slot gets a task of its rank that differs from the other two.
    SkipWallClock(std::chrono::hours(24));
    RunFrames(2);
    EXPECT_FALSE(client->Touch().IsShown(*Slot(0).Find("Lock")));
    EXPECT_EQ(Task(1).Rank, 1);
    EXPECT_EQ(Kinds().size(), 3u);
}

TEST_F(DailyTasksTest, TheEarlyFinishSaysWhatItCostsAndThatAVideoHasNoPrice)
{
    Enter();
    const auto skipText = [&] {
        return client->Touch().Find("DailyTaskSkip/Skip/Text").GetComponent<ui::Text>()->GetText();
    };
    auto& dialog = client->Get<IDailyTaskSkipMessage>();
    // Only the first currency and amount decide the price line; both calls pass the same second
    // pair. No button is pressed here, so there is no callback to give.
    dialog.Show(ECurrencyType::Soft, 100, ECurrencyType::Soft, 150, nullptr);
    RunFrames(1);
    EXPECT_EQ(skipText(), "It costs");
    EXPECT_TRUE(client->Touch().IsShown("DailyTaskSkip/Skip/Price/Value"));

    // Shown again without closing, so this also proves that the price left visible by the Soft
    // call gets hidden.
    dialog.Show(ECurrencyType::Ad, 1, ECurrencyType::Soft, 150, nullptr);
    RunFrames(1);
    EXPECT_TRUE(client->Touch().IsShown("DailyTaskSkip/Skip/Text"));
    EXPECT_EQ(skipText(), "Watch one video");
    EXPECT_FALSE(client->Touch().IsShown("DailyTaskSkip/Skip/Price/Value"));
}

TEST_F(DailyTasksTest, ARespectRewardRaisesBothRatingsAlike)
{
    Enter();
    auto& slots = client->Get<IDailyTasksProgressStorage>();
    const DailyTaskData respect = client->Get<IDailyTasksDataProvider>().GetDailyTaskById(301);
    ASSERT_EQ(respect.RewardType, ECurrencyType::Danger);
    // Replaces whatever task the slot had with one already at its full Value, so the button offers
    // the reward as soon as the hub is back. The task must be of rank 3, because the screen is
    // read at index 2.
    slots.SetDailyTaskProgressData({.Rank = respect.Rank, .TaskId = respect.Id, .Progress = respect.Value});
    slots.SaveTasks();
    ReEnter();
    RunFrames(2);
    auto& profile = client->Get<SharedData>();
    const int publicBefore = profile.PlayerDangerPublic;
    const int internalBefore = profile.PlayerDangerInternal;
    const int soft = Soft();
    EXPECT_EQ(Text(2, "Content/Progress/Label"), "1/1");
    client->Touch().Tap(Action(2));
    client->Touch().Tap("ItemAward/Select");
    EXPECT_EQ(profile.PlayerDangerPublic, publicBefore + respect.RewardValue);
    EXPECT_EQ(profile.PlayerDangerInternal, internalBefore + respect.RewardValue);
    EXPECT_EQ(Soft(), soft);
}

} // namespace
} // namespace vexmoor
