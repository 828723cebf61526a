// A new player's first hour, played by touch from an empty profile: the hub's intro and its offers, a weapon from a
// table, the rank zone's talk, a Deathmatch and a Survival walked into, the bank, the skins shop, the daily tasks and
// every page of the settings. After a restart on the same profile all of it shows as it was left, and the analytics
// file tells the same story in the same order.

#include "bots/avatar/IBotAvatarController.h"
#include "bots/entity/IBot.h"
#include "bots/registry/IBotManager.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "contracts/weapons/IWeapon.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Graphics.h"
#include "engine/storage/ProfileFolder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/audio/IAudioController.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/profile/SharedData.h"
#include "frame/viewfilter/IViewFilter.h"
#include "hub/menu/BaseWindows.h"
#include "hub/pickup/WeaponPickup.h"
#include "hud/results/IBattleResultsController.h"
#include "services/ads/IAds.h"
#include "support/Fingers.h"
#include "support/game/BattleTest.h"
#include "support/game/HubTest.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

// Plays one continuous session on a single client, with each step a method that starts from the
// state the previous one left: the window on screen, the balance, the weapon in the hands. The
// test body calls them in a fixed order. A fatal assertion returns from its own method alone, so
// the steps are void and their callers wrap them in ASSERT_NO_FATAL_FAILURE to stop there too.
// What the later steps change is collected in Kept, which ExpectShown compares with the hub before
// and after the restart, and finally the analytics file is searched for the steps in order.
class FirstHourTest : public HubTest
{
protected:
    /// What the hub shows of the player's hour; taken before the restart and looked for again after it.
    struct Kept
    {
        // Filled in by the test body once the last step is over, because the rewards, the skip and
        // the skin each may change it.
        int Balance = 0;
        // The panel's whole text; RespectAfterLoad relies on the number standing after its last
        // space.
        std::string Respect;
        // The volume the audio controller reports, not the share that was tapped, so that it can
        // be compared exactly later.
        float Music = 0;
        float Sounds = 0;
        std::string BankLabel;
        RegionCode Region{};
        // Rows count from zero while the ranks of tasks count from one, so rank 3 is row 2.
        size_t TakenRow = 0;
        // The name of the task's type, as the day_challenge report is expected to give it in
        // name_challenge.
        std::string Taken;
        size_t SkippedRow = 0;
        std::string Skipped;
        // The caption of the task that replaced the skipped one, read after the language was
        // changed, so it is compared in the same language.
        std::string SkippedRowCaption;
    };

    // Valid from the moment ArriveAndTakeThePromotion has added the client; Finger and every
    // helper that goes through either of them depend on that step having run.
    GameClient& Client() { return *_client; }
    Fingers& Finger() { return _client->Touch(); }

    // The widget itself has to carry the Text, so a button's label is addressed by its own path,
    // as in MainMenu/Bank/Label.
    std::string TextOf(const Fingers::Target& widget)
    {
        return Finger().Find(widget).RequireComponent<ui::Text>().GetText();
    }
    std::string Typed(const char* field) { return Finger().Find(field).RequireComponent<ui::InputField>().GetText(); }
    ui::Slider& SliderOf(const char* name) { return Finger().Find(name).RequireComponent<ui::Slider>(); }
    /// The point of the slider that stands for that share of its range, near enough.
    Vector2 SliderAt(const char* name, float share)
    {
        // The share runs along the width and 0.5 keeps to the middle of the height, so 0.25 is a
        // point a quarter of the way along the slider's box on the screen.
        return ui::Rect::Of(Finger().Find(name)).ScreenBox().At({share, 0.5f});
    }
    // Counts from zero in the order of the children, so 1 is the second preset; the battle after
    // the restart looks up its filter data by the same index.
    GameObject& FilterPreset(size_t index) { return *Finger().Find("SettingsViewFilter/Presets").Children()[index]; }
    SelectRegionRowView& RowOf(RegionCode region)
    {
        // Searches the rows listed at this moment, so the server page has to be open with its
        // regions in before this is called.
        for (SelectRegionRowView* row : RegionRows(Client()))
            if (row->Region() == region)
                return *row;
        // A reference cannot stand for "not found", and the exception fails the test with the
        // region's name in the message.
        throw std::runtime_error(fmt::format("The region {} is not listed.", region));
    }

    /// The battles are the real ones, only smaller and shorter.
    void ShortenBattles()
    {
        // Set on the application's own configuration before the first battle is entered. The four
        // characters of a Survival also bound the rank that PlayASurvival accepts, #1 to #4, so
        // the two have to change together.
        auto& config = Client().GetBootstrapper().ApplicationContainer().Resolve<IConfigsProvider<EConfigProperty>>();
        config.SetValue(EConfigProperty::MaxCharactersCountInDeathmatch, 3);
        config.SetValue(EConfigProperty::RoomRoundDurationDeathmatch, 60);
        config.SetValue(EConfigProperty::MaxCharactersCountInSurvival, 4);
        config.SetValue(EConfigProperty::RoomLandingAreaDuration, 5);
    }

    IPlayer& LocalPlayer() { return LocalPlayerOf(Client()); }

    /// Holds the trigger, or the fist with bare hands, while a live bot is put in the way, until the battle ends in
    /// the results.
    void FightUntilResults()
    {
        // Decides once, before the finger goes down, whether the player is armed; the same answer
        // picks the button and the distance, so a weapon is fired at 5 units and a fist swung at
        // 1.2.
        auto& results = Client().Get<IBattleResultsController>();
        const bool armed = Finger().IsShown("ShotButton");
        const float reach = armed ? 5.0f : 1.2f;
        const int trigger = Finger().Down(armed ? "ShotButton" : "FistAttackButton");
        const bool ended = RunUntil(
            [&] {
                // The player and the bots are asked for anew on each poll, because who is alive
                // changes while the battle runs. When either side has nobody live, the poll moves
                // no one and just checks for the results.
                IPlayer& player = LocalPlayer();
                const auto bots = Client().Get<IBotManager>().GetBots();
                const auto target = std::ranges::find_if(bots, [](const IBot* bot) { return bot->Model().IsLive(); });
                if (player.Model().IsLive() && target != bots.end())
                {
                    // The height is dropped so that the bot stays level with the player even if
                    // the view is tilted. A look of (3, 2, 4) becomes (3, 0, 4), which normalizes
                    // to (0.6, 0, 0.8), and with a weapon the bot is put at (3, 0, 4) from the
                    // player.
                    Vector3 ahead = player.Model().LookPoint() - player.Model().ViewPosition();
                    ahead.y = 0;
                    (*target)->Avatar().SetPosition(player.Position() + Normalized(ahead) * reach);
                }
                return results.IsOpen();
            },
            120);
        // The finger is lifted before the assertion, which would otherwise return with the trigger
        // still held.
        Finger().Up(trigger);
        ASSERT_TRUE(ended) << "The battle did not end in the results.";
        RunFrames(10);
    }

    void LeaveTheResultsForTheHub()
    {
        // An advertisement may or may not follow this tap, so its close button is waited for
        // briefly and its absence is not a failure.
        Finger().Tap("Results/Buttons/Exit");
        // From the third battle on, every other way out of the top five passes an advertisement and its bonus.
        if (RunUntil([&] { return Finger().IsShown("CloseAd"); }, 3))
        {
            // Lets the card run a tenth of a second past its full time before the close button is
            // tapped.
            RunSeconds(AdCardView::InterstitialSeconds + 0.1f);
            Finger().Tap("CloseAd");
            RunFrames(2);
            // Read after the advertisement and right before the bonus is taken, so the comparison
            // below covers that one tap.
            const int soft = Soft(Client());
            Finger().Tap("BonusWindow/Frame/Take");
            EXPECT_GT(Soft(Client()), soft) << "The bonus pays.";
        }
        // Being in the hub's scene is not enough: the steps that follow walk and tap, so the
        // player must have control as well.
        ASSERT_TRUE(RunUntil([&] { return Client().IsIn(ESceneType::Base) && HasControl(Client()); }, 40));
    }

    void ArriveAndTakeThePromotion()
    {
        _client = &AddClientIn(ESceneType::Base);
        // Done on arrival, before any zone is walked into, so that each battle of the hour is a
        // short one.
        ShortenBattles();
        ASSERT_TRUE(RunUntil([&] { return HasControl(Client()); }, 20)) << "The intro did not end.";
        EXPECT_EQ(TextOf("Balance/Soft/Value"), " 0");
        EXPECT_TRUE(Finger().IsShown("DailyTasks"));

        // The other game is advertised a few seconds later, and pays for a look at it.
        ASSERT_TRUE(RunUntil([&] { return Finger().CanPress("CrossPromo/Frame/Get"); }, 8));
        Finger().Tap("CrossPromo/Frame/Get");
        // Taking the offer closes its window and opens exactly one link; RateTheGame counts on
        // this when it expects the second.
        EXPECT_EQ(WindowsOf(Client()).CurrentState(), EBaseWindowType::MainMenu);
        EXPECT_EQ(Client().OpenedLinks().size(), 1u);
        EXPECT_EQ(TextOf("Balance/Soft/Value"), "5 000");

        // The big button only points the way: battles begin in their zones.
        Finger().Tap("MainMenu/Battle");
        // A second is given for a change of scene to show itself; without it the check would pass
        // before one could have begun.
        RunSeconds(1);
        EXPECT_TRUE(Client().IsIn(ESceneType::Base));
    }

    void SwapAWeapon()
    {
        // The same inventory is watched through both takings, which shows that the second weapon
        // replaces the first instead of joining it.
        const IInventoryWeaponGroup& hands = PlayerOf(Client()).Inventory().Weapons();
        const auto takeFrom = [&](Vector3 table) {
            ASSERT_NO_FATAL_FAILURE(PointAtWeaponOn(Client(), table));
            GameObject* lying = Client().Get<IWeaponSeeker>().CurrentWeaponObject();
            ASSERT_NE(lying, nullptr);
            // The name is copied before the tap, because taking the weapon changes what lies on
            // the table.
            const std::string name = lying->Name();
            Finger().Tap("HUD/ActionButton");
            RunFrames(2);
            // Exactly one also after the second taking: the weapon held before has to leave the
            // hands.
            ASSERT_EQ(hands.ItemsCount(), 1);
            EXPECT_EQ(hands.GetContainsItems().front()->Name(), name);
            EXPECT_TRUE(Finger().IsShown("HUD/ShotButton"));
            EXPECT_FALSE(Finger().IsShown("HUD/FistAttackButton"));
        };
        ASSERT_NO_FATAL_FAILURE(takeFrom(WeaponSpots[0]));
        // The one in the hands is laid down where the other was.
        const std::string first = hands.GetContainsItems().front()->Name();
        ASSERT_NO_FATAL_FAILURE(takeFrom(WeaponSpots[1]));
        // The hub's weapon models are searched for one that is active, bears the first weapon's
        // name and lies within 0.1 of the second table's spot. The name alone would not do, as a
        // model of that name may be hidden or lie elsewhere.
        const auto& lying = Client().GetEngine().FindObject("WeaponObjects")->Children();
        EXPECT_TRUE(std::ranges::any_of(lying, [&](const GameObject* model) {
            return model->IsActiveSelf() && model->Name() == first &&
                   Distance(model->Position(), WeaponSpots[1]) < 0.1f;
        }));
    }

    void TalkInTheRankZone()
    {
        ASSERT_TRUE(WalkTo(Client(), RankZone,
                           [&] { return WindowsOf(Client()).CurrentState() == EBaseWindowType::Dialogues; }));
        // The first and third answers share a path, so each tap waits until its button can be
        // pressed, up to ten seconds, rather than trusting that the next question is already
        // there.
        for (const char* answer : {"First", "Second", "First"})
        {
            const std::string path = std::string("Dialogue/Box/Choices/") + answer;
            ASSERT_TRUE(RunUntil([&] { return Finger().CanPress(path); }, 10)) << path;
            Finger().Tap(path);
        }
        EXPECT_EQ(WindowsOf(Client()).CurrentState(), EBaseWindowType::MainMenu);
    }

    void FightADeathmatchUntilResults()
    {
        // Three waits follow one another: the hub is left, the battle's scene is reached, and the
        // player is alive with the screen unfaded. Only then are the controls looked at, since
        // FightUntilResults picks its button from what is shown at its start.
        ASSERT_TRUE(WalkTo(Client(), DeathmatchZone, [&] { return !Client().IsIn(ESceneType::Base); }));
        ASSERT_TRUE(RunUntil([&] { return Client().IsIn(ESceneType::Game); }, 30));
        ASSERT_TRUE(RunUntil(
            [&] { return LocalPlayer().Model().IsLive() && Client().Get<IScreenFadeController>().IsUnfaded(); }));
        ASSERT_NO_FATAL_FAILURE(FightUntilResults());
    }

    void PlayADeathmatchAndDoubleTheReward()
    {
        ASSERT_NO_FATAL_FAILURE(FightADeathmatchUntilResults());

        // The battle's reward is already in this balance, so doubling adds it once more. With a
        // reward of 120 the window offers 240, the balance grows by 120 and the results then show
        // 240.
        const int paid = Soft(Client());
        const int reward = std::stoi(TextOf("Results/Figures/Reward/Value"));
        EXPECT_GT(reward, 0);
        Finger().Tap("Results/DoubleReward");
        ASSERT_NO_FATAL_FAILURE(WatchVideo(Client()));
        EXPECT_EQ(TextOf("DoubleRewardWindow/Frame/Amount/Label"), std::to_string(2 * reward));
        Finger().Tap("DoubleRewardWindow/Frame/Take");
        EXPECT_EQ(Soft(Client()), paid + reward);
        EXPECT_EQ(TextOf("Results/Figures/Reward/Value"), std::to_string(2 * reward));
        // The offer is good for one use per battle, so its button is gone once the reward is
        // taken.
        EXPECT_FALSE(Finger().IsShown("Results/DoubleReward"));
        Client().SaveScreenshot("first-hour-deathmatch-doubled");
        ASSERT_NO_FATAL_FAILURE(LeaveTheResultsForTheHub());
    }

    /// Back from the first battle, with the other game's reward taken, the hub asks once for a rating.
    void RateTheGame()
    {
        // Fatal if another window is open, because the star tapped next belongs to this one.
        ASSERT_EQ(WindowsOf(Client()).CurrentState(), EBaseWindowType::RateMeWindow);
        Finger().Tap("RateMe/Stars/Star5");
        EXPECT_EQ(WindowsOf(Client()).CurrentState(), EBaseWindowType::MainMenu);
        // The promotion's link was the first and the rating's is the second; the count is asserted
        // before the last one is read.
        ASSERT_EQ(Client().OpenedLinks().size(), 2u);
        EXPECT_THAT(Client().OpenedLinks().back(), testing::StartsWith("market://details?id="));
    }

    void PlayASurvival()
    {
        ASSERT_TRUE(WalkTo(Client(), SurvivalZone, [&] { return !Client().IsIn(ESceneType::Base); }));
        ASSERT_TRUE(RunUntil([&] { return Client().IsIn(ESceneType::Game); }, 30));
        // The wait is long because it spans everything that comes before the jump is offered.
        ASSERT_TRUE(RunUntil([&] { return Finger().CanPress("AirdropButton"); }, 90)) << "No jump was offered.";
        Finger().Tap("AirdropButton");
        // The landing is recognised by the camera going over to first person; the fight must not
        // begin earlier, as its button is chosen once at the start.
        ASSERT_TRUE(RunUntil(
            [&] {
                return Client().Get<ICameraControllerSwitcher>().CurrentType() == ECameraControllerType::FirstPerson;
            },
            60))
            << "The player did not land.";
        ASSERT_NO_FATAL_FAILURE(FightUntilResults());
        // The text has to end in one digit from 1 to 4, the number of characters that
        // ShortenBattles allows in a Survival.
        EXPECT_THAT(TextOf("Results/Rank"), testing::ContainsRegex("#[1-4]$"));
        ASSERT_NO_FATAL_FAILURE(LeaveTheResultsForTheHub());
        // Six seconds leave time for a late offer to open before the main menu is checked.
        RunSeconds(6);
        EXPECT_EQ(WindowsOf(Client()).CurrentState(), EBaseWindowType::MainMenu) << "Nothing more is offered.";
    }

    void WatchABankVideo()
    {
        // The lot is paid for by watching a video, so one has to be ready before the lot is
        // tapped.
        ASSERT_TRUE(RunUntil([&] { return Client().Get<IAds>().IsReadyRewarded(); }, 10));
        Finger().Tap("MainMenu/Bank");
        RunSeconds(2);
        const int soft = Soft(Client());
        Finger().Tap(*BankLot(Client(), 0).Find("Buy"));
        ASSERT_NO_FATAL_FAILURE(WatchVideo(Client()));
        ASSERT_NO_FATAL_FAILURE(TakeAward(Client(), "the bank"));
        EXPECT_EQ(Soft(Client()), soft + 300);
        EXPECT_FALSE(Finger().CanPress(*BankLot(Client(), 0).Find("Buy"))) << "The lot rests.";
        // Just under four hours remain and less than a minute has gone by: 3:59:58 matches,
        // 3:58:59 does not.
        EXPECT_THAT(TextOf(*BankLot(Client(), 0).Find("Cooldown/Time")), testing::MatchesRegex("3:59:[0-5][0-9]"));
        Finger().Tap("ShopBankBoard/ShopBank/Frame/Close");
    }

    void BuyAndWearASkin()
    {
        Finger().Tap("MainMenu/Skins");
        RunSeconds(2);
        const int soft = Soft(Client());
        // Row 1 is the second skin and costs 1000, so the player has to come here with at least
        // that much; the promotion and the battles have paid for it by now.
        Finger().Tap(*SkinRow(Client(), 1).Find("Buy"));
        ASSERT_NO_FATAL_FAILURE(TakeAward(Client(), "the skins shop"));
        EXPECT_EQ(Soft(Client()), soft - 1000);
        EXPECT_TRUE(WearsBodyOf(Client(), "DesertRanger"));
        Finger().Tap("ShopSkinsBoard/ShopSkins/Frame/Close");
        EXPECT_EQ(WindowsOf(Client()).CurrentState(), EBaseWindowType::MainMenu);
    }

    /// What a task's reward adds to: the soft balance, or else the respect that the player panel shows.
    std::pair<int, std::string> Wealth() { return {Soft(Client()), TextOf("PlayerInfo/Respect")}; }
    // A soft reward is checked to the coin. With 5000 before, a skip that cost 200 and a reward of
    // 500, the balance must be 5300. For respect it is enough that the panel's text changed.
    void ExpectPaid(const DailyTaskData& task, const std::pair<int, std::string>& before, int spent = 0)
    {
        if (task.RewardType == ECurrencyType::Soft)
            EXPECT_EQ(Soft(Client()), before.first - spent + task.RewardValue) << task.Id;
        else
            EXPECT_NE(TextOf("PlayerInfo/Respect"), before.second) << task.Id;
    }

    bool IsTaskDone(int rank)
    {
        // Ranks run from 1 to 3, and progress beyond the goal counts as done too.
        auto& slots = Client().Get<IDailyTasksProgressStorage>();
        return slots.GetDailyTaskProgressDataByRank(rank)->Progress >= TaskOf(Client(), rank).Value;
    }

    /// Which tasks the day draws is chance; a new player plays on, a battle of each kind in turn, until one is done.
    void PlayOnUntilATaskIsDone()
    {
        // At most three battles of each kind, Deathmatch first. The condition is checked before
        // each one, so none is played if a task is done already; if six are not enough the loop
        // just ends, and TakeAndSkipDailyTasks reports it.
        constexpr int MostBattles = 6;
        for (int battle = 0;
             battle < MostBattles && std::ranges::none_of(
                                         std::array{1, 2, 3}, [&](int rank) { return IsTaskDone(rank); });
             ++battle)
        {
            if (battle % 2 == 0)
            {
                ASSERT_NO_FATAL_FAILURE(FightADeathmatchUntilResults());
                ASSERT_NO_FATAL_FAILURE(LeaveTheResultsForTheHub());
                ASSERT_TRUE(RunUntil([&] { return WindowsOf(Client()).CurrentState() == EBaseWindowType::MainMenu; }));
            }
            else
                ASSERT_NO_FATAL_FAILURE(PlayASurvival());
        }
    }

    /// The reward of a task that the battles completed is taken; the open task with the shortest wait is finished
    /// early once that is over.
    void TakeAndSkipDailyTasks(Kept& kept)
    {
        const auto isDone = [&](int rank) { return IsTaskDone(rank); };
        std::vector<int> done;
        std::vector<int> open;
        // Sorts the three ranks into finished and unfinished. The step needs one of each, one to
        // be paid and one to be skipped, so both lists are asserted before their elements are
        // used.
        for (const int rank : {1, 2, 3})
            (isDone(rank) ? done : open).push_back(rank);
        ASSERT_FALSE(done.empty()) << "The battles completed no task.";
        ASSERT_FALSE(open.empty()) << "The battles completed every task.";
        // Open tasks at ranks 2 and 3 with waits of 60 and 30 minutes give rank 3; of equal waits
        // the lower rank wins. The shortest keeps the jump of the clock small.
        const int openRank =
            *std::ranges::min_element(open, {}, [&](int rank) { return TaskOf(Client(), rank).SkipTimeMinutes; });

        // A copy, so that the task's goal, reward and type can still be compared after the slot
        // has changed.
        const DailyTaskData taken = TaskOf(Client(), done.front());
        const size_t takenRow = done.front() - 1;
        auto before = Wealth();
        // A finished task shows its goal twice, "3/3" for a goal of 3, unless it counts as a
        // single whole, which shows "1/1".
        EXPECT_EQ(TextOf(*TaskRow(Client(), takenRow).Find("Content/Progress/Label")),
                  taken.FullValueForDone ? "1/1" : fmt::format("{0}/{0}", taken.Value));
        Finger().Tap(TaskAction(Client(), takenRow));
        ASSERT_NO_FATAL_FAILURE(TakeAward(Client(), "the taken task"));
        ExpectPaid(taken, before);
        EXPECT_TRUE(Finger().IsShown(*TaskRow(Client(), takenRow).Find("Lock")));

        const DailyTaskData skipped = TaskOf(Client(), openRank);
        const size_t skippedRow = openRank - 1;
        // Remembered before the skip, to tell the task that replaces this one from it.
        const std::string caption = TextOf(*TaskRow(Client(), skippedRow).Find("Content/Caption"));
        EXPECT_FALSE(Finger().CanPress(TaskAction(Client(), skippedRow))) << "Not before its wait is over.";
        // The wait goes by the wall clock, so the clock is moved instead of playing through the
        // minutes.
        SkipWallClock(std::chrono::minutes(skipped.SkipTimeMinutes));
        RunFrames(2);
        ASSERT_TRUE(RunUntil([&] { return Client().Get<IAds>().IsReadyRewarded(); }, 10));
        // Read again, because the first task's reward has been paid since; the old values would
        // count it a second time.
        before = Wealth();
        Finger().Tap(TaskAction(Client(), skippedRow));
        Finger().Tap("DailyTaskSkip/Apply");
        if (skipped.SkipType == ECurrencyType::Ad)
        {
            ASSERT_NO_FATAL_FAILURE(WatchVideo(Client()));
        }
        ASSERT_NO_FATAL_FAILURE(TakeAward(Client(), "the finished task"));
        // Only a skip paid in soft currency lowers the balance; one paid by a video costs nothing.
        ExpectPaid(skipped, before, skipped.SkipType == ECurrencyType::Soft ? skipped.SkipCost : 0);
        EXPECT_NE(TextOf(*TaskRow(Client(), skippedRow).Find("Content/Caption")), caption)
            << "A new task took its place.";

        kept.TakenRow = takenRow;
        kept.Taken = EnumName(taken.TaskType);
        kept.SkippedRow = skippedRow;
        kept.Skipped = EnumName(skipped.TaskType);
    }

    void ChangeTheSettings(Kept& kept)
    {
        // A new name, after a slip that is refused; quieter music, louder sounds, the lowest quality.
        Finger().Tap("SettingsButton");
        const std::string given = Typed("SettingsGeneral/Nickname");
        // The refused name shows an error and the field falls back to the name it held; the
        // accepted one below has to clear that error.
        Finger().Type("SettingsGeneral/Nickname", "M@rten");
        EXPECT_NE(TextOf("NicknameError"), "");
        EXPECT_EQ(Typed("SettingsGeneral/Nickname"), given);
        Finger().Type("SettingsGeneral/Nickname", "Marten");
        EXPECT_EQ(TextOf("NicknameError"), "");
        Finger().Tap(SliderAt("Music", 0.25f));
        Finger().Tap(SliderAt("Sounds", 0.75f));
        Finger().Tap(SliderAt("Quality", 0));
        Finger().Tap("SettingsGeneral/Close");
        // Read after the page is closed. A tap lands on a point of the screen, so the volumes need
        // only be within 0.05 of the shares aimed at.
        kept.Music = Client().Get<IAudioController>().MusicVolume();
        kept.Sounds = Client().Get<IAudioController>().SoundsVolume();
        EXPECT_NEAR(kept.Music, 0.25f, 0.05f);
        EXPECT_NEAR(kept.Sounds, 0.75f, 0.05f);
        EXPECT_EQ(TextOf("PlayerInfo/Nickname"), "Marten");

        // The other layout of the battles' controls, then their sunset colours.
        Finger().Tap("SettingsButton");
        // Each page is opened and closed on its own, because the story expects the layout, the
        // language and the region in separate change_settings reports.
        Finger().Tap("OpenControls");
        Finger().Tap("AlternateLayout");
        Finger().Tap("SettingsControls/Close");
        Finger().Tap("SettingsButton");
        Finger().Tap("OpenViewFilter");
        Finger().Tap(FilterPreset(1));
        Finger().Tap("SettingsViewFilter/Close");

        // Russian, then another region, for which the hub is built again.
        const std::string bankLabel = TextOf("MainMenu/Bank/Label");
        Finger().Tap("SettingsButton");
        Finger().Tap("OpenLanguage");
        Finger().Tap("SettingsLanguage/Russian");
        Finger().Tap("SettingsLanguage/Close");
        kept.BankLabel = TextOf("MainMenu/Bank/Label");
        EXPECT_NE(kept.BankLabel, bankLabel);
        Finger().Tap("SettingsButton");
        Finger().Tap("OpenServer");
        ASSERT_TRUE(RunUntil([&] { return ChoosableRegionRow(Client()) != nullptr; }, 10)) << "The pings come in.";
        SelectRegionRowView& row = *ChoosableRegionRow(Client());
        // Taken from the row before the tap, since the row belongs to the hub that is about to be
        // rebuilt.
        kept.Region = row.Region();
        Finger().Tap(row);
        Finger().Tap("MessageWindow/Action");
        // Login has to be seen first: the client is still in the hub right after the tap, so
        // waiting for the hub alone could succeed at once.
        ASSERT_TRUE(RunUntil([&] { return Client().IsIn(ESceneType::Login); }, 5));
        ASSERT_TRUE(RunUntil([&] { return Client().IsIn(ESceneType::Base) && HasControl(Client()); }, 40));
    }

    /// Loading a profile lifts a respect that losses took below the floor back to it.
    static std::string RespectAfterLoad(const std::string& shown)
    {
        // Splits the text after its last space and keeps what comes before it. Without a space,
        // find_last_of gives npos, and adding 1 wraps to 0, so the whole text is read as the
        // number. A respect at or above the floor comes back unchanged.
        const std::size_t number = shown.find_last_of(' ') + 1;
        const int respect = std::max(std::stoi(shown.substr(number)), SharedData::DangerMinValue);
        return shown.substr(0, number) + std::to_string(respect);
    }

    /// Everything the hour left behind, as the hub and its pages show it.
    void ExpectShown(const Kept& kept)
    {
        // The check starts and ends in the main menu and changes no setting, so it can run on both
        // sides of the restart with the same expectations.
        EXPECT_EQ(WindowsOf(Client()).CurrentState(), EBaseWindowType::MainMenu);
        EXPECT_EQ(TextOf("Balance/Soft/Value"), FormatBalance(kept.Balance));
        EXPECT_EQ(Soft(Client()), kept.Balance);
        EXPECT_EQ(TextOf("PlayerInfo/Nickname"), "Marten");
        EXPECT_EQ(TextOf("PlayerInfo/Respect"), kept.Respect);
        EXPECT_EQ(TextOf("MainMenu/Bank/Label"), kept.BankLabel) << "In Russian.";
        EXPECT_TRUE(WearsBodyOf(Client(), "DesertRanger"));
        EXPECT_EQ(TextOf(*TaskRow(Client(), kept.SkippedRow).Find("Content/Caption")), kept.SkippedRowCaption);
        EXPECT_TRUE(Finger().IsShown(*TaskRow(Client(), kept.TakenRow).Find("Lock"))) << "The taken task waits.";
        EXPECT_EQ(Client().GetEngine().Get<Graphics>().Quality(), 0);
        // Compared exactly: the volumes must come through saving and loading without any drift.
        EXPECT_EQ(Client().Get<IAudioController>().MusicVolume(), kept.Music);
        EXPECT_EQ(Client().Get<IAudioController>().SoundsVolume(), kept.Sounds);

        Finger().Tap("SettingsButton");
        EXPECT_EQ(SliderOf("Music").Value(), kept.Music);
        EXPECT_EQ(SliderOf("Sounds").Value(), kept.Sounds);
        EXPECT_EQ(SliderOf("Quality").Value(), 0);
        Finger().Tap("OpenControls");
        // A choice that is in force cannot be pressed, which is how the layout, preset, language,
        // region and skin are recognised here.
        EXPECT_FALSE(Finger().CanPress("AlternateLayout")) << "The chosen layout is marked.";
        EXPECT_TRUE(Finger().CanPress("DefaultLayout"));
        // Back returns to the settings, from where the next page is opened; Close, used on the
        // last page, leads out to the main menu.
        Finger().Tap("SettingsControls/Back");
        Finger().Tap("OpenViewFilter");
        EXPECT_FALSE(Finger().CanPress(FilterPreset(1))) << "The chosen preset is marked.";
        Finger().Tap("SettingsViewFilter/Back");
        Finger().Tap("OpenLanguage");
        EXPECT_FALSE(Finger().CanPress("SettingsLanguage/Russian"));
        Finger().Tap("SettingsLanguage/Back");
        Finger().Tap("OpenServer");
        // The rows must be in before RowOf looks for the region, or it would throw.
        EXPECT_TRUE(RunUntil([&] { return ChoosableRegionRow(Client()) != nullptr; }, 10));
        EXPECT_FALSE(Finger().CanPress(RowOf(kept.Region))) << "The current region cannot be chosen again.";
        Finger().Tap("SettingsServer/Close");
        EXPECT_EQ(WindowsOf(Client()).CurrentState(), EBaseWindowType::MainMenu);

        Finger().Tap("MainMenu/Bank");
        RunSeconds(2);
        EXPECT_FALSE(Finger().CanPress(*BankLot(Client(), 0).Find("Buy"))) << "The first lot still rests.";
        // Looser than in WatchABankVideo, since minutes may have passed by now; it holds while
        // less than an hour of the rest is used up.
        EXPECT_THAT(TextOf(*BankLot(Client(), 0).Find("Cooldown/Time")), testing::StartsWith("3:"));
        Finger().Tap("ShopBankBoard/ShopBank/Frame/Close");
        Finger().Tap("MainMenu/Skins");
        RunSeconds(2);
        EXPECT_FALSE(Finger().CanPress(*SkinRow(Client(), 1).Find("Select"))) << "The bought skin is worn.";
        EXPECT_TRUE(Finger().CanPress(*SkinRow(Client(), 0).Find("Select"))) << "The first can be worn again.";
        Finger().Tap("ShopSkinsBoard/ShopSkins/Frame/Close");
    }

    /// One line of the analytics file that the hour must have written: its event and the parameters that tell it apart.
    struct Report
    {
        std::string Event;
        // Just the parameters to be compared; a report may carry others.
        Json::Object Parameters;
    };

    /// The reports of the whole run, from the profile's analytics file, in the order in which they were made.
    std::vector<Json> ReadReports()
    {
        const auto file = Client().GetEngine().Get<ProfileFolder>().AnalyticsFile();
        // A missing file reads as empty text and gives no reports, so the story then fails at its
        // first entry.
        const std::string text = ReadFile(file).value_or("");
        std::vector<Json> reports;
        // Each line is a JSON document of its own; empty ones, such as that after the last line
        // break, are skipped.
        for (const std::string_view line : Split(text, '\n'))
            if (!line.empty())
                reports.push_back(Json::Parse(line, file.string()));
        return reports;
    }

    static bool Matches(const Json& report, const Report& expected)
    {
        const Json* event = report.Find("event");
        const Json* parameters = report.Find("parameters");
        // A report without an event or parameters does not match, nor does one that lacks an
        // expected parameter or has another value for it.
        return event && event->AsString() == expected.Event && parameters &&
               std::ranges::all_of(expected.Parameters, [&](const auto& parameter) {
                   const Json* value = parameters->Find(parameter.Key);
                   return value && *value == parameter.Value;
               });
    }

private:
    // Set on arrival and kept over Restart, which acts on this same client.
    GameClient* _client = nullptr;
};

TEST_F(FirstHourTest, ANewPlayerLivesTheFirstHourByTouchAndFindsItAllAgainAfterARestart)
{
    ASSERT_NO_FATAL_FAILURE(ArriveAndTakeThePromotion());
    ASSERT_NO_FATAL_FAILURE(SwapAWeapon());
    ASSERT_NO_FATAL_FAILURE(TalkInTheRankZone());
    ASSERT_NO_FATAL_FAILURE(PlayADeathmatchAndDoubleTheReward());
    ASSERT_NO_FATAL_FAILURE(RateTheGame());
    ASSERT_NO_FATAL_FAILURE(PlayASurvival());
    ASSERT_NO_FATAL_FAILURE(PlayOnUntilATaskIsDone());
    Kept kept;
    ASSERT_NO_FATAL_FAILURE(TakeAndSkipDailyTasks(kept));
    // Comes after the daily tasks because they move the wall clock on, and a jump made later could
    // use up the lot's rest, which is still expected to show three hours and more.
    ASSERT_NO_FATAL_FAILURE(WatchABankVideo());
    ASSERT_NO_FATAL_FAILURE(BuyAndWearASkin());
    // Changes the language, so the texts kept for comparison are read after it, once the hub
    // stands in Russian.
    ASSERT_NO_FATAL_FAILURE(ChangeTheSettings(kept));
    kept.Balance = Soft(Client());
    kept.Respect = TextOf("PlayerInfo/Respect");
    kept.SkippedRowCaption = TextOf(*TaskRow(Client(), kept.SkippedRow).Find("Content/Caption"));
    // Run before the restart as well, so that a failure tells a setting that never took hold from
    // one that the restart lost.
    ExpectShown(kept);
    Client().SaveScreenshot("first-hour-before-restart");

    Client().Restart();
    ASSERT_TRUE(RunUntil([&] { return Client().IsIn(ESceneType::Base) && HasControl(Client()); }, 40));
    // Gives a window that opens late the time to appear, as ExpectShown begins by requiring the
    // main menu.
    RunSeconds(6);
    // The one expectation that differs after the restart.
    kept.Respect = RespectAfterLoad(kept.Respect);
    ExpectShown(kept);
    Client().SaveScreenshot("first-hour-after-restart");

    // The layout and the colours are the battles': the next one shows both.
    ASSERT_TRUE(WalkTo(Client(), DeathmatchZone, [&] { return !Client().IsIn(ESceneType::Base); }));
    ASSERT_TRUE(RunUntil([&] { return Client().IsIn(ESceneType::Game); }, 30));
    ASSERT_TRUE(
        RunUntil([&] { return LocalPlayer().Model().IsLive() && Client().Get<IScreenFadeController>().IsUnfaded(); }));
    EXPECT_TRUE(Finger().IsShown("WeaponSelectorAlternate"));
    EXPECT_FALSE(Finger().IsShown("WeaponSelectorDefault"));
    // The same index that was tapped as FilterPreset(1); the scene's fog must follow that filter's
    // distances.
    const ViewFilterData& sunset = Client().Get<IViewFilterDataProvider>().GetFilterData(1);
    EXPECT_EQ(Atmosphere::Of(Client().GetEngine()).Settings.FogStart, sunset.FogStartDistance);
    EXPECT_EQ(Atmosphere::Of(Client().GetEngine()).Settings.FogEnd, sunset.FogEndDistance);
    Client().SaveScreenshot("first-hour-sunset-battle");

    const Json region = EnumName(kept.Region);
    // A sequence to be found in this order, not the whole file: other reports may stand between
    // its entries, such as those of the extra battles played until a task is done. The last battle
    // is entered but not fought, so the story ends with its start.
    const std::vector<Report> story{
        {"ui_screen", {{"screen", "screen_main_menu"}}},
        {"ui_button", {{"button", "start_battle"}}},
        {"battle_start", {{"current_mode", "Deathmatch"}, {"skin_spawns", "TrainingSoldier"}}},
        {"soft_currency", {{"category", "reward"}, {"screen", "battle_results"}}},
        {"video_ads_watch", {{"placement", "battle_result"}, {"result", "finished"}}},
        {"soft_currency", {{"category", "reward"}, {"screen", "battle_results"}}},
        {"battle_finish", {{"current_mode", "Deathmatch"}, {"ads_watch", true}}},
        {"ui_screen", {{"screen", "screen_main_menu"}}},
        {"rate_us", {{"show", ""}}},
        {"rate_us", {{"stars", 5}}},
        {"battle_start", {{"current_mode", "Survival"}}},
        {"battle_finish", {{"current_mode", "Survival"}, {"use_manual_landing", true}}},
        {"ui_screen", {{"screen", "screen_main_menu"}}},
        {"day_challenge", {{"result", "finish"}, {"name_challenge", kept.Taken}}},
        {"day_challenge", {{"result", "skip"}, {"name_challenge", kept.Skipped}}},
        {"video_ads_watch", {{"placement", "main_screen"}, {"result", "finished"}}},
        {"soft_currency", {{"category", "buy_soft"}, {"value", 300}}},
        {"bank_open", {{"source", "main_screen"}}},
        {"soft_currency", {{"category", "buy_item"}, {"item_id", "DesertRanger"}, {"value", -1000}}},
        {"bank_open", {{"source", "main_screen"}}},
        {"change_settings", {{"new_name", "Marten"}, {"music_volume", true}, {"new_quality_settings", "Low"}}},
        {"change_settings", {{"new_control", "UiLayoutAlternate"}}},
        {"change_settings", {{"new_language", "Russian"}}},
        {"change_settings", {{"new_server", region}}},
        {"ui_screen", {{"screen", "screen_main_menu"}}},
        {"ui_screen", {{"screen", "screen_main_menu"}}},
        {"battle_start", {{"current_mode", "Deathmatch"}, {"skin_spawns", "DesertRanger"}}},
    };
    const std::vector<Json> reports = ReadReports();
    auto next = reports.begin();
    for (const Report& expected : story)
    {
        // Takes the earliest match from where the last search stopped. For a story of A, B and
        // reports A, X, B it stops at the first and the third; reports B, A would fail, as no B
        // follows the A.
        next = std::find_if(next, reports.end(), [&](const Json& report) { return Matches(report, expected); });
        ASSERT_NE(next, reports.end())
            << "No " << expected.Event << " with " << Json(expected.Parameters).Dump() << " follows the one before in "
            << ReadFile(Client().GetEngine().Get<ProfileFolder>().AnalyticsFile()).value_or("");
        // Steps past the match, so equal entries in a row, like the two main menu screens near the
        // end, need a report each. Once the loop is through, the reports cannot be empty and their
        // first and last can be read.
        ++next;
    }
    // The restart began a new analytics session.
    EXPECT_NE(reports.front().Find("session")->AsString(), reports.back().Find("session")->AsString());
}

} // namespace
} // namespace vexmoor
