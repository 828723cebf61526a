/*
 * Runs the round countdown, the landing countdown and the battle clock against a room and a
 * network clock that the tests set by hand. The fixture hangs both countdowns on a phase of the
 * engine's frame, so running frames ticks the round first and the landing second. A test plays the
 * room by filling Values, becomes master through IsMaster, and stands for a pause by adding to
 * Paused while no frame runs. The outcome is read from GetTimePassed, which gives the time left,
 * and from the count of property writes.
 */
#include "battle/round/GameRoundController.h"
#include "battle/round/GameRoundLandingAreaController.h"
#include "battle/round/GameTimeProvider.h"
#include "battle/round/GameTimeView.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "frame/access/IEngineEventMediator.h"
#include "frame/access/IEngineResourceProvider.h"
#include "frame/access/IEngineTimeProvider.h"
#include "frame/audio/IAudioController.h"
#include "frame/config/ConfigsProvider.h"
#include "network/properties/INetworkProperties.h"
#include "network/rooms/NetworkProperties.h"
#include "network/time/INetworkTimeProvider.h"
#include "weapons/ArmoryTest.h"

namespace vexmoor
{

namespace
{

using Room = NetworkProperties::Room;

/// The room's properties as one client sees them, with nobody else in it.
struct RoomStandIn final : INetworkProperties
{
    bool LocalPlayerIsMaster() const override { return IsMaster; }
    void SetProperty(std::string_view name, NetworkValue value) override
    {
        // The value and the number of writes are kept apart, so a test can tell one write from the
        // same value written on each frame.
        Values[std::string(name)] = std::move(value);
        ++Writes[std::string(name)];
    }
    // Hands out a reference, so the answer for an unknown name has to be a member that outlives
    // the call.
    const NetworkValue& GetProperty(std::string_view name) const override
    {
        const auto found = Values.find(std::string(name));
        return found == Values.end() ? None : found->second;
    }
    // Subscriptions are dropped, so nobody is told of a change. A controller under test learns of
    // a new value only when it reads the property again.
    void SubscribeChangeProperty(std::string_view, Action<>) override {}
    void UnSubscribeChangeProperty(std::string_view, Action<>) override {}
    void ClearProperties() override { Values.clear(); }
    void Dispose() override {}

    bool IsMaster = false;
    // Tests also fill this directly. Such a value looks as if another client had written it and
    // does not show up in Writes.
    std::map<std::string, NetworkValue> Values;
    std::map<std::string, int> Writes;
    NetworkValue None;
};

/// The room's clock, which runs on while the application is paused.
struct NetworkClock final : INetworkTimeProvider
{
    explicit NetworkClock(Engine& engine) : Source(engine) {}

    double NetworkTimeToWrapAround() const override { return 0; }
    double NetworkTime() override { return RawNetworkTime(); }
    // Gives 0 while there is no connection. Otherwise the offset of 500 keeps the room's time well
    // away from the engine's, so mixing up the two would show: at engine time 2.5 after a pause of
    // 10 it reads 512.5.
    double RawNetworkTime() const override { return IsConnected ? 500 + Paused + Source.PreciseTime() : 0; }
    void Dispose() override {}

    Engine& Source;
    // Seconds that passed for the room and not for the engine; they stay added for the rest of the
    // test.
    double Paused = 0;
    bool IsConnected = true;
};

class RoundClockTest : public ArmoryTest
{
protected:
    RoundClockTest()
    {
        configs.LoadData("Jsons/MainConfig");
        configs.SetValue(EConfigProperty::RoomRoundDurationDeathmatch, 300);
        // The room closes once less than 295 of the 300 seconds are left, so a test sees it closed
        // after six seconds, at 294.
        configs.SetValue(EConfigProperty::RoomTimeToCloseDeatmatch, 295);
        configs.SetValue(EConfigProperty::RoomLandingAreaDuration, 20);
        engine.On(EFramePhase::Pointers) += {this, [this] {
                                                 round.CustomUpdate(engine.DeltaTime());
                                                 landing.CustomUpdate(engine.DeltaTime());
                                             }};
    }

    /// Both countdowns are resumed after the room's clock has run on by that much.
    void PauseFor(double seconds)
    {
        // No frame runs between the two halves. Engine time stands still while the room's clock
        // jumps, so the countdowns can learn of the gap only from that clock.
        round.OnAppPause(true);
        landing.OnAppPause(true);
        clock.Paused += seconds;
        round.OnAppPause(false);
        landing.OnAppPause(false);
    }

    void StartRoom(std::string_view property, double secondsAgo)
    {
        // Stores the start as a moment of the room's clock: at 507, a start 10 seconds ago is 497.
        // It goes straight into Values, so it is not counted as a write of this client.
        room.Values[std::string(property)] = static_cast<float>(clock.NetworkTime() - secondsAgo);
    }

    /// The clips of the beep sources that are sounding now.
    std::set<std::string> Beeping() const
    {
        // Looping is part of the name, so "OnePeep" and "OnePeep looping" are different entries,
        // while two sources playing the same clip in the same way make one.
        std::set<std::string> clips;
        for (const AudioSource* source : engine.FindComponents<AudioSource>())
            if (source->IsPlaying() && source->Settings.Clip)
                clips.insert(source->Settings.Clip->Name + (source->Settings.Loop ? " looping" : ""));
        return clips;
    }

    // The room, the clock and the configuration are declared before the two countdowns because
    // those are built from them. Members are destroyed in reverse order, so the countdowns go
    // first.
    RoomStandIn room;
    NetworkClock clock{engine};
    ConfigsProvider configs{container.Resolve<IEngineResourceProvider>()};
    GameRoundController round{room, clock, configs, container.Resolve<IAudioController>()};
    GameRoundLandingAreaController landing{room, clock, configs};
};

TEST_F(RoundClockTest, AJoinerReadsTheStartAgainUntilTheMasterHasWrittenIt)
{
    round.Initialize(EGameMode::Deathmatch);
    landing.Initialize();
    RunSeconds(7);
    EXPECT_EQ(round.GetTimePassed(), 300) << "the whole round is left before it starts";
    EXPECT_TRUE(landing.RoundInProgress());

    // Both starts appear after seven seconds without one. The round began 10 seconds ago and has
    // about 290 left; the landing began 25 seconds ago and lasts only 20, so it is over.
    StartRoom(Room::RoomRoundStartTime, 10);
    StartRoom(Room::RoomLangingAreaStartTime, 25);
    // The start is not expected to be noticed on the very next frame. The checks therefore allow a
    // range: with a target of 287.9 and a margin of 2.1 they accept 285.8 and more, but less than
    // 290.
    RunSeconds(2.1f);
    EXPECT_NEAR(round.GetTimePassed(), 300 - 10 - 2.1f, 2.1f);
    EXPECT_LT(round.GetTimePassed(), 300 - 10);
    EXPECT_FALSE(landing.RoundInProgress()) << "a start longer ago than the landing ends it at once";
    EXPECT_TRUE(room.Writes.empty()) << "only the master writes";
}

TEST_F(RoundClockTest, AMasterStartsTheRoundOnceOrFollowsTheStartItFinds)
{
    room.IsMaster = true;
    round.Initialize(EGameMode::Deathmatch);
    RunSeconds(6);
    EXPECT_NEAR(round.GetTimePassed(), 294, 0.1f);
    // Six seconds of ticks must leave a single write. A master that wrote the start again would
    // set the round back for everyone who reads it.
    EXPECT_EQ(room.Writes[Room::RoomRoundStartTime], 1);
    EXPECT_EQ(room.Values[Room::RoomIsClosed].As<std::string>(), "TRUE");
    EXPECT_EQ(room.Writes[Room::RoomIsClosed], 1);

    // The master has left, and this client takes over a round that runs already.
    GameRoundController successor(room, clock, configs, container.Resolve<IAudioController>());
    successor.Initialize(EGameMode::Deathmatch);
    // This controller is not hooked to the engine's frame, so it gets its one tick by hand, and
    // that tick is enough to take over the running time.
    successor.CustomUpdate(FrameTime);
    EXPECT_NEAR(successor.GetTimePassed(), round.GetTimePassed(), 0.1f);
    EXPECT_EQ(room.Writes[Room::RoomRoundStartTime], 1);
    successor.Dispose();
}

TEST_F(RoundClockTest, AResumeCatchesUpWithTheRoomOrKeepsTheTimeWithoutAStart)
{
    round.Initialize(EGameMode::Deathmatch);
    landing.Initialize();
    StartRoom(Room::RoomRoundStartTime, 0);
    StartRoom(Room::RoomLangingAreaStartTime, 0);
    RunSeconds(2.5f);
    PauseFor(10);
    // 2.5 seconds were played and 10 were paused, which leaves 287.5 of 300.
    EXPECT_NEAR(round.GetTimePassed(), 300 - 12.5f, 0.1f);

    // With the start gone there is nothing to catch up with. The time is compared exactly, because
    // no frame runs between reading it and the check.
    room.Values.clear();
    const float left = round.GetTimePassed();
    PauseFor(5);
    EXPECT_EQ(round.GetTimePassed(), left);
    EXPECT_TRUE(landing.RoundInProgress());
}

TEST_F(RoundClockTest, TheLastSecondsFlashThenShakeAndBeep)
{
    GameObject& view = *Instantiate(R"({"children": ["Ui/Battle/RoundTime"]})").Find("RoundTime");
    BinderExtension::Bind(round, view.RequireComponent<GameRoundView>());
    // Begins above the highest level of 10, so the first seconds show the clock without flashes or
    // beeps.
    configs.SetValue(EConfigProperty::RoomRoundDurationDeathmatch, 12.5f);
    const float levels[] = {10, 5, 2};
    // The picture gets the levels 10 and 5, the sound gets 2 as well. That third level is where
    // the looping beep starts.
    round.SetTimeAnimationLevels(std::span(levels).first(2));
    round.SetTimeSoundsLevels(levels);
    int completions = 0;
    round.AddOnComplete({this, [&] { ++completions; }});
    room.IsMaster = true;
    round.Initialize(EGameMode::Deathmatch);

    const auto& text = view.Find("TimeLeft")->RequireComponent<ui::Text>();
    const auto& echo = view.Find("TimeEcho")->RequireComponent<ui::Text>();
    std::map<std::string, std::set<std::string>> heard;
    std::set<std::string> echoed;
    std::set<std::string> shaken;
    // Taken before the first frame, so a text found anywhere else later is being shaken.
    const Vector2 rest = text.GetRect().AnchoredPosition();
    // Files what is heard and seen on each frame under the text that the clock shows at that
    // moment. The limit of 20 on the engine's time ends the loop if the round never completes.
    while (completions == 0 && engine.PreciseTime() < 20)
    {
        RunFrames(1);
        for (const std::string& clip : Beeping())
            heard[text.GetText()].insert(clip);
        if (echo.IsEnabled() && echo.Alpha() > 0)
            echoed.insert(text.GetText());
        if (text.GetRect().AnchoredPosition() != rest)
            shaken.insert(text.GetText());
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(text.GetText(), "0:00");
    // Absence is asked with contains, because operator[] would add an empty entry for a missing
    // text.
    EXPECT_FALSE(heard.contains("0:11"));
    EXPECT_EQ(heard["0:08"], std::set<std::string>{"OnePeep"});
    EXPECT_TRUE(heard["0:04"].contains("TwoPeep"));
    EXPECT_TRUE(heard["0:01"].contains("OnePeep looping"));
    EXPECT_FALSE(echoed.contains("0:11"));
    EXPECT_TRUE(echoed.contains("0:10"));
    EXPECT_FALSE(shaken.contains("0:06"));
    EXPECT_TRUE(shaken.contains("0:04"));
    EXPECT_FALSE(std::ranges::any_of(Beeping(), [](const std::string& clip) { return clip.ends_with("looping"); }))
        << "the end of the round stops the loop";
}

TEST_F(RoundClockTest, TheBeepSourcesGoBackToTheSceneOnce)
{
    IAudioController2D& sounds = container.Resolve<IAudioController>().AudioController2D();
    // Counts the free sources by taking them until none is left and then giving them all back. The
    // last request fails and logs a line, which is taken out of the log again.
    const auto countFree = [&] {
        std::vector<Handle<AudioSource>> taken;
        while (Handle<AudioSource> source = sounds.GetAudioSource("OnePeep", 1))
            taken.push_back(source);
        for (const Handle<AudioSource>& source : taken)
            sounds.ReturnAudioSource(source);
        log.Take("Free 2D audio source - not found");
        return taken.size();
    };
    const size_t free = countFree();
    round.Initialize(EGameMode::Deathmatch);
    // Initialize holds two sources for the beeps, so two fewer are free.
    EXPECT_EQ(countFree(), free - 2);
    round.Dispose();
    // The second call must change nothing. A source returned twice would make the count differ
    // from the one at the start.
    round.Dispose();
    EXPECT_EQ(countFree(), free);
}

TEST_F(RoundClockTest, TheBattleClockStartsWithTheRoomsClockAndKeepsUpWithItOverAPause)
{
    // Without a connection the room's clock reads 0, and the battle clock must wait instead of
    // taking that as its start.
    clock.IsConnected = false;
    GameTimeProvider battleClock(container.Resolve<IEngineEventMediator>(), container.Resolve<IEngineTimeProvider>(),
                                 clock);
    battleClock.Initialize();
    RunSeconds(1);
    EXPECT_FALSE(battleClock.IsInitialized());
    EXPECT_EQ(battleClock.GameTime(), 0);

    clock.IsConnected = true;
    // One frame with a valid room time is enough to start the clock.
    RunFrames(1);
    ASSERT_TRUE(battleClock.IsInitialized());
    const float start = battleClock.GameTime();
    RunSeconds(2);
    EXPECT_NEAR(battleClock.GameTime() - start, 2, 0.01f);
    battleClock.OnAppPause(true);
    clock.Paused += 30;
    battleClock.OnAppPause(false);
    // Two seconds played and 30 paused make 32, although the engine ran no frame during the pause.
    EXPECT_NEAR(battleClock.GameTime() - start, 32, 0.01f);
    battleClock.Dispose();
}

} // namespace

} // namespace vexmoor
