/*
 * Works out where objects lie by combining one frame per level of the tree. PlacementOf climbs by
 * recursion to the nearest canvas, or to the root, and places each level on the way back, while
 * PlaceChildren goes one level down from a known placement. Both go through SlotsOf and
 * PlaceChild, so they agree, and nothing is cached.
 */
#include "engine/ui/Layout.h"

#include "engine/core/JsonMapping.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/Rect.h"

namespace vexmoor::ui
{
namespace
{

using Slots = std::vector<ListLayout::Slot>;

// Empty without an enabled list, which leaves the children to their own anchors.
Slots SlotsOf(const GameObject& object, const Box& bounds)
{
    const auto* list = object.GetComponent<ListLayout>();
    return list && list->IsEnabled() ? list->Arrange(bounds) : Slots();
}

Placement PlaceChild(const GameObject& child, const Placement& parent, const Slots& slots)
{
    // A child without a Rect fills its parent's bounds and turns about the middle.
    const Rect* rect = child.GetComponent<Rect>();
    const Vector2 pivot = rect ? rect->Pivot() : Vector2(0.5f);
    Box box = parent.Bounds;
    // A slot overrides the anchors. Children that the list passes over are not found here and keep
    // theirs.
    if (const auto slot = std::ranges::find(slots, &child, &ListLayout::Slot::Child); slot != slots.end())
        box = slot->Bounds;
    else if (rect)
    {
        // With both anchors and the pivot at 0.5, a parent spanning 0 to 200, a width of 50 and an
        // offset of 10, the left edge is 100 + 10 - 25 = 85.
        const Vector2 anchor = parent.Bounds.At(glm::mix(rect->AnchorMin(), rect->AnchorMax(), pivot));
        box.Size = rect->SizeIn(parent.Bounds.Size);
        box.Min = anchor + rect->AnchoredPosition() - box.Size * pivot;
    }
    const Quaternion rotation = child.LocalRotation();
    const Vector3 scale = child.LocalScale();
    // The frame's origin is the pivot, so rotation and scale act about it and the returned bounds
    // are relative to it.
    const Frame local{box.At(pivot), Vector2(rotation * Axis::Right) * scale.x, Vector2(rotation * Axis::Up) * scale.y};
    return {parent.ToPixels * local, {-box.Size * pivot, box.Size}};
}

} // namespace

Placement PlacementOf(const GameObject& object)
{
    if (const auto* canvas = object.GetComponent<Canvas>())
        return canvas->Place();
    if (!object.Parent())
        return PlaceChild(object, {}, {});
    const Placement parent = PlacementOf(*object.Parent());
    return PlaceChild(object, parent, SlotsOf(*object.Parent(), parent.Bounds));
}

std::vector<PlacedObject> PlaceChildren(const GameObject& object, const Placement& place)
{
    std::vector<PlacedObject> children;
    if (object.Children().empty())
        return children;
    const Slots slots = SlotsOf(object, place.Bounds);
    for (GameObject* child : object.Children())
        if (child->IsActiveSelf() && !child->IsDestroyed() && !child->GetComponent<Canvas>())
            children.push_back({child, PlaceChild(*child, place, slots)});
    return children;
}

void ReadJson(const JsonReader& json, Alignment& alignment)
{
    if (!json.Value().IsString())
        return vexmoor::ReadJson(json, alignment.Fraction);
    constexpr std::array<std::array<std::string_view, 3>, 3> Names{
        {{"bottom-left", "bottom", "bottom-right"}, {"left", "center", "right"}, {"top-left", "top", "top-right"}}};
    for (size_t y = 0; y < Names.size(); ++y)
        if (const auto name = std::ranges::find(Names[y], json.Text()); name != Names[y].end())
        {
            // "right" is column 2 of row 1, which gives (1, 0.5).
            alignment.Fraction = Vector2(name - Names[y].begin(), y) / 2.0f;
            return;
        }
    json.Fail(R"(expected a place such as "center", "left" or "top-right")");
}

void ReadJson(const JsonReader& json, Insets& insets)
{
    if (json.Value().IsArray() && json.Elements().size() == 4)
    {
        Vector4 edges;
        vexmoor::ReadJson(json, edges);
        // The JSON goes left, top, right, bottom: [1, 2, 3, 4] gives a bottom left of (1, 4) and a
        // top right of (3, 2).
        insets = {{edges[0], edges[3]}, {edges[2], edges[1]}};
        return;
    }
    vexmoor::ReadJson(json, insets.BottomLeft);
    insets.TopRight = insets.BottomLeft;
}

} // namespace vexmoor::ui
