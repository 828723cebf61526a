#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <string>

union SDL_Event;
struct SDL_Window;

namespace vexmoor
{

class Engine;

struct WindowOptions
{
    std::string Title = "Vexmoor";
    bool Fullscreen = false;
    /// Draws every frame all the same, but on no display.
    bool Offscreen = false;
};

/// The window and its graphics context. Until it is opened it costs nothing and its calls are harmless. Once open, it
/// keeps the engine's screen size, pauses the engine while minimised and quits it when closed.
class Window final : public Tracked
{
public:
    static constexpr int UnknownDisplayRate = 60;

    explicit Window(Engine& engine);
    ~Window() override;

    /// At the engine's screen size, before anything is drawn. Throws an error of one line when it cannot.
    void Open(const WindowOptions& options = {});
    bool IsOpen() const { return _isOpen; }
    /// Open and not minimised.
    bool IsShown() const { return _isOpen && !_isMinimised; }
    /// Frames a second.
    int DisplayRate() const;

    /// From an event's window coordinates to screen pixels, origin bottom left.
    Vector2 ToScreen(Vector2 windowPoint) const;
    /// Every event, in the window phase of the frame, which comes just before the input phase.
    Event<const SDL_Event&> OnEvent;

    /// Makes its context the current one; a window that was never opened gets one that needs no display.
    void UseContext();
    void Present();

private:
    void Create(const WindowOptions& options);
    void Release();
    void PumpEvents();
    void React(const SDL_Event& event);
    void ReadSize();

    Engine& _engine;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _hasVideo = false;
    bool _isOpen = false;
    bool _isMinimised = false;
};

} // namespace vexmoor
