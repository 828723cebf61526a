/*
 * Turns anchors, pivot, offset and size from the fields into a rectangle, and converts its points
 * between parent, canvas pixels and the screen. Readings go through PlacementOf each time, while
 * the position setters work backwards to the one stored value, the anchored position. Screen
 * conversions pass through the object's Canvas, if it has one.
 */
#include "engine/ui/Rect.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/Text.h"

namespace vexmoor::ui
{

VX_COMPONENT(Rect);

namespace
{

struct Anchors
{
    Vector2 Min;
    Vector2 Max;
};

// Takes a stretch name, four fractions (min x, min y, max x, max y) or an alignment. An alignment
// puts both anchors on one point, so the size then comes from the size delta alone.
void ReadJson(const JsonReader& json, Anchors& anchors)
{
    static const StringMap<Anchors> Stretched{{"fill", {{0, 0}, {1, 1}}},        {"fill-top", {{0, 1}, {1, 1}}},
                                              {"fill-bottom", {{0, 0}, {1, 0}}}, {"fill-left", {{0, 0}, {0, 1}}},
                                              {"fill-right", {{1, 0}, {1, 1}}},  {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
                                              {"fill-y", {{0.5f, 0}, {0.5f, 1}}}};
    if (json.Value().IsString() && Stretched.contains(json.Text()))
        anchors = Stretched.at(json.Text());
    else if (json.Value().IsArray() && json.Elements().size() == 4)
    {
        Vector4 fractions;
        vexmoor::ReadJson(json, fractions);
        anchors = {{fractions[0], fractions[1]}, {fractions[2], fractions[3]}};
    }
    else
    {
        Alignment point;
        ui::ReadJson(json, point);
        anchors = {point.Fraction, point.Fraction};
    }
}

BOOST_DEFINE_ENUM_CLASS(EFit, None, Width, Height, Both)

Frame ParentFrame(const GameObject& object)
{
    return object.Parent() ? PlacementOf(*object.Parent()).ToPixels : Frame();
}

Vector2 ToScreen(const GameObject& object, Vector2 pixel)
{
    // What lies behind the camera is put far off the screen.
    constexpr Vector2 Nowhere{-1e6f};
    const Canvas* canvas = Canvas::Of(object);
    return canvas ? canvas->ToScreen(pixel).value_or(Nowhere) : pixel;
}

std::optional<Vector2> FromScreen(const GameObject& object, Vector2 position)
{
    const Canvas* canvas = Canvas::Of(object);
    return canvas ? canvas->FromScreen(position) : position;
}

} // namespace

void Rect::ReadFields(FieldReader& fields)
{
    // A size or a fit makes sense around a point, so either one changes the default from filling
    // the parent to its centre.
    Anchors anchors = fields.Has("size") || fields.Has("fit") ? Anchors{Vector2(0.5f), Vector2(0.5f)}
                                                              : Anchors{Vector2(0), Vector2(1)};
    fields.Read("at", anchors);
    _anchorMin = anchors.Min;
    _anchorMax = anchors.Max;

    // "at" has to be read before this, as the default pivot is the middle of the anchors: anchored
    // to the top left (0, 1), it is (0, 1) too.
    Alignment pivot{(_anchorMin + _anchorMax) / 2.0f};
    Insets inset;
    EFit fit = EFit::None;
    fields.Read("pivot", pivot).Read("pos", _anchoredPosition).Read("size", _sizeDelta).Read("inset", inset);
    fields.Read("fit", fit).Read("ignoreLayout", _ignoresLayout);
    _pivot = pivot.Fraction;
    _fitsWidth = fit == EFit::Width || fit == EFit::Both;
    _fitsHeight = fit == EFit::Height || fit == EFit::Both;

    for (const int axis : {0, 1})
    {
        // On a stretched axis the insets replace any "size". With insets of 10 and 30, pivot 0.5
        // and a parent 200 wide, the size delta is -40 and the shift -10: 160 wide, from 10 to
        // 170. On other axes the insets only shift it, away from the side it is anchored to.
        const bool stretches = _anchorMin[axis] != _anchorMax[axis];
        if (stretches)
            _sizeDelta[axis] = -inset.Total()[axis];
        _anchoredPosition[axis] +=
            Lerp(inset.BottomLeft[axis], -inset.TopRight[axis], stretches ? _pivot[axis] : _anchorMin[axis]);
    }
}

Vector2 Rect::SizeIn(Vector2 room) const
{
    Vector2 size = room * (_anchorMax - _anchorMin) + _sizeDelta;
    if (_fitsWidth)
        size.x = ContentSize({std::numeric_limits<float>::infinity(), size.y}).x;
    // The height comes second because text wraps at the width just found.
    if (_fitsHeight)
        size.y = ContentSize({size.x, std::numeric_limits<float>::infinity()}).y;
    return size;
}

// A list wins over a text. With neither, a fitted axis gets the bare size delta, without the span
// of the anchors.
Vector2 Rect::ContentSize(Vector2 size) const
{
    if (const auto* list = Object().GetComponent<ListLayout>())
        return list->ContentSize(size);
    const auto* text = Object().GetComponent<Text>();
    return text ? text->PreferredSize(size.x) : _sizeDelta;
}

Vector2 Rect::Size() const
{
    return PlacementOf(Object()).Bounds.Size;
}

Vector2 Rect::LocalPosition() const
{
    return ParentFrame(Object()).ToInner(PlacementOf(Object()).ToPixels.Origin);
}

void Rect::SetLocalPosition(Vector2 position)
{
    const Box parent = Object().Parent() ? PlacementOf(*Object().Parent()).Bounds : Box();
    // The offset counts from the point between the anchors that the pivot picks. With both anchors
    // at a parent's right edge, at 100, a position of 80 is stored as -20.
    _anchoredPosition = position - parent.At(glm::mix(_anchorMin, _anchorMax, _pivot));
}

Vector2 Rect::ScreenPosition() const
{
    return ToScreen(Object(), PlacementOf(Object()).ToPixels.Origin);
}

void Rect::SetScreenPosition(Vector2 position)
{
    // A screen point that misses the canvas plane leaves the object where it is.
    if (const auto pixel = FromScreen(Object(), position))
        SetLocalPosition(ParentFrame(Object()).ToInner(*pixel));
}

std::array<Vector2, 4> Rect::ScreenCorners() const
{
    const Placement place = PlacementOf(Object());
    std::array corners = place.Bounds.Corners();
    for (Vector2& corner : corners)
        corner = ToScreen(Object(), place.ToPixels.ToOuter(corner));
    return corners;
}

// Spans two opposite corners, so it is the visible extent only while the object is upright; turned
// by 90 degrees, its width comes out negative.
Box Rect::ScreenBox() const
{
    const std::array corners = ScreenCorners();
    return {corners[0], corners[2] - corners[0]};
}

std::optional<Vector2> Rect::ScreenToLocal(Vector2 position) const
{
    const auto pixel = FromScreen(Object(), position);
    // Uses the object's own frame and not its parent's, so its scale and rotation are undone as
    // well.
    return pixel ? std::optional(PlacementOf(Object()).ToPixels.ToInner(*pixel)) : std::nullopt;
}

void Rect::AttachTo(GameObject& parent)
{
    Object().SetParent(&parent, EKeep::LocalPose);
    Object().SetSiblingIndex(parent.Children().size());
    SetScale(1);
}

void Rect::MoveUnder(GameObject& parent)
{
    // Both are read before the parent changes, since they are worked out from the current parent.
    const Vector2 position = ScreenPosition();
    const Vector2 size = Size();
    Object().SetParent(&parent, EKeep::WorldPose);
    Object().SetSiblingIndex(parent.Children().size());
    // Size() already answers for the new parent here. A width of 100 that would become 300 adds
    // -200 to the size delta.
    _sizeDelta += size - Size();
    SetScreenPosition(position);
}

} // namespace vexmoor::ui
