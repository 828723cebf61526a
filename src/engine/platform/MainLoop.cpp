#include "engine/platform/MainLoop.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"

#include <chrono>
#include <thread>

namespace vexmoor
{

void RunMainLoop(Engine& engine)
{
    using Clock = std::chrono::steady_clock;
    engine.Get<Graphics>();

    Clock::time_point frameStart = Clock::now();
    Clock::time_point due = frameStart;
    float elapsed = engine.DeltaTime();
    while (!engine.HasQuit())
    {
        engine.RunFrame(elapsed);
        // Counting from when the frame was due keeps oversleeping from adding up; a late frame is not made up for.
        if (const int rate = engine.TargetFrameRate(); rate > 0)
        {
            due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
            std::this_thread::sleep_until(due);
        }
        const Clock::time_point now = Clock::now();
        elapsed = std::chrono::duration<float>(now - std::exchange(frameStart, now)).count();
    }
}

} // namespace vexmoor
