#pragma once

// The whole game in one thread: any number of real applications and one relay, joined by an in-memory network and
// stepped together on a clock that runs as fast as the machine allows. One seed gives one outcome.
//
//     GameClient& anna = AddClient();
//     GameClient& boris = AddClient({.Start = EStartTarget::Deathmatch, .Link = {.Delay = 80ms, .Loss = 0.05f}});
//     ASSERT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Base); }));
//     anna.Touch().Tap("Settings");
//     EXPECT_EQ(anna.Get<SharedData>().GamesCount, 0);

#include "engine/core/Resources.h"
#include "realtime/relay/Relay.h"
#include "support/game/GameClient.h"

#include <list>

namespace vexmoor
{

class Playground
{
public:
    explicit Playground(uint32_t seed = 1);

    /// Starts the application on a new machine with an empty profile. It is at the login scene until frames are run.
    GameClient& AddClient(const ClientOptions& options = {});
    /// AddClient, then runs until it is in that scene; throws when it does not get there.
    GameClient& AddClientIn(ESceneType scene, const ClientOptions& options = {});

    /// For clients started from now on, the scene is empty and its installer binds nothing of its own. It keeps a test
    /// that needs only the app-wide services quick. Call it before any client has loaded that scene.
    void EmptyScene(ESceneType scene);
    /// For clients started from now on.
    void ReplaceInstaller(const SceneRow& row);

    void RunFrames(int count);
    void RunSeconds(float seconds);
    /// Runs frames until the condition holds; false when it does not within that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Game time since the start; skipping the wall clock does not move it.
    float PlayedSeconds() const;
    /// The wall clock of every machine. It starts on a fixed date and runs with the frames.
    DateTime Now() const;
    /// Moves it on without playing that time, as between two sessions.
    void SkipWallClock(TimeSpan span);

    /// Where a peer that is not a game joins the network and the relay.
    realtime::MemoryNetwork& Network() { return _network; }
    realtime::Address RelayAddress() const { return _relay.LocalAddress(); }

    /// Seconds per frame.
    float frameTime = 1.0f / 30;
    /// Shared by all clients; Override a file before the first of them reads it.
    Resources resources;

private:
    friend class GameClient;

    uint64_t NextSeed() { return _nextSeed++; }

    uint64_t _nextSeed;
    TimeSpan _skipped{};
    std::vector<SceneRow> _scenes = GameSceneTable();
    realtime::MemoryNetwork _network;
    realtime::MemoryTransport _relayMachine{_network};
    realtime::Relay _relay{_relayMachine};
    std::list<GameClient> _clients;
};

} // namespace vexmoor
