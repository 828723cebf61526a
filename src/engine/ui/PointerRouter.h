#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Box.h"
#include "engine/ui/Pointer.h"

#include <map>

namespace vexmoor::ui
{

class UiSystem;

/// The topmost object on or below `object`, which lies at `place`, that takes a press at a pixel of its canvas.
GameObject* FindWidget(GameObject& object, const Placement& place, Vector2 pixel);

/// The object, or the nearest above it, with an enabled component of that interface.
template <class Handler> GameObject* FindHandler(GameObject* object)
{
    for (; object; object = object->Parent())
    {
        bool isFound = false;
        object->Notify([&](Component& component) { isFound |= dynamic_cast<Handler*>(&component) != nullptr; });
        if (isFound)
            break;
    }
    return object;
}

/// Turns touches into presses, clicks and drags.
class PointerRouter
{
public:
    explicit PointerRouter(UiSystem& ui) : _ui(ui) {}

    /// The pixels that a finger may stray without it being a drag.
    static float DragThreshold(const Engine& engine);

    void Route(const Touch& touch);
    /// Releases whatever is held but no longer takes presses.
    void ReleaseHidden();

    /// For a key: presses and clicks an object at once, and holds it until Release. Ids are apart from the fingers'.
    void Hold(int id, GameObject& object, Vector2 position);
    void Release(int id);

private:
    /// The components that got a down or a begin-drag; they get its end even if they have been disabled since.
    template <class Handler> struct Receivers
    {
        Handle<GameObject> Object;
        std::vector<Handle<Component>> Components;

        void Collect(GameObject* object);
        void Send(void (Handler::*event)(const Pointer&), const Pointer& pointer) const;
    };

    struct Grip
    {
        Pointer State;
        Receivers<IPressHandler> Pressed;
        Receivers<IDragHandler> Dragged;
        bool IsDragging = false;
    };

    void Begin(const Touch& touch);
    static void Move(Grip& grip, Vector2 position);
    void End(int id, bool mayClick);

    UiSystem& _ui;
    std::map<int, Grip> _grips;
};

} // namespace vexmoor::ui
