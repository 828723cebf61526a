#pragma once

#include "engine/core/Math.h"

#include <array>

namespace vexmoor::ui
{

/// An upright rectangle; y runs upwards.
struct Box
{
    Vector2 Min{};
    Vector2 Size{};

    Vector2 Max() const { return Min + Size; }
    Vector2 Center() const { return At({0.5f, 0.5f}); }
    /// The point at fractions of the width and the height.
    Vector2 At(Vector2 fraction) const { return Min + Size * fraction; }
    Box Grown(float margin) const { return {Min - margin, Size + 2.0f * margin}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> Corners() const { return {Min, At({0.0f, 1.0f}), Max(), At({1.0f, 0.0f})}; }

    bool Contains(Vector2 point) const
    {
        return point.x >= Min.x && point.y >= Min.y && point.x < Min.x + Size.x && point.y < Min.y + Size.y;
    }
};

/// A flat coordinate system inside another: where its origin and its two unit steps lie.
struct Frame
{
    Vector2 Origin{};
    Vector2 X{1.0f, 0.0f};
    Vector2 Y{0.0f, 1.0f};

    Vector2 ToOuter(Vector2 point) const { return Origin + X * point.x + Y * point.y; }
    Frame operator*(const Frame& inner) const
    {
        return {ToOuter(inner.Origin), X * inner.X.x + Y * inner.X.y, X * inner.Y.x + Y * inner.Y.y};
    }

    /// A frame scaled to nothing has no inside: every point gives the origin.
    Vector2 ToInner(Vector2 point) const
    {
        const Vector2 offset = point - Origin;
        return Area() == 0.0f ? Vector2{}
                              : Vector2{offset.x * Y.y - offset.y * Y.x, offset.y * X.x - offset.x * X.y} / Area();
    }

    /// The signed area of the unit square.
    float Area() const { return X.x * Y.y - X.y * Y.x; }
    float Scale() const { return glm::max(glm::length(X), glm::length(Y)); }
    bool IsUpright() const { return X.y == 0.0f && Y.x == 0.0f && X.x > 0.0f && Y.y > 0.0f; }
};

/// Where a rectangle lies on its canvas: its bounds around its pivot, and the frame that takes them to pixels.
struct Placement
{
    Frame ToPixels;
    Box Bounds;

    bool Contains(Vector2 pixel) const { return ToPixels.Area() != 0.0f && Bounds.Contains(ToPixels.ToInner(pixel)); }
};

} // namespace vexmoor::ui
