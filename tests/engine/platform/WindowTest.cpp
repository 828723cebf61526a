/*
 * Runs the main loop on an offscreen window, feeds it scripted SDL events from within the frames,
 * and records pauses, resumes and drawings as one line of text to compare.
 */
#include "engine/platform/Window.h"

#include "engine/platform/MainLoop.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

#include <SDL2/SDL.h>

namespace vexmoor
{

using WindowTest = EngineTest;

TEST_F(WindowTest, MinimisingPausesAndStopsDrawingAndClosingEndsTheLoop)
{
    engine.SetScreenSize({320, 180});
    engine.SetTargetFrameRate(0);
    engine.Get<Window>().Open({.Offscreen = true});

    const std::vector<SDL_Event> script{{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
                                        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}},
                                        {.type = SDL_QUIT}};
    std::string story;
    engine.OnPause += {this, [&](bool paused) { story += paused ? "pause " : "resume "; }};
    engine.Get<Graphics>().OnDrawLast += {this, [&] { story += "draw "; }};
    engine.On(EFramePhase::Effects) += {this, [&] {
                                            // The frame count picks the event: 1 minimises, 2
                                            // restores, and from 3 on the event is to quit, as min
                                            // holds the index at the last entry.
                                            SDL_Event event = script[std::min(engine.FrameCount(), script.size()) - 1];
                                            SDL_PushEvent(&event);
                                        }};
    RunMainLoop(engine);

    // Nothing is drawn between pause and resume.
    EXPECT_EQ(story, "draw pause resume draw draw ");
}

} // namespace vexmoor
