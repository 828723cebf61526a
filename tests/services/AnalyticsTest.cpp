/*
 * Plays battles, pauses and menu actions through the analytics services and compares the reports
 * that come out, often to the letter. AnalyticsTest starts the services in its constructor and
 * takes a battle's figures from one frozen object that plays several roles. It begins another run
 * by calling Start again, so what one run left behind can show up in the next.
 * AnalyticsServiceTest replaces the analytics SDK instead, to see the calls made on the session.
 */
#include "contracts/battle/IGameRoundController.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/hud/IBattlePerfomanceController.h"
#include "engine/outside/AdCardView.h"
#include "services/ServicesTest.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "services/plugins/PluginsBootstrapper.h"
#include "support/Fingers.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Five bots and three players, with 41.5 seconds to go.
struct FrozenBattle final : Tracked, IGameRoundController, IBattlePerfomanceController, ICharactersStorage
{
    // Reports show this as a duration of 42.
    float GetTimePassed() const override { return 41.5f; }
    int GetAverageFps() const override { return 58; }
    int GetAveragePing() const override { return 20; }
    int GetMaxPing() const override { return 90; }
    // The bots are what remains without the players: 8 - 3 = 5, as the report of the first test
    // shows.
    int CharactersCount() const override { return 8; }
    int PlayersCount() const override { return 3; }
    bool RoundInProgress() const override { return true; }

    EGameMode CurrentGameMode() const override { return {}; }
    void Initialize(EGameMode) override {}
    void AddOnComplete(Action<>) override {}
    void SetTimeAnimationLevels(std::span<const float>) override {}
    void SetTimeSoundsLevels(std::span<const float>) override {}
    void GameOver() override {}
    void StartPerfomanceCounting() override {}
    void CustomUpdate(float) override {}
    void OnAppPause(bool) override {}
    void Dispose() override {}
    void AddCharacter(ICharacter*) override {}
    void RemoveCharacter(ICharacter*) override {}
    // Stays empty although CharactersCount says 8. The reported numbers come from the counts, not
    // from these lists.
    std::span<ICharacter* const> GetCharacters() const override { return {}; }
    std::span<IPlayer* const> GetPlayers() const override { return {}; }
    ICharacter* GetLocalCharacter() const override { return nullptr; }
    ICharacter* GetCharacterById(int) const override { return nullptr; }
};

class AnalyticsTest : public ServicesTest
{
protected:
    AnalyticsTest() { Start(); }

    IAnalyticsEvents& Events() { return Get<IAnalyticsEvents>(); }

    // The same object goes in four times: bound as the question whether a round is in progress,
    // and as the three interfaces that supply time, performance and characters. The battle start
    // is not reported here; a test that wants that sends it itself.
    void StartBattle(EGameMode mode)
    {
        Events().InitializeGame({&_battle, &FrozenBattle::RoundInProgress}, _battle, _battle, _battle);
        Events().SetCurrentScene(ESceneType::Game);
        Events().SetBattleData("room", mode);
        Events().CustomUpdate(1);
    }

    // Throws away the reports so far, lets the given time pass and starts the services again, so
    // the result holds just what the new start reports about the run before it.
    std::vector<std::string> ReportsOfTheNextRun(TimeSpan after = 10s)
    {
        TakeReports();
        Skip(after);
        Start();
        return TakeReports();
    }

private:
    FrozenBattle _battle;
};

TEST_F(AnalyticsTest, EachBattleIsReportedOnceWithWhatWasCollected)
{
    auto& collector = Events().AnalyticsBattleFinishController();
    Events().AnalyticsBattleStartController().SetAutoRestart(true);
    StartBattle(EGameMode::Deathmatch);
    Events().SendEventBattleStart();
    collector.SetGameStage(EStageGameType::Game);
    // Two separate calls for one weapon, which must add up to a single entry with 2 shots.
    collector.AddUseWeaponShot("M249", 1);
    collector.AddUseWeaponShot("M249", 1);
    collector.AddMapZoomIn(1);
    // The second pass repeats both events, yet the list below has each of them once.
    for (int twice = 0; twice < 2; ++twice)
    {
        Events().SendEventTechProblems(ETechProblemsId::FpsLag, 12);
        Events().SendEventBattleFinish(EBattleFinishReason::Normal, EBattleFinishPlayerResult::Win, 300, 1);
    }
    // Adjacent literals join into one string, so these are three reports. The balance, the mini
    // map and the weapons are themselves JSON inside a string, hence the escaped quotes.
    EXPECT_THAT(
        TakeReports(),
        ElementsAre(
            R"(battle_start {"battle_id":"room","skin_spawns":"TrainingSoldier","map":"GameOne","current_mode":"Deathmatch","auto":true})",
            R"(tech_problems {"problem_id":"fps_lag","details":12})",
            R"(battle_finish {"battle_id":"room","skin_spawns":"TrainingSoldier","games_count":0,"duration":42,)"
            R"("finish_reason":"normal","map":"game_1","player_result":"win","soft_reward":300,"rank":1,)"
            R"("avg_fps":58,"avg_ping":20,"max_ping":90,"current_mode":"Deathmatch",)"
            R"("player_balance":"{\"count_bots\":5,\"count_players\":3}","count_loot":0,)"
            R"("mini_map":"{\"use_count\":0,\"zoom_in_count\":1,\"zoom_out_count\":0}",)"
            R"("use_weapons":"{\"M249\":{\"shots\":2}}","stage_game":"game","use_manual_landing":false,"ads_watch":false})"));

    // Ends the first battle for the collectors. The finish sent right after it belongs to no
    // battle and is not reported: the next list begins with the tech problem of the second battle.
    Events().Dispose();
    Events().SendEventBattleFinish(EBattleFinishReason::Leave, EBattleFinishPlayerResult::NoResult, 0, 0);
    StartBattle(EGameMode::Survival);
    Events().SendEventTechProblems(ETechProblemsId::FpsLag, 12);
    Events().SendEventBattleFinish(EBattleFinishReason::Normal, EBattleFinishPlayerResult::Win, 300, 1);
    // The problem is reported again, as this is a new battle. Nothing of the first one is carried
    // over: no weapons, and not its 5 bots and 3 players either, since no battle start was sent
    // this time.
    EXPECT_THAT(TakeReports(),
                ElementsAre(HasSubstr("tech_problems"), AllOf(HasSubstr(R"(\"count_bots\":0,\"count_players\":1)"),
                                                              HasSubstr(R"("use_weapons":"{}")"))));
}

TEST_F(AnalyticsTest, ABattleIsReportedAtTheNextStartOnlyWhenTheRunEndedInItsPause)
{
    StartBattle(EGameMode::Survival);
    Events().OnAppPause(true);
    // The run ended in the pause, so the next start reports the battle as closed with the game,
    // with its 42 seconds and no result for the player.
    EXPECT_THAT(ReportsOfTheNextRun(), ElementsAre(AllOf(HasSubstr(R"("duration":42,"finish_reason":"close_game")"),
                                                         HasSubstr(R"("player_result":"")"))));
    // The report kept for the next start is used up by it; one more start finds nothing.
    EXPECT_THAT(ReportsOfTheNextRun(), IsEmpty());

    // Now the run ends while a battle is loading, which is reported too, with its own stage.
    Events().SetCurrentScene(ESceneType::Loading);
    Events().OnAppPause(true);
    EXPECT_THAT(ReportsOfTheNextRun(), ElementsAre(HasSubstr(R"("stage_game":"load")")));

    StartBattle(EGameMode::Survival);
    Events().OnAppPause(true);
    // Four seconds between the runs are too few to report the battle; the ten used elsewhere are
    // enough.
    EXPECT_THAT(ReportsOfTheNextRun(4s), IsEmpty());

    StartBattle(EGameMode::Survival);
    Events().OnAppPause(true);
    // Coming back from the pause withdraws the kept report, so the battle is reported once, by its
    // normal finish. As it is then finished, the next pause has nothing to keep.
    Events().OnAppPause(false);
    Events().SendEventBattleFinish(EBattleFinishReason::Normal, EBattleFinishPlayerResult::Lose, 0, 2);
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("normal")));
    Events().OnAppPause(true);
    EXPECT_THAT(ReportsOfTheNextRun(), IsEmpty());
}

TEST_F(AnalyticsTest, AVideoIsReportedAsFailedOnlyWhenTheRunEndedInItsPause)
{
    // Leaves the app paused with the card still open, though it was watched long enough to be
    // closed. A failed ASSERT_TRUE leaves just the lambda, not the test.
    const auto pauseInAVideo = [&] {
        Events().SetCurrentScene(ESceneType::Base);
        ASSERT_TRUE(RunUntil([&] { return Get<IAds>().IsReadyRewarded(); }));
        Get<IAds>().ShowRewarded(nullptr);
        RunSeconds(AdCardView::RewardedSeconds + 0.1f);
        Events().OnAppPause(true);
    };

    pauseInAVideo();
    Fingers(engine).Tap("CloseAd");
    // The ad has to be gone before the app comes back, so that the video counts as ended when the
    // next run starts.
    ASSERT_TRUE(RunUntil([&] { return !Get<IAds>().IsShowing(); }));
    Events().OnAppPause(false);
    EXPECT_THAT(ReportsOfTheNextRun(), IsEmpty());

    pauseInAVideo();
    // The placement follows from the scene set in the lambda: Base is reported as main_screen.
    EXPECT_THAT(ReportsOfTheNextRun(), ElementsAre(R"(video_ads_watch {"placement":"main_screen","result":"failed"})"));
}

TEST_F(AnalyticsTest, MenuEventsLeaveOutWhatDoesNotApply)
{
    auto& settings = Events().AnalyticsChangeSettingsController();
    Events().SetCurrentScene(ESceneType::Base);
    // The old and the new name are equal, so there is no change and the first send reports
    // nothing.
    settings.ChangeNickname("Same", "Same");
    Events().SendEventChangeSettings();
    settings.ChangeMusicVolume(0.5f, 1);
    settings.ChangeServer("eu", "us");
    Events().SendEventChangeSettings();
    // The send before it used the changes up, so this one adds no report.
    Events().SendEventChangeSettings();
    // Counts for the next opening of the bank alone: the first report says true, the second false.
    Events().AnalyticsBankOpenController().FlipTab();
    Events().SendEventBankOpen(EBankOpenSource::MainScreen);
    Events().SendEventBankOpen(EBankOpenSource::MainScreen);
    Events().SendEventSoftCurrency(ESoftCurrencyCategory::Reward, "", ESoftCurrencyScreen::Shop, 5);
    Events().SendEventCustomVideo(EVideoAdsWatchPlacement::BattleResult, true);
    EXPECT_THAT(
        TakeReports(),
        ElementsAre(R"(change_settings {"old_server":"eu","new_server":"us","music_volume":true,"source":"Base"})",
                    R"(bank_open {"source":"main_screen","flip_tab":true,"respect":1000,"kills":0,"deaths":0})",
                    HasSubstr(R"("flip_tab":false)"),
                    R"(soft_currency {"category":"reward","screen":"shop","value":5})",
                    R"(custom_video_watch {"placement":"battle_result","click_download":"True"})"));
}

TEST_F(AnalyticsTest, ExceptionsAreReportedUntilTheQuit)
{
    // Thrown from a call that the engine makes in its next frame, since the reports are about
    // exceptions that reach the engine. The error logged before it must not become a report.
    engine.CallAfter(0, {this, [] {
                             Log::Error("only an error");
                             throw std::runtime_error("first");
                         }});
    RunFrames(1);
    Plugins().OnAppQuit();
    engine.CallAfter(0, {this, [] { throw std::runtime_error("second"); }});
    RunFrames(1);
    EXPECT_THAT(TakeReports(), ElementsAre("error: first"));
    // Both exceptions are in the log, the one after the quit too, and the plain error makes three.
    EXPECT_EQ(log.Take("Exception: ") + log.Take("only an error"), 3);
}

/// Hears what the analytics service is asked to do with its session.
struct SessionLog final : IAnalyticsSdk
{
    void Activate(const AnalyticsSdkSettings& settings) override
    {
        // Packs the settings into one string, so that comparing the list of calls checks them as
        // well.
        Calls.push_back(fmt::format("activate {} {}s stats:{} location:{}", settings.ApiKey,
                                    settings.SessionTimeoutSeconds, settings.SendStatistics, settings.TrackLocation));
    }
    void ReportEvent(std::string_view name, const AnalyticsParameters& /*parameters*/) override
    {
        Calls.emplace_back(name);
    }
    void ReportError(std::string_view /*text*/) override {}
    void PauseSession() override { Calls.emplace_back("pause"); }
    void ResumeSession() override { Calls.emplace_back("resume"); }

    std::vector<std::string> Calls;
};

class AnalyticsServiceTest : public ServicesTest
{
protected:
    // Added while the fixture is built, before the test calls Start, so that the activation is
    // already heard.
    SessionLog& sdk = engine.Add<IAnalyticsSdk, SessionLog>();
};

TEST_F(AnalyticsServiceTest, ASessionFollowsOnlyTheChangesOfPause)
{
    Start();
    // The first false counts as a change and resumes the session. The second true repeats the
    // state and causes no call, so four notices give three calls after the activation.
    for (const bool paused : {false, true, true, false})
        Plugins().OnAppPause(paused);
    EXPECT_THAT(sdk.Calls, ElementsAre(fmt::format("activate {} 10s stats:true location:false",
                                                   Get<DeploymentSettings>().AnalyticsApiKey),
                                       "resume", "pause", "resume"));
}

} // namespace
} // namespace vexmoor
