#include "characters/spawning/IPlayerSpawnerBehavior.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/characters/IPlayer.h"
#include "frame/audio/IAudioController.h"
#include "support/game/BattleTest.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

#include <functional>

namespace vexmoor
{
namespace
{

/// What a stretch of the mix sounded like.
struct Heard
{
    float Left = 0;
    float Right = 0;

    float Loudest() const { return std::max(Left, Right); }
};

Heard PeaksOf(std::span<const float> mix)
{
    Heard heard;
    for (size_t i = 0; i < mix.size(); ++i)
        (i % 2 == 0 ? heard.Left : heard.Right) = std::max(i % 2 == 0 ? heard.Left : heard.Right, std::abs(mix[i]));
    return heard;
}

/// Anna listens to a Deathmatch that she and Boris have to themselves, with the music off so that each sound stands
/// alone. She faces +z, so her left is -x.
class BattleMixTest : public BattleTest
{
protected:
    static constexpr Vector2 OnStick{220, 200};

    /// A round that lasts `roundSeconds`, or the usual one.
    explicit BattleMixTest(std::optional<float> roundSeconds = std::nullopt) : _roundSeconds(roundSeconds)
    {
        anna.Get<IAudioController>().SetMusicVolume(0);
        Place(anna, {});
        Place(boris, {0, 0, -30});
        RunSeconds(2);
        PeaksOf(anna.Hear(3));
    }

    /// Relative to the first spawn point, facing +z or along `facing`.
    void Place(GameClient& client, Vector3 offset, Vector3 facing = Axis::Forward)
    {
        client.Get<IPlayerSpawnerBehavior>().SpawnPlayer(PlayerOf(client), {Here() + offset, LookRotation(facing), ""},
                                                         false);
        RunFrames(2);
    }

    Vector3 Here() const { return anna.Get<ISpawnPointProviderPlayer>().GetAllSpawnPoints().front().Position; }

    /// The next `seconds` of Anna's mix, remembering the loudest sample of all.
    Heard Listen(float seconds = 1.5f)
    {
        const std::vector<float> mix = anna.Hear(seconds);
        const Heard heard = PeaksOf(mix);
        loudest = std::max(loudest, heard.Loudest());
        return heard;
    }

    /// A room for two leaves no place for bots.
    GameClient& JoinTheTwo(const ClientOptions& options = {})
    {
        SetConfig(EConfigProperty::MaxCharactersCountInDeathmatch, 2);
        if (_roundSeconds)
            SetConfig(EConfigProperty::RoomRoundDurationDeathmatch, *_roundSeconds);
        return AddPlayer(EGameMode::Deathmatch, options);
    }

    std::optional<float> _roundSeconds;
    GameClient& anna = JoinTheTwo({.HearsTheMix = true});
    GameClient& boris = JoinTheTwo();
    float loudest = 0;
};

TEST_F(BattleMixTest, EachActionIsHeardFromItsSideAndDistanceAndNothingClips)
{
    // Whatever goes on around her, as a baseline.
    const Heard quiet = Listen(3);
    // Anna's own actions, each after a pause.
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"shot", [&] { anna.Touch().Tap("ShotButton"); }},
        // The magazine lacks the round she has just fired.
        {"reload", [&] { anna.Touch().Tap("ReloadButton"); }},
        {"click", [&] { anna.Touch().Tap("SettingsButton"); }},
        {"close", [&] { anna.Touch().Tap("SettingsGeneral/Close"); }},
    };
    for (const auto& [name, act] : actions)
    {
        const Heard before = Listen(1.5f);
        act();
        const Heard heard = Listen();
        EXPECT_GT(heard.Loudest(), std::max(0.05f, before.Loudest() * 3)) << name;
    }
    {
        Listen(1.5f);
        Fingers& fingers = anna.Touch();
        const int finger = fingers.Down(OnStick);
        fingers.MoveBy(finger, {0, 60});
        const Heard steps = Listen(2);
        fingers.Up(finger);
        EXPECT_GT(steps.Loudest(), std::max(0.02f, quiet.Loudest() * 4)) << "footsteps";
    }

    // Boris's shots, from either side, near and far.
    const auto borisFiresFrom = [&](Vector3 offset, Vector3 facing = Axis::Forward) {
        Place(boris, offset, facing);
        Listen(1.5f);
        boris.Touch().Tap("ShotButton");
        return Listen();
    };
    const Heard left = borisFiresFrom({-6, 0, 0});
    const Heard right = borisFiresFrom({6, 0, 0});
    const Heard farLeft = borisFiresFrom({-45, 0, 0});
    EXPECT_GT(left.Left, left.Right * 1.5f);
    EXPECT_GT(right.Right, right.Left * 1.5f);
    EXPECT_GT(left.Left, 0.05f);
    EXPECT_LT(farLeft.Left, left.Left / 2);
    EXPECT_GT(farLeft.Left, quiet.Loudest()) << "A shot 45 m away is still heard.";
    // He fires at her from the left: his bullet is heard where it strikes beside her, not back where he stands, so her
    // right ear hears it as it never hears a shot from over there.
    const Heard past = borisFiresFrom({-20, 0, 0});
    const Heard atHer = borisFiresFrom({-20, 0, 0}, Axis::Right);
    EXPECT_GT(atHer.Right, past.Right * 5);

    // Both fire at once beside each other: the loudest moment of a fight.
    Place(boris, {-2, 0, 0});
    const int annasTrigger = anna.Touch().Down("ShotButton");
    const int borissTrigger = boris.Touch().Down("ShotButton");
    Listen(2);
    anna.Touch().Up(annasTrigger);
    boris.Touch().Up(borissTrigger);
    RecordProperty("Loudest", fmt::format("{:.3f}", loudest));
    EXPECT_LT(loudest, 1) << "The mix clips.";
}

/// A round short enough to hear its last seconds counted down.
class BattleMixEndTest : public BattleMixTest
{
protected:
    static constexpr float RoundSeconds = 40;

    BattleMixEndTest() : BattleMixTest(RoundSeconds) {}
};

TEST_F(BattleMixEndTest, TheRoundsLastSecondsBeepAboveTheQuietAndNothingClips)
{
    // Listening all along, for a source advances only while the mix is heard.
    const auto& round = anna.Get<IGameRoundController>();
    const auto listenUntilLeft = [&](float seconds) {
        for (float waited = 0; round.GetTimePassed() >= seconds; waited += 0.1f)
        {
            ASSERT_LT(waited, RoundSeconds) << "The round does not count down.";
            Listen(0.1f);
        }
    };
    // The murmur of the battle, without the odd sound that stands out of it.
    listenUntilLeft(20.5f);
    std::vector<float> murmur;
    for (int stretch = 0; stretch < 16; ++stretch)
        murmur.push_back(Listen(0.5f).Loudest());
    std::ranges::nth_element(murmur, murmur.begin() + murmur.size() / 2);
    const float quiet = murmur[murmur.size() / 2];
    // A beep every second from ten seconds left, another kind from five.
    listenUntilLeft(10.5f);
    const Heard tenLeft = Listen(2);
    listenUntilLeft(5.5f);
    const Heard fiveLeft = Listen(2);
    for (const auto& [name, heard] : {std::pair("ten left", tenLeft), std::pair("five left", fiveLeft)})
    {
        EXPECT_GT(heard.Loudest(), std::max(0.05f, quiet * 3)) << name;
        // A beep is no positional sound: both ears hear it alike.
        EXPECT_NEAR(heard.Left, heard.Right, heard.Loudest() * 0.2f) << name;
    }
    EXPECT_LT(loudest, 1) << "The mix clips.";
}

} // namespace
} // namespace vexmoor
