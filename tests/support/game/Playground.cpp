#include "support/game/Playground.h"

#include "app/startup/SharedContainer.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace vexmoor
{

namespace
{

using namespace std::chrono;

constexpr DateTime FirstMoment(sys_days(year(2025) / 6 / 2) + hours(12));
constexpr float LongestWayToAScene = 30;

class EmptyInfrastructure final : public InfrastructureTemplate
{
public:
    using InfrastructureTemplate::InfrastructureTemplate;

    void Initialization() override {}
};

} // namespace

Playground::Playground(uint32_t seed) : resources(TestResourceRoots()), _nextSeed(uint64_t{seed} << 16U), _network(seed)
{
}

GameClient& Playground::AddClient(const ClientOptions& options)
{
    return _clients.emplace_back(*this, options);
}

GameClient& Playground::AddClientIn(ESceneType scene, const ClientOptions& options)
{
    GameClient& client = AddClient(options);
    if (!RunUntil([&] { return client.IsIn(scene); }, LongestWayToAScene))
        throw std::runtime_error(
            fmt::format("The client did not reach {}; it is in {}.", scene, client.GetEngine().Scenes().ActiveName()));
    return client;
}

void Playground::EmptyScene(ESceneType scene)
{
    resources.Override(fmt::format("Scenes/{}.json", scene), "{}");
    ReplaceInstaller(SceneRow::Of<EmptyInfrastructure>(scene));
}

void Playground::ReplaceInstaller(const SceneRow& row)
{
    std::erase_if(_scenes, [&](const SceneRow& other) { return other.Type == row.Type; });
    _scenes.push_back(row);
}

void Playground::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
    {
        _network.Advance(round<realtime::Duration>(duration<float>(frameTime)));
        for (GameClient& client : _clients)
            if (client.IsRunning())
                client.GetEngine().RunFrame(frameTime);
    }
}

void Playground::RunSeconds(float seconds)
{
    RunFrames(RoundToInt(seconds / frameTime));
}

bool Playground::RunUntil(const std::function<bool()>& condition, float seconds)
{
    for (int framesLeft = RoundToInt(seconds / frameTime); !condition(); --framesLeft)
    {
        if (framesLeft <= 0)
            return false;
        RunFrames(1);
    }
    return true;
}

float Playground::PlayedSeconds() const
{
    return duration<float>(_network.Now()).count();
}

DateTime Playground::Now() const
{
    return FirstMoment + _skipped + duration_cast<TimeSpan>(_network.Now());
}

void Playground::SkipWallClock(TimeSpan span)
{
    _skipped += span;
    for (GameClient& client : _clients)
        if (client.IsRunning())
            client.GetEngine().Get<Device>().SetUtcNow(Now());
}

} // namespace vexmoor
