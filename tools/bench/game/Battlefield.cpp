/*
 * Drives game clients through a battle for benchmarks and measures time and memory. Joining,
 * waiting and playing all advance through Step, which applies the configuration, runs one frame
 * and returns the game time it covered. Time limits therefore count game seconds, not wall-clock
 * seconds.
 */
#include "Battlefield.h"

#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"

#include <fstream>

namespace vexmoor
{

namespace
{

/// A field of /proc/self/status, in MiB.
double StatusMib(std::string_view field)
{
    // The colon right after the name rules out longer names that begin alike. The number parser
    // skips the blanks before the value and stops at the unit, so 2048 kB gives 2.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024; // Given in kB.
    throw std::runtime_error(fmt::format("/proc/self/status has no {}", field));
}

} // namespace

double SecondsSince(BenchClock::time_point start)
{
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

void QuietLog::Write(ELogLevel level, std::string_view text)
{
    if (level != ELogLevel::Info)
        fmt::print(stderr, "{}\n", text);
}

double ResidentMib()
{
    return StatusMib("VmRSS");
}

double PeakResidentMib()
{
    return StatusMib("VmHWM");
}

// Takes its own copy because nth_element reorders it. The share runs from 0 to 1 and the index is
// rounded down: 0.95 of ten values gives 8.55, hence index 8, the ninth smallest. No values give
// 0.
double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    const auto index = static_cast<size_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(index));
    return values[index];
}

GameClient& Battlefield::JoinBattle(EGameMode mode, ClientOptions options)
{
    options.Start = mode == EGameMode::Survival ? EStartTarget::Survival : EStartTarget::Deathmatch;
    GameClient& client = AddClient(options);
    // Registered before the wait, so that the configuration reaches the client while it is still
    // joining.
    _joined.push_back(&client);
    Await([&] { return client.IsIn(ESceneType::Game); }, 60, "The client did not reach the battle.");
    return client;
}

void Battlefield::Await(const std::function<bool()>& condition, float seconds, std::string_view complaint)
{
    // The condition is tested before the time left, so one that comes true on the very last step
    // still counts.
    for (float left = seconds; !condition(); left -= Step())
        if (left <= 0)
            throw std::runtime_error(std::string(complaint));
}

void Battlefield::AwaitLanded(GameClient& client)
{
    const auto& camera = client.Get<ICameraControllerSwitcher>();
    // Seeing the flight first keeps a player who was on foot before it from passing as landed.
    Await([&] { return camera.CurrentType() == ECameraControllerType::Airplane; }, 60, "The flight did not begin.");
    Await([&] { return IsOnFoot(client); }, 120, "The player did not land.");
}

void Battlefield::Play(float seconds)
{
    for (float played = 0; played < seconds; played += Step())
    {
    }
}

float Battlefield::Step()
{
    constexpr double LongestFrame = 0.1;
    ApplyConfig();
    if (!followsWallClock)
    {
        frameTime = 1.0f / 30;
        RunFrames(1);
        return frameTime;
    }
    // The game advances by what the previous frame took, at first 1/60 s and at most 0.1 s. After
    // a frame of 250 ms it moves on by 100 ms, while the recorded figure stays 250 ms.
    frameTime = static_cast<float>(std::min(_lastFrameSeconds.value_or(1.0 / 60), LongestFrame));
    const BenchClock::time_point start = BenchClock::now();
    RunFrames(1);
    _lastFrameSeconds = SecondsSince(start);
    if (recordsFrameSeconds)
        frameSeconds.push_back(*_lastFrameSeconds);
    return frameTime;
}

bool Battlefield::IsOnFoot(const GameClient& client)
{
    // The camera is checked first, so PlayerOf, which throws when there is no local player, is not
    // reached in other views.
    return client.Get<ICameraControllerSwitcher>().CurrentType() == ECameraControllerType::FirstPerson &&
           PlayerOf(client).Model().IsLive() && client.Get<IGameRoundController>().RoundInProgress();
}

IPlayer& Battlefield::PlayerOf(const GameClient& client)
{
    for (IPlayer* player : client.Get<ICharactersStorage>().GetPlayers())
        if (player->IsLocal())
            return *player;
    throw std::runtime_error("The client has no player.");
}

// Repeated before every frame, so a changed setting takes hold on the next step; clients that have
// stopped are passed over.
void Battlefield::ApplyConfig() const
{
    for (GameClient* client : _joined)
    {
        if (!client->IsRunning())
            continue;
        auto& config = client->GetBootstrapper().ApplicationContainer().Resolve<IConfigsProvider<EConfigProperty>>();
        for (const auto& [property, value] : _config)
            config.SetValue(property, value);
    }
}

} // namespace vexmoor
