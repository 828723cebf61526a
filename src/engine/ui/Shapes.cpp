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

void AddBand(DrawList& list, const std::vector<Vertex>& inner, const std::vector<Vertex>& outer)
{
    for (std::size_t i = 0; i < inner.size(); ++i)
    {
        const std::size_t next = (i + 1) % inner.size();
        list.AddPolygon({}, std::array{inner[i], inner[next], outer[next], outer[i]});
    }
}

} // namespace

RoundedShape::RoundedShape(const Placement& placement, float radius)
    : _placement(Snapped(placement)), _scale(placement.ToPixels.Scale()),
      _radius(std::min({radius, _placement.Bounds.Size.x / 2.0f, _placement.Bounds.Size.y / 2.0f})),
      // Enough steps to stay within a third of a pixel of the true arc.
      _cornerSteps(_radius > 0.0f ? std::min(static_cast<int>(std::sqrt(_radius * _scale)) + 1, MostCornerSteps) : 0)
{
}

std::vector<Vector2> RoundedShape::Contour(float outset) const
{
    const Vector2 half = glm::max(_placement.Bounds.Size / 2.0f + outset / _scale, 0.0f);
    const float radius = _cornerSteps > 0 ? std::max(_radius + outset / _scale, 0.0f) : 0.0f;
    const Vector2 centers = glm::max(half - radius, 0.0f);

    std::vector<Vector2> points(static_cast<std::size_t>(4 * (_cornerSteps + 1)));
    const std::size_t quarter = points.size() / 4;
    for (std::size_t step = 0; step < quarter; ++step)
    {
        const float angle =
            std::numbers::pi_v<float> / 2.0f * static_cast<float>(step) / static_cast<float>(std::max(_cornerSteps, 1));
        const Vector2 topRight = centers + radius * Vector2{std::cos(angle), std::sin(angle)};
        points[step] = topRight;
        points[2 * quarter - 1 - step] = {-topRight.x, topRight.y};
        points[2 * quarter + step] = -topRight;
        points[4 * quarter - 1 - step] = {topRight.x, -topRight.y};
    }
    for (Vector2& point : points)
        point = _placement.ToPixels.ToOuter(_placement.Bounds.Center() + point);
    return points;
}

std::vector<Vertex> RoundedShape::Ring(float outset, const Vector4& color) const
{
    const std::vector<Vector2> contour = Contour(outset);
    std::vector<Vertex> ring(contour.size());
    std::ranges::transform(contour, ring.begin(), [&](Vector2 point) { return Vertex{point, {}, color}; });
    return ring;
}

void RoundedShape::Fill(DrawList& list, const Vector4& top, const Vector4& bottom) const
{
    const Box& bounds = _placement.Bounds;
    if ((top.a <= 0.0f && bottom.a <= 0.0f) || bounds.Size.x <= 0.0f || bounds.Size.y <= 0.0f)
        return;
    const bool liesOnPixels = _cornerSteps == 0 && _placement.ToPixels.IsUpright();
    std::vector<Vertex> inside = Ring(liesOnPixels ? 0.0f : -HalfFringe, top);
    if (top != bottom)
        for (Vertex& vertex : inside)
            vertex.Rgba =
                glm::mix(bottom, top, (_placement.ToPixels.ToInner(vertex.Position).y - bounds.Min.y) / bounds.Size.y);
    list.AddPolygon({}, inside);
    if (!liesOnPixels)
        AddBand(list, inside, Ring(HalfFringe, {}));
}

void RoundedShape::Stroke(DrawList& list, float width, const Vector4& color) const
{
    const float pixels = std::max(std::round(width * _scale), 1.0f);
    const std::vector<Vertex> inner = Ring(HalfFringe - pixels, color);
    const std::vector<Vertex> outer = Ring(-HalfFringe, color);
    AddBand(list, Ring(-HalfFringe - pixels, {}), inner);
    if (pixels > 1.0f)
        AddBand(list, inner, outer);
    AddBand(list, outer, Ring(HalfFringe, {}));
}

void RoundedShape::Shadow(DrawList& list, float reach, float opacity) const
{
    const auto ring = [&](float share, float darkness) {
        std::vector<Vertex> vertices =
            Ring(reach * _scale * share - HalfFringe, {0.0f, 0.0f, 0.0f, opacity * darkness});
        for (Vertex& vertex : vertices)
            vertex.Position.y -= reach * _scale * share * 0.45f;
        return vertices;
    };
    const std::vector<Vertex> middle = ring(0.4f, 0.35f);
    AddBand(list, ring(0.0f, 1.0f), middle);
    AddBand(list, middle, ring(1.0f, 0.0f));
}

Placement Snapped(const Placement& placement)
{
    const Frame& frame = placement.ToPixels;
    if (!frame.IsUpright() || placement.Bounds.Size.x <= 0.0f || placement.Bounds.Size.y <= 0.0f)
        return placement;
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
