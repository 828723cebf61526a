/*
 * Adds rounded rectangles and textured quads to a draw list. A RoundedShape snaps its placement
 * once; Fill, Stroke and Shadow then differ only in the margins, band and colours that they hand
 * to Cover, which adds a single quad. Contour gives the outline as points instead. Placements are
 * in canvas units, while margins, bands and outsets are in screen pixels, so the scale converts
 * between them.
 */
#include "engine/ui/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vexmoor::ui
{
namespace
{

constexpr float HalfFringe = 0.5f;
constexpr int MostCornerSteps = 32;
/// A fill is a line along the inside as wide as any shape.
constexpr float WholeWidth = 1e6f;

} // namespace

// The radius is capped at half the shorter side, so that opposite corners never overlap. A radius
// of 8 at scale 2 is 16 pixels and takes 5 steps; a radius of 0 takes none, which marks the
// corners as sharp.
RoundedShape::RoundedShape(const Placement& placement, float radius)
    : _placement(Snapped(placement)), _scale(placement.ToPixels.Scale()),
      _radius(std::min({radius, _placement.Bounds.Size.x / 2.0f, _placement.Bounds.Size.y / 2.0f})),
      // Enough steps to stay within a third of a pixel of the true arc.
      _cornerSteps(_radius > 0.0f ? std::min(static_cast<int>(std::sqrt(_radius * _scale)) + 1, MostCornerSteps) : 0)
{
}

// Goes anticlockwise from the right end of the top right corner. The number of points does not
// depend on the outset, so two contours of one shape match point by point. A large negative outset
// shrinks the shape to its centre and not beyond.
std::vector<Vector2> RoundedShape::Contour(float outset) const
{
    const Vector2 half = glm::max(_placement.Bounds.Size / 2.0f + outset / _scale, 0.0f);
    const float radius = _cornerSteps > 0 ? std::max(_radius + outset / _scale, 0.0f) : 0.0f;
    const Vector2 centers = glm::max(half - radius, 0.0f);

    std::vector<Vector2> points(static_cast<std::size_t>(4 * (_cornerSteps + 1)));
    const std::size_t quarter = points.size() / 4;
    for (std::size_t step = 0; step < quarter; ++step)
    {
        // Sharp corners have no steps; the divisor of 1 avoids dividing by zero.
        const float angle =
            std::numbers::pi_v<float> / 2.0f * static_cast<float>(step) / static_cast<float>(std::max(_cornerSteps, 1));
        const Vector2 topRight = centers + radius * Vector2{std::cos(angle), std::sin(angle)};
        points[step] = topRight;
        // One computed quarter is mirrored into the others. Those flipped on a single axis are
        // filled backwards to keep the points in order.
        points[2 * quarter - 1 - step] = {-topRight.x, topRight.y};
        points[2 * quarter + step] = -topRight;
        points[4 * quarter - 1 - step] = {topRight.x, -topRight.y};
    }
    for (Vector2& point : points)
        point = _placement.ToPixels.ToOuter(_placement.Bounds.Center() + point);
    return points;
}

void RoundedShape::Cover(DrawList& list, Vector2 lowMargin, Vector2 highMargin, std::optional<float> band,
                         const Vector4& top, const Vector4& bottom) const
{
    const Box& bounds = _placement.Bounds;
    const Vector2 half = bounds.Size / 2.0f * _scale;
    const float radius = _cornerSteps > 0 ? _radius * _scale : 0.0f;
    // Half the straight part, the radius and the band go into each vertex, all in pixels. The band
    // is positive for fills and strokes and negative for shadows; without one, everything is zero.
    const Vector4 shape = band ? Vector4(glm::max(half - radius, 0.0f), radius, *band) : Vector4();
    const Vector2 low = -half - lowMargin;
    const Vector2 high = half + highMargin;
    const std::array<Vector2, 4> corners{low, Vector2{high.x, low.y}, high, Vector2{low.x, high.y}};
    std::array<Vertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i)
    {
        const Vector2 inner = bounds.Center() + corners[i] / _scale;
        // Runs past 0 and 1 in the margins, so the gradient has its exact colours at the shape's
        // edges. A height of 10 pixels with margins of 0.5 gives -0.05 to 1.05. The height must
        // not be 0, which the callers check.
        const float up = (inner.y - bounds.Min.y) / bounds.Size.y;
        quad[i] = {_placement.ToPixels.ToOuter(inner), corners[i], glm::mix(bottom, top, up), shape};
    }
    list.AddPolygon({}, quad);
}

void RoundedShape::Fill(DrawList& list, const Vector4& top, const Vector4& bottom) const
{
    const Box& bounds = _placement.Bounds;
    if ((top.a <= 0.0f && bottom.a <= 0.0f) || bounds.Size.x <= 0.0f || bounds.Size.y <= 0.0f)
        return;
    if (_cornerSteps == 0 && _placement.ToPixels.IsUpright())
        Cover(list, {}, {}, std::nullopt, top, bottom); // It lies on whole pixels.
    else
        Cover(list, Vector2(HalfFringe), Vector2(HalfFringe), WholeWidth, top, bottom);
}

void RoundedShape::Stroke(DrawList& list, float width, const Vector4& color) const
{
    if (_placement.Bounds.Size.x <= 0.0f || _placement.Bounds.Size.y <= 0.0f)
        return;
    // Whole pixels, and at least one: a width of 0.3 at scale 2 is 0.6 and becomes 1.
    const float pixels = std::max(std::round(width * _scale), 1.0f);
    Cover(list, Vector2(HalfFringe), Vector2(HalfFringe), pixels, color, color);
}

void RoundedShape::Shadow(DrawList& list, float reach, float opacity) const
{
    const float pixels = reach * _scale;
    if (pixels <= 0.0f || _placement.Bounds.Size.x <= 0.0f || _placement.Bounds.Size.y <= 0.0f)
        return;
    const Vector4 black(0.0f, 0.0f, 0.0f, opacity);
    // The margin is larger below than above by the drop, and the band's minus sign tells the
    // shadow from a stroke.
    Cover(list, {pixels, pixels * (1.0f + ShadowDrop)}, {pixels, pixels * (1.0f - ShadowDrop)}, -pixels, black, black);
}

Placement Snapped(const Placement& placement)
{
    const Frame& frame = placement.ToPixels;
    if (!frame.IsUpright() || placement.Bounds.Size.x <= 0.0f || placement.Bounds.Size.y <= 0.0f)
        return placement;
    // Rounds the edges and not the size, so neighbours that share an edge still meet. Edges at
    // 10.1 and 10.3 both round to 10, and the far one is then moved to 11 to keep the shape
    // visible. Rotated or empty placements come back unchanged.
    const Vector2 min = glm::floor(frame.ToOuter(placement.Bounds.Min) + 0.5f);
    const Vector2 max = glm::max(glm::floor(frame.ToOuter(placement.Bounds.Max()) + 0.5f), min + 1.0f);
    return {frame, {frame.ToInner(min), frame.ToInner(max) - frame.ToInner(min)}};
}

void AddQuad(DrawList& list, Paint paint, const Placement& placement, const Box& uv, const Vector4& color)
{
    const std::array corners = placement.Bounds.Corners();
    const std::array uvs = uv.Corners();
    std::array<Vertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i] = {placement.ToPixels.ToOuter(corners[i]), {uvs[i].x, 1.0f - uvs[i].y}, color};
    list.AddPolygon(paint, quad);
}

} // namespace vexmoor::ui
