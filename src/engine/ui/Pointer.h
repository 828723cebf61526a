#pragma once

// A finger belongs to the topmost widget that it came down on until it lifts. Its events go to the nearest object, from
// that widget upwards, that has an enabled component with the interface, and there to every such component.

#include "engine/core/Math.h"

namespace vexmoor::ui
{

/// In screen pixels.
struct Pointer
{
    Vector2 Position{};
    /// Since the last event.
    Vector2 Delta{};
    Vector2 PressPosition{};
};

class IPressHandler
{
public:
    virtual ~IPressHandler() = default;

    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// Follows every down: also when the widget is hidden while held, or a drag on another object takes the finger.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// After the up, when the finger lifted over the object that it pressed.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}
};

class IDragHandler
{
public:
    virtual ~IDragHandler() = default;

    /// Once the finger has moved a few pixels, or at its first move when the same object took the press. Its position
    /// is where the finger came down; a drag to where it is now follows at once.
    virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    /// After the up.
    virtual void OnEndDrag(const Pointer& /*pointer*/) {}
};

} // namespace vexmoor::ui
