#pragma once

#include "engine/scene/Engine.h"

#include <functional>
#include <map>
#include <variant>

namespace vexmoor
{

/// Plays a game the way a person does: by touching the screen. A press on a widget that is missing, hidden, off the
/// screen or covered throws an error that says which. Every gesture runs the frames that it takes.
class Fingers
{
public:
    /// A screen point, or a widget: its object, a component of it, or its name or path ("Settings/Close").
    struct Target
    {
        Target(Vector2 point) : Value(point) {}
        Target(GameObject& widget) : Value(&widget) {}
        Target(const Component& widget) : Value(&widget.Object()) {}
        Target(const char* path) : Value(std::string(path)) {}
        Target(std::string path) : Value(std::move(path)) {}

        std::variant<Vector2, GameObject*, std::string> Value;
    };

    /// `runFrame` is for games that are stepped together with others; by default a frame is a 30th of a second.
    explicit Fingers(Engine& engine, std::function<void()> runFrame = {});

    /// Of the objects with that name or path, one that can be pressed, or else one that is shown, or else the first.
    GameObject& Find(const Target& widget) const;
    /// Whether it is active and not faded out.
    bool IsShown(const Target& widget) const;
    /// Whether a tap would reach it, and it is not a control that has been made not interactable.
    bool CanPress(const Target& widget) const;
    /// Its middle, whether or not it can be pressed.
    Vector2 PositionOf(const Target& target) const;

    void Tap(const Target& target);
    void Drag(const Target& from, const Target& to, int frames = 5);
    /// Drags the scroll view that it lies in until it is in reach.
    void ScrollTo(const Target& widget);
    /// Taps an input field, replaces its text, and presses Enter.
    void Type(const Target& field, std::string_view text);

    /// Puts another finger down and returns its id.
    int Down(const Target& target);
    void Move(int finger, const Target& to, int frames = 1);
    void MoveBy(int finger, Vector2 pixels, int frames = 1);
    void Up(int finger);

    void PressKey(std::string_view key);
    /// Moves the mouse there and clicks it.
    void Click(const Target& target);

private:
    std::vector<GameObject*> Matches(const Target& widget) const;
    /// Empty when a finger reaches it.
    std::string Obstacle(GameObject& widget) const;
    Vector2 PressPoint(const Target& target) const;

    Engine& _engine;
    std::function<void()> _runFrame;
    std::map<int, Vector2> _down;
};

/// What is wrong with the interface as it is shown now, a line each: texts that overflow, controls that are smaller
/// than a fingertip, off the screen or on top of each other.
std::vector<std::string> LayoutFaults(Engine& engine);

} // namespace vexmoor
