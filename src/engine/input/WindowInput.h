#pragma once

#include "engine/core/Handle.h"

#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;

namespace vexmoor
{

class Engine;
class Input;
class Window;

/// Feeds the window's events to the input, and makes the window follow its capture of the mouse.
class WindowInput final : public Tracked
{
public:
    WindowInput(Engine& engine, Input& input);

private:
    void Translate(const SDL_Event& event);
    void TranslateMouse(const SDL_Event& event);
    void TranslateFinger(const SDL_Event& event);
    void FollowCapture();

    Engine& _engine;
    Input& _input;
    Window& _window;
    /// The device's ids of the fingers that are down; a finger's id in the game is its place here.
    std::vector<std::optional<int64_t>> _fingers;
    bool _hasCaptured = false;
};

} // namespace vexmoor
