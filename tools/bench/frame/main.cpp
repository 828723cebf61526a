// Uncapped frame rates at 1280x720: of a camera that sees only the sky, which is the yardstick for the game's own
// figures, and of a wooded village with sixteen soldiers at each quality. It uses the display when there is one.

#include "engine/core/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectTemplate.h"

#include <chrono>

namespace vexmoor
{
namespace
{

constexpr int WarmUpFrames = 20;
constexpr int MeasuredFrames = 360;

/// Over one full turn of the camera.
double FramesPerSecond(Engine& engine, GameObject& camera)
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point start;
    for (int frame = -WarmUpFrames; frame < MeasuredFrames; ++frame)
    {
        if (frame == 0)
            start = Clock::now();
        camera.SetEulerAngles({4, 360.0f * static_cast<float>(frame) / MeasuredFrames, 0});
        engine.RunFrame(1.0f / 60);
        if (engine.HasQuit())
            throw std::runtime_error("Interrupted.");
    }
    return MeasuredFrames / std::chrono::duration<double>(Clock::now() - start).count();
}

void Measure()
{
    std::vector<std::string> roots = Resources::ShippedRoots();
    roots.push_back(ProgramFolder() / "fixtures");
    Resources resources(roots);
    Engine engine(resources);
    engine.Get<Window>().Open({.Offscreen = std::getenv("DISPLAY") == nullptr});
    Graphics& graphics = engine.Get<Graphics>();

    GameObject& camera = engine.CreateObject("Camera").AddComponent<Camera>().Object();
    fmt::print("frame_fps_empty {:.0f}\n", FramesPerSecond(engine, camera));

    engine.Instantiate(resources.Require<ObjectTemplate>("Drawing/Village"));
    camera.SetPosition({0, 9.7f, 0});
    for (int index = 0; const QualityLevel& level : QualityLevels)
    {
        graphics.SetQuality(index++);
        fmt::print("frame_fps_village_{} {:.0f}\n", ToLower(level.Name), FramesPerSecond(engine, camera));
    }
}

} // namespace
} // namespace vexmoor

int main()
{
    try
    {
        vexmoor::Measure();
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
