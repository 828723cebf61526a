#pragma once

// Layout is a pure function of the object tree, worked out from the canvas down whenever somebody asks. A whole
// screen is a few hundred rectangles, and a game with no window asks only when a finger comes down.

#include "engine/ui/Box.h"

#include <vector>

namespace vexmoor
{
class GameObject;
class JsonReader;
} // namespace vexmoor

namespace vexmoor::ui
{

struct PlacedObject
{
    GameObject* Object;
    Placement Place;
};

Placement PlacementOf(const GameObject& object);
/// The active children of an object that lies at `place`, in draw order, without those that are canvases themselves.
std::vector<PlacedObject> PlaceChildren(const GameObject& object, const Placement& place);

/// "center", "top", "bottom-left" and so on, as fractions of a box; also reads from [x, y].
struct Alignment
{
    Vector2 Fraction{0.5f};
};
void ReadJson(const JsonReader& json, Alignment& alignment);

/// Distances from the edges of a box: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets
{
    Vector2 BottomLeft{};
    Vector2 TopRight{};

    Vector2 Total() const { return BottomLeft + TopRight; }
    Box Inside(const Box& box) const { return {box.Min + BottomLeft, box.Size - Total()}; }
};
void ReadJson(const JsonReader& json, Insets& insets);

} // namespace vexmoor::ui
