#pragma once

// Panels are worked out, not pictures: each part of a panel is one quad whose pixels measure how far they lie from the
// rounded outline, and a pixel wide fringe smooths its edge. They are sharp at any size, they cost four corners however
// round they are, and their insides need no texture, which is what a software renderer spends its time on.

#include "engine/ui/DrawList.h"

#include <optional>
#include <vector>

namespace vexmoor::ui
{

/// How far a shadow's outline drops for each pixel that it reaches out.
inline constexpr float ShadowDrop = 0.45f;

/// A box with rounded corners. Lengths are in the placement's units, colours premultiplied.
class RoundedShape
{
public:
    /// A radius beyond half the shorter side gives a pill or a circle.
    RoundedShape(const Placement& placement, float radius);

    /// In pixels.
    std::vector<Vector2> Outline() const { return Contour(0.0f); }

    void Fill(DrawList& list, const Vector4& top, const Vector4& bottom) const;
    /// A line along the inside of the edge.
    void Stroke(DrawList& list, float width, const Vector4& color) const;
    /// Lies only around the shape, so a translucent panel is not darkened by it.
    void Shadow(DrawList& list, float reach, float opacity) const;

private:
    /// The outline moved outwards by some pixels. Every contour of one shape has the same number of points.
    std::vector<Vector2> Contour(float outset) const;
    /// Adds a quad over the shape and as many pixels beyond its lower and upper edges, coloured from `bottom` to `top`.
    /// `band` is what Vertex::Shape holds last; without it the quad is a plain polygon.
    void Cover(DrawList& list, Vector2 lowMargin, Vector2 highMargin, std::optional<float> band, const Vector4& top,
               const Vector4& bottom) const;

    Placement _placement;
    float _scale;
    float _radius;
    int _cornerSteps;
};

/// Moves the edges of an upright placement onto whole pixels, keeping at least one between them.
Placement Snapped(const Placement& placement);

/// Adds the part `uv` of a picture or sheet (fractions, v upwards) over the placement.
void AddQuad(DrawList& list, Paint paint, const Placement& placement, const Box& uv, const Vector4& color);

} // namespace vexmoor::ui
