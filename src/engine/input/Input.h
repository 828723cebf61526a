#pragma once

#include "engine/core/Strings.h"
#include "engine/input/TouchList.h"
#include "engine/input/WindowInput.h"
#include "engine/scene/Engine.h"

#include <set>

namespace vexmoor
{

/// Something typed: characters, or else a key such as "Backspace" (repeating while it is held).
struct Keystroke
{
    std::string Characters;
    std::string Key;
};

/// The frame's touches and the virtual axes, which are all that game code reads, and the keys and mouse that the UI
/// turns into them. The mouse is a finger unless it is captured; then its buttons are the keys "MouseLeft",
/// "MouseRight" and "MouseMiddle". Other keys are named by their place on a US keyboard: "W", "Space", "Left Shift".
class Input final : public Tracked
{
public:
    static constexpr int MouseFinger = 1000;

    explicit Input(Engine& engine);

    /// In the order in which they began; also those over buttons.
    std::span<const Touch> Touches() const { return _touches.Touches(); }

    /// 0 for an axis that is not registered.
    float Axis(std::string_view name) const;
    /// It starts at 0.
    void RegisterAxis(std::string_view name);
    void UnregisterAxis(std::string_view name);
    /// Ignored for an axis that is not registered.
    void SetAxis(std::string_view name, float value);
    /// Lets a value other than 0 stand in for a registered axis's own until the next frame.
    void OverrideAxis(std::string_view name, float value);

    // Keys and mouse

    /// True for at least one frame, however short the press.
    bool IsKeyDown(std::string_view key) const { return _keysDown.contains(key) || WasKeyPressed(key); }
    bool IsAnyKeyDown() const { return !_keysDown.empty() || !_frame.PressedKeys.empty(); }
    bool WasKeyPressed(std::string_view key) const;
    std::span<const std::string> PressedKeys() const { return _frame.PressedKeys; }
    std::span<const Keystroke> Keystrokes() const { return _frame.Keystrokes; }
    /// None while the mouse is captured, or before it has been used.
    std::optional<Vector2> MousePosition() const { return _isMouseCaptured ? std::nullopt : _mousePosition; }
    /// Of the captured mouse, in this frame.
    Vector2 MouseMotion() const { return _frame.MouseMotion; }
    float WheelNotches() const { return _frame.WheelNotches; }
    /// Whether the mouse has been used since the screen was last touched.
    bool IsMouseInUse() const { return _mousePosition.has_value(); }
    bool IsMouseCaptured() const { return _isMouseCaptured; }
    void SetMouseCaptured(bool captured);
    /// Whether the window lost the keyboard since the last frame.
    bool WasFocusLost() const { return _frame.WasFocusLost; }

    // What the window, or a test, feeds it. It shows from the next input phase on.

    void PushTouch(int fingerId, ETouchPhase phase, Vector2 position);
    void PushKey(std::string_view key, bool down);
    void PushText(std::string_view characters);
    void PushMouseMove(Vector2 position, Vector2 motion);
    void PushMouseButton(std::string_view button, bool down);
    void PushWheel(float notches) { _next.WheelNotches += notches; }
    /// Lets go of every key and finger.
    void PushFocusLost();

private:
    struct FrameEvents
    {
        std::vector<std::string> PressedKeys;
        std::vector<Keystroke> Keystrokes;
        Vector2 MouseMotion{};
        float WheelNotches = 0;
        bool WasFocusLost = false;
    };

    struct AxisState
    {
        float Value = 0;
        float Override = 0;
    };

    void BeginFrame();

    Engine& _engine;
    WindowInput _window;
    TouchList _touches;
    StringMap<AxisState> _axes;
    std::set<std::string, std::less<>> _keysDown;
    FrameEvents _frame;
    FrameEvents _next;
    std::optional<Vector2> _mousePosition;
    bool _isMouseCaptured = false;
};

} // namespace vexmoor
