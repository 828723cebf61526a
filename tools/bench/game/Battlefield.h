#pragma once

// The game harness as the benchmarks drive it: quiet, on shipped content, and with frames that may follow the wall
// clock as the real main loop does.

#include "engine/core/Log.h"
#include "frame/common/GameEnums.h"
#include "frame/config/IConfigsProvider.h"
#include "support/game/Playground.h"

#include <chrono>
#include <map>

namespace vexmoor
{

class IPlayer;
using BenchClock = std::chrono::steady_clock;

double SecondsSince(BenchClock::time_point start);

/// Passes on warnings and errors, which a benchmark should not have; the game's running commentary is dropped.
class QuietLog final : public ILogSink
{
public:
    void Write(ELogLevel level, std::string_view text) override;

private:
    LogScope _scope{this};
};

/// In MiB, of this process: what it holds now, and the most it has held.
double ResidentMib();
double PeakResidentMib();

/// The value at that share of the sorted values, 0 to 1.
double Percentile(std::vector<double> values, double share);

class Battlefield : public Playground
{
public:
    /// Replaces a value of Jsons/MainConfig for every client, in every frame.
    void SetConfig(EConfigProperty property, float value) { _config[property] = value; }

    /// A client started straight into a battle of that mode, run until the battle scene is installed.
    GameClient& JoinBattle(EGameMode mode, ClientOptions options = {});
    /// Runs frames until the condition holds; throws with that complaint when it does not within that game time.
    void Await(const std::function<bool()>& condition, float seconds, std::string_view complaint);
    /// Through the landing area and the flight in Survival, until the local player stands on the island.
    void AwaitLanded(GameClient& client);
    /// Runs frames for that much game time.
    void Play(float seconds);

    /// One frame: a 30th of a second, or, when it follows the wall clock, as long as the last one took, as in the real
    /// main loop. Tells the game time that it ran.
    float Step();

    /// From now on frames follow the wall clock.
    bool followsWallClock = false;
    /// While set, the time that each frame following the wall clock took is added to `frameSeconds`. Off, the list
    /// does not grow, so that it is not taken for the game's own memory.
    bool recordsFrameSeconds = false;
    std::vector<double> frameSeconds;

    /// On the ground, alive, with the round going: in the landing area as well as after the flight.
    static bool IsOnFoot(const GameClient& client);
    static IPlayer& PlayerOf(const GameClient& client);

private:
    /// In every frame, so that they also hold over an A/B test's.
    void ApplyConfig() const;

    std::map<EConfigProperty, float> _config;
    std::optional<double> _lastFrameSeconds;
    std::vector<GameClient*> _joined;
};

} // namespace vexmoor
