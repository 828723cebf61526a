/*
 * Collects what the window pushes and shows it to the game one frame at a time. Keys, text, wheel
 * and captured motion gather in `_next`, which becomes `_frame` in the input phase, while touches
 * wait in the touch list until the same moment. The set of held keys and the mouse position change
 * at once. An uncaptured mouse goes down the touch path as one more finger.
 */
#include "engine/input/Input.h"

namespace vexmoor
{

Input::Input(Engine& engine) : _engine(engine), _window(engine, *this)
{
    engine.On(EFramePhase::Input) += {this, &Input::BeginFrame};
    // A minimised window need not lose the keyboard first, and hears no key or finger go up while it is away.
    engine.OnPause += {this, [this](bool paused) {
                           if (paused)
                               PushFocusLost();
                       }};
}

void Input::BeginFrame()
{
    _touches.Advance(_engine.DeltaTime());
    _frame = std::exchange(_next, {});
    for (auto& [name, axis] : _axes)
        axis.Override = 0;
}

float Input::Axis(std::string_view name) const
{
    const auto axis = _axes.find(name);
    if (axis == _axes.end())
        return 0;
    // Since 0 means no override, an override cannot hold an axis at 0.
    return axis->second.Override != 0 ? axis->second.Override : axis->second.Value;
}

void Input::RegisterAxis(std::string_view name)
{
    _axes[std::string(name)] = {};
}

void Input::UnregisterAxis(std::string_view name)
{
    _axes.erase(std::string(name));
}

void Input::SetAxis(std::string_view name, float value)
{
    if (const auto axis = _axes.find(name); axis != _axes.end())
        axis->second.Value = value;
}

void Input::OverrideAxis(std::string_view name, float value)
{
    if (const auto axis = _axes.find(name); axis != _axes.end())
        axis->second.Override = value;
}

bool Input::WasKeyPressed(std::string_view key) const
{
    return std::ranges::count(_frame.PressedKeys, key) > 0;
}

void Input::SetMouseCaptured(bool captured)
{
    if (std::exchange(_isMouseCaptured, captured) == captured)
        return;
    // Button releases stop reaching the touch list from here on, so a drag under way has to end
    // now.
    if (captured)
        _touches.Push(MouseFinger, ETouchPhase::Canceled, _mousePosition.value_or(Vector2()));
    // Once the mouse is free, a release arrives as a finger and would never lift the button's key.
    std::erase_if(_keysDown, [](const std::string& key) { return key.starts_with("Mouse"); });
}

void Input::PushTouch(int fingerId, ETouchPhase phase, Vector2 position)
{
    _mousePosition.reset();
    _touches.Push(fingerId, phase, position);
}

void Input::PushKey(std::string_view key, bool down)
{
    if (!down)
    {
        _keysDown.erase(std::string(key));
        return;
    }
    // A repeat while the key is held adds a keystroke below, but no second press.
    if (_keysDown.emplace(key).second)
        _next.PressedKeys.emplace_back(key);
    _next.Keystrokes.push_back({.Key = std::string(key)});
}

void Input::PushText(std::string_view characters)
{
    _next.Keystrokes.push_back({.Characters = std::string(characters)});
}

void Input::PushMouseMove(Vector2 position, Vector2 motion)
{
    if (_isMouseCaptured)
    {
        _next.MouseMotion += motion;
        return;
    }
    _mousePosition = position;
    // With no button down there is no such finger, and the touch list drops the move.
    _touches.Push(MouseFinger, ETouchPhase::Moved, position);
}

void Input::PushMouseButton(std::string_view button, bool down)
{
    if (_isMouseCaptured)
        PushKey(button, down);
    else if (button == "MouseLeft" && _mousePosition)
        _touches.Push(MouseFinger, down ? ETouchPhase::Began : ETouchPhase::Ended, *_mousePosition);
}

void Input::PushFocusLost()
{
    _keysDown.clear();
    _touches.CancelAll();
    // Replaces everything gathered since the last input phase, so presses from before the loss
    // never show.
    _next = {.WasFocusLost = true};
}

} // namespace vexmoor
