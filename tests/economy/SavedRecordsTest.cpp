// The economy's saved records: each is one signed JSON text, read once and written whole.
#include "economy/offerwall/AppRuntimeController.h"
#include "economy/skins/ShopSkinsDataProvider.h"
#include "economy/skins/ShopSkinsStorage.h"
#include "economy/statistics/GameStatisticStorage.h"
#include "economy/tasks/DailyTasksDataProvider.h"
#include "economy/tasks/DailyTasksProgressStorage.h"
#include "engine/core/Strings.h"
#include "frame/access/IEngineResourceProvider.h"
#include "frame/profile/IPlayerPrefsSecure.h"
#include "services/ServicesTest.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using testing::ElementsAre;

// Starts the services for each test, while the storages under test are made by hand over the same
// Prefs. A second storage therefore stands for the next start of the game: it knows only what the
// first one wrote.
class SavedRecordsTest : public ServicesTest
{
protected:
    SavedRecordsTest() { Start(); }

    IPlayerPrefsSecure& Prefs() { return Get<IPlayerPrefsSecure>(); }
    // Gives the record's text as the secure prefs return it, so the tests can compare the JSON
    // itself. A key that was not written reads as an empty string.
    std::string Stored(std::string_view key) { return Prefs().GetString(key); }
};

TEST_F(SavedRecordsTest, DailyTasksAdvanceByTheirDefinitionAndKeepTheirSlots)
{
    // Tasks 3, 4 and 5 share rank 3, and a rank has one slot, so the rows below try them one at a
    // time.
    resources.Override("Jsons/DailyTasks.json", R"({
        "1": {"Id": 1, "Rank": 1, "TaskType": "KillEnemiesInDeatmatch", "Value": 10, "Enabled": true},
        "2": {"Id": 2, "Rank": 2, "TaskType": "DealDamage", "Value": 500, "FullValueForDone": true, "Enabled": true},
        "3": {"Id": 3, "Rank": 3, "TaskType": "HitTheTopInDeatmatch", "Value": 3, "FullValueForDone": true,
              "Enabled": true},
        "4": {"Id": 4, "Rank": 3, "TaskType": "HitTheTopInBattleRoyale", "Value": 3, "Enabled": true},
        "5": {"Id": 5, "Rank": 3, "TaskType": "MakeHeadshots", "Value": 3, "Enabled": false}})");
    DailyTasksDataProvider tasks(Get<IEngineResourceProvider>(), engine.GetRandom());
    tasks.LoadData("Jsons/DailyTasks");

    struct Case
    {
        int TaskId;
        int Progress;
        std::vector<int> Reports;
        int Expected;
    };
    // In the first row 9 + 3 would be 12 and is held at 10, where the second report leaves it. For
    // task 2 a report of 499 is dropped, not kept towards the next, and 501 then sets exactly 500.
    // For task 3 a smaller number is the better place: 4 misses the third place, while 1 completes
    // the task with the full 3.
    const std::vector<Case> cases{
        {1, 9, {3, 3}, 10},                                         // a count stops at its target
        {1, 0, {0}, 0},                                             // an aid kit used at full health
        {2, 0, {499}, 0},                                           // one report must meet the target
        {2, 0, {499, 501}, 500}, {3, 0, {4}, 0},                    // a place must be at least as good
        {3, 0, {3}, 3},          {3, 0, {1}, 3}, {4, 0, {1, 1}, 2}, // places without the one-go flag add up
        {5, 0, {3}, 0},                                             // a task switched off never moves
    };
    for (const Case& test : cases)
    {
        // Without this Initialize could read what the row before it left in the prefs.
        Prefs().DeleteKey(DailyTasksProgressStorage::PrefsKey);
        DailyTasksProgressStorage slots(Prefs(), tasks);
        slots.Initialize();
        const DailyTaskData& task = tasks.GetDailyTaskById(test.TaskId);
        // TargetProgress is left out, so the limit the rows expect is the Value in the task's
        // definition.
        slots.SetDailyTaskProgressData({.Rank = task.Rank, .TaskId = task.Id, .Progress = test.Progress});
        // A report names a type of task and no slot; the storage itself finds which slots it
        // concerns.
        for (const int report : test.Reports)
            slots.AddProgress(task.TaskType, report);
        EXPECT_EQ(slots.GetDailyTaskProgressDataByRank(task.Rank)->Progress, test.Expected) << test.TaskId;
    }

    Prefs().DeleteKey(DailyTasksProgressStorage::PrefsKey);
    DailyTasksProgressStorage first(Prefs(), tasks);
    first.Initialize();
    first.SaveTasks();
    // Empty slots are written as null, so the three ranks are present in the record from the
    // start.
    EXPECT_EQ(Stored(DailyTasksProgressStorage::PrefsKey), R"({"1":null,"2":null,"3":null})");

    // FullValueForDone and StartTimerTime are not given and come out as false and null in the text
    // below.
    first.SetDailyTaskProgressData({.Rank = 2,
                                    .TaskId = 2,
                                    .Progress = 7,
                                    .TargetProgress = 500,
                                    .CreateTaskTime = DateTime::Parse("03/07/2025 18:05:09")});
    first.SaveTasks();
    EXPECT_EQ(Stored(DailyTasksProgressStorage::PrefsKey),
              R"({"1":null,"2":{"Rank":2,"TaskId":2,"Progress":7,"TargetProgress":500,"FullValueForDone":false,)"
              R"("CreateTaskTime":"03/07/2025 18:05:09","StartTimerTime":null},"3":null})");

    DailyTasksProgressStorage next(Prefs(), tasks);
    next.Initialize();
    // The size counts slots, not tasks: two of the three are empty here, and an empty one is
    // returned as a null pointer, which callers must check for.
    EXPECT_EQ(next.GetDailyTaskProgressDatas().size(), 3u);
    EXPECT_EQ(next.GetDailyTaskProgressDataByRank(1), nullptr);
    EXPECT_EQ(next.GetDailyTaskProgressDataByRank(2)->CreateTaskTime->ToString(), "03/07/2025 18:05:09");

    // A task that a later table no longer has leaves its slot empty, to be filled anew.
    Prefs().SetString(DailyTasksProgressStorage::PrefsKey,
                      ReplaceAll(Stored(DailyTasksProgressStorage::PrefsKey), R"("TaskId":2,)", R"("TaskId":9999,)"));
    DailyTasksProgressStorage later(Prefs(), tasks);
    later.Initialize();
    EXPECT_EQ(later.GetDailyTaskProgressDataByRank(2), nullptr);
}

TEST_F(SavedRecordsTest, StatisticsAreSavedAtEveryChangeAndSharedByTheScenes)
{
    GameStatisticStorage hub(Prefs());
    hub.Load();
    EXPECT_EQ(hub.Get(EStatisticType::GameStart), 0);
    hub.Increment(EStatisticType::GameStart);
    // No Save is called: Increment has already written the record.
    EXPECT_EQ(Stored(GameStatisticStorage::PrefsKey), R"({"GameStart":1})");

    GameStatisticStorage battle(Prefs());
    battle.Load();
    battle.Increment(EStatisticType::GameWin);
    // Each storage works on its own copy, so hub sees the win only after loading again. The record
    // is written whole, and a Set made from the older copy would lose GameWin.
    hub.Load();
    EXPECT_EQ(hub.Get(EStatisticType::GameWin), 1);
    EXPECT_EQ(hub.Get(EStatisticType::AdsWatch), 0);
    hub.Set(EStatisticType::LastRoundAdWatched, 1);
    // GameLose, AdsWatch and PurchaseIAP were not changed by either storage, yet they appear as
    // zeros, unlike in the first text, which held GameStart alone.
    EXPECT_EQ(Stored(GameStatisticStorage::PrefsKey),
              R"({"GameStart":1,"GameWin":1,"GameLose":0,"AdsWatch":0,"PurchaseIAP":0,"LastRoundAdWatched":1})");
}

TEST_F(SavedRecordsTest, OwnedSkinsKeepTheirOrderAndVideoCounts)
{
    ShopSkinsStorage storage(Prefs());
    storage.Load();
    EXPECT_FALSE(storage.SkinThereIs("Medic"));
    EXPECT_EQ(storage.GetGetProgress("Pilot"), 0);
    // The second Medic is ignored and does not move the first, so the saved order is that of first
    // purchase.
    for (const char* skin : {"Medic", "Swat", "Medic"})
        storage.AddSkin(skin);
    for (int video = 0; video < 3; ++video)
        storage.AddGetProgress("Pilot", 1);
    storage.AddGetProgress("Sheriff", 2);
    // Removal drops the entry itself; the saved text has no Sheriff, not even with a zero.
    storage.RemoveGetProgress("Sheriff");
    storage.Save();
    EXPECT_EQ(Stored(ShopSkinsStorage::OwnedKey), R"(["Medic","Swat"])");
    EXPECT_EQ(Stored(ShopSkinsStorage::ProgressKey), R"({"Pilot":3})");

    ShopSkinsStorage next(Prefs());
    next.Load();
    EXPECT_TRUE(next.SkinThereIs("Swat"));
    EXPECT_EQ(next.GetGetProgress("Pilot"), 3);

    // Both skins have SortId 1, and B is expected before A: equal ids keep the table's order
    // instead of falling back to the name.
    resources.Override("Jsons/ShopSkins.json", R"({
        "B": {"Name": "B", "IsDefault": true, "CurrencyType": "Soft", "SortId": 1},
        "A": {"Name": "A", "CurrencyType": "Ad", "CurrencyValue": 3, "SortId": 1}})");
    ShopSkinsDataProvider catalogue(Get<IEngineResourceProvider>());
    // Asking before LoadData throws, so a forgotten load cannot pass for an empty catalogue.
    EXPECT_THROW(catalogue.GetShopSkinDatas(), std::logic_error);
    catalogue.LoadData("Jsons/ShopSkins");
    EXPECT_THAT(catalogue.GetShopSkinDatas(),
                ElementsAre(testing::Field(&ShopSkinData::Name, "B"), testing::Field(&ShopSkinData::Name, "A")));
    EXPECT_EQ(catalogue.GetShopSkinDataByName("A").CurrencyType, ECurrencyType::Ad);
    EXPECT_THAT([&] { catalogue.GetShopSkinDataByName("C"); },
                testing::ThrowsMessage<std::invalid_argument>("Error. Not found data for skin name: C"));
}

TEST_F(SavedRecordsTest, ALaunchCountsFromItsFirstPauseOrQuit)
{
    const auto launch = [&] {
        auto runtime = std::make_unique<AppRuntimeController>(Prefs(), engine);
        runtime->Initialize();
        return runtime;
    };
    // The controller is destroyed at the end of this statement without a pause or quit, and
    // nothing is stored. The launch after it is therefore number 1.
    launch();
    EXPECT_EQ(Stored(AppRuntimeController::PrefsKey), "");

    launch()->OnAppPause(true);
    EXPECT_EQ(Stored(AppRuntimeController::PrefsKey), R"({"NumberLaunch":1,"TotalTime":0,"Enable":true})");
    auto second = launch();
    RunSeconds(2.5f);
    second->OnAppQuit();
    EXPECT_EQ(second->NumberLaunch(), 2);
    // Time is kept in whole seconds: 2.5 seconds of running count as 2, added to the 0 of the
    // launch before.
    EXPECT_EQ(second->TotalTime(), 2);

    second->SetEnable(false);
    // SetEnable stores the record at once, so this text already carries the switch. The third
    // launch must leave it exactly as it is, with the launch number still 2.
    const std::string disabled = Stored(AppRuntimeController::PrefsKey);
    auto third = launch();
    RunSeconds(1);
    third->OnAppPause(true);
    third->OnAppQuit();
    EXPECT_EQ(third->NumberLaunch(), 2);
    EXPECT_EQ(Stored(AppRuntimeController::PrefsKey), disabled);
}

} // namespace
} // namespace vexmoor
