#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Box.h"

#include <optional>

namespace vexmoor::ui
{

/// Where an object lies on its canvas. Nothing is cached, so every reading is valid at once after any change.
///
/// The scale and the rotation about z are the object's own, but its 3D position plays no part: move it through here.
/// Lengths are canvas units (a 720th of the height of a 16:9 screen) unless the name says "Screen", which means pixels
/// from the bottom left. An object without a Rect fills its parent.
class Rect final : public Component
{
public:
    /// The object's Rect; one that fills the parent is added if it has none.
    static Rect& Of(GameObject& object) { return object.GetOrAddComponent<Rect>(); }

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    /// The size beyond that which the anchors span.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 fraction) { _anchorMin = fraction; }
    void SetAnchorMax(Vector2 fraction) { _anchorMax = fraction; }
    void SetAnchoredPosition(Vector2 position) { _anchoredPosition = position; }
    void SetSizeDelta(Vector2 size) { _sizeDelta = size; }
    void SetScale(float scale) { Object().SetLocalScale(Vector3(scale)); }
    /// Anticlockwise.
    void SetRotation(float degrees) { Object().SetLocalEulerAngles({0, 0, degrees}); }

    /// Before its scale.
    Vector2 Size() const;
    /// Its pivot, seen from its parent's pivot.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position);

    /// Of its pivot.
    Vector2 ScreenPosition() const;
    void SetScreenPosition(Vector2 position);
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> ScreenCorners() const;
    /// From its first corner to its third.
    Box ScreenBox() const;
    /// A screen point as seen from its pivot; none when it misses the plane of a canvas in the world.
    std::optional<Vector2> ScreenToLocal(Vector2 position) const;

    /// Makes it the last child of another object, at scale 1 and with its anchored position as it is.
    void AttachTo(GameObject& parent);
    /// Makes it the last child of another object, and leaves its place and size on the screen as they are.
    void MoveUnder(GameObject& parent);

    /// Whether a list layout on its parent leaves it alone.
    bool IgnoresLayout() const { return _ignoresLayout; }
    /// Its size in a parent of that size, fitted to its text or list where it asks for that.
    Vector2 SizeIn(Vector2 room) const;

    void ReadFields(FieldReader& fields) override;

private:
    Vector2 ContentSize(Vector2 size) const;

    Vector2 _anchorMin{0};
    Vector2 _anchorMax{1};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition{0};
    Vector2 _sizeDelta{0};
    bool _fitsWidth = false;
    bool _fitsHeight = false;
    bool _ignoresLayout = false;
};

} // namespace vexmoor::ui
