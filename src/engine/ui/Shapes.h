#pragma once

// Panels are geometry, not pictures: a rounded outline with a fringe one pixel wide that smooths its edge. They are
// sharp at any size, and their insides need no texture, which is what a software renderer spends its time on.

#include "engine/ui/DrawList.h"

#include <vector>

namespace vexmoor::ui
{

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
    std::vector<Vertex> Ring(float outset, const Vector4& color) const;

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
