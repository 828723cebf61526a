#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <sched.h>

#include <string>

namespace vexmoor
{
namespace
{

constexpr int LeastWidth = 320;
constexpr int LeastHeight = 180;

bool IsOffscreenDriver()
{
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

void AskForGles3()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// The software renderer starts a drawing thread for each core that this process may use, and this thread, which feeds
/// them, then has to share a core with one of them. A frame is done when the last of them is, so the one that loses its
/// core holds up the whole frame: the renderer draws faster one thread short. A number set by hand stands.
void LeaveACoreToTheGame()
{
    cpu_set_t usable;
    if (SDL_getenv("LP_NUM_THREADS") || sched_getaffinity(0, sizeof usable, &usable) != 0)
        return;
    if (const int cores = CPU_COUNT(&usable); cores > 1)
        SDL_setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), 0);
}

} // namespace

Window::Window(Engine& engine) : _engine(engine) {}

Window::~Window()
{
    Release();
}

void Window::Open(const WindowOptions& options)
{
    if (_window)
        throw std::logic_error("Error. The window must be opened once, before anything is drawn.");
    Create(options);
    _isOpen = true;
    SDL_SetWindowMinimumSize(_window, LeastWidth, LeastHeight);
    // The main loop keeps the pace; waiting for the display as well would only add lag.
    SDL_GL_SetSwapInterval(0);
    ReadSize();
    _engine.On(EFramePhase::Window) += {this, &Window::PumpEvents};
}

int Window::DisplayRate() const
{
    SDL_DisplayMode mode{};
    if (_isOpen)
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : UnknownDisplayRate;
}

Vector2 Window::ToScreen(Vector2 windowPoint) const
{
    const Vector2 screen = _engine.ScreenSize();
    glm::ivec2 size(screen);
    if (_isOpen)
        SDL_GetWindowSize(_window, &size.x, &size.y);
    const Vector2 point = windowPoint * screen / Vector2(size);
    return {point.x, screen.y - point.y};
}

void Window::UseContext()
{
    if (!_window)
        Create({.Offscreen = true});
    SDL_GL_MakeCurrent(_window, _context);
}

void Window::Present()
{
    SDL_GL_SwapWindow(_window);
    // With no display, nothing else makes the frame be drawn to its end.
    if (IsOffscreenDriver())
        glFinish();
}

void Window::Create(const WindowOptions& options)
{
    const auto fail = [this](std::string_view problem, std::string_view reason) {
        const std::string message = fmt::format("{} ({}).", problem, reason);
        Release();
        throw std::runtime_error(message);
    };

    if (options.Offscreen)
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Left to itself, SDL would settle for a driver that shows nothing.
    else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        fail("There is no display", "neither DISPLAY nor WAYLAND_DISPLAY is set");
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    LeaveACoreToTheGame();
    _hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!_hasVideo)
        fail("There is no display", SDL_GetError());

    AskForGles3();
    const glm::ivec2 size(_engine.ScreenSize());
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window =
        SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        fail("There is no window with OpenGL ES 3.0 to be had", SDL_GetError());
}

void Window::Release()
{
    if (_context)
        SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    if (_window)
        SDL_DestroyWindow(std::exchange(_window, nullptr));
    if (std::exchange(_hasVideo, false))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
    {
        React(event);
        Guarded([&] { OnEvent(event); });
    }
}

void Window::React(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
        _engine.Quit();
    if (event.type != SDL_WINDOWEVENT)
        return;
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        ReadSize();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        _isMinimised = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
        _engine.SetPaused(_isMinimised);
        break;
    default:
        break;
    }
}

void Window::ReadSize()
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    _engine.SetScreenSize(glm::max(size, 1));
}

} // namespace vexmoor
