/*
 * Draws the stage's sprites and particles: Draw gathers their quads, sorts them far to near, turns
 * each into six vertices and issues one draw for each run that shares a picture. Quads without a
 * picture take their shape from a sheet that is painted once, when the painter is constructed.
 */
#include "engine/render/QuadPainter.h"

#include "engine/render/Graphics.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Stage.h"
#include "engine/render/ViewPoint.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{
namespace
{

constexpr int ShapeSide = 64;
constexpr int ShapeCount = static_cast<int>(EnumMembers<EParticleShape>.size());
constexpr std::array<Vector2, 6> Corners{{{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}};

/// The distance from the middle, measured so that a regular polygon's outline lies at 1.
float PolygonDistance(Vector2 point, float sides)
{
    // Folding the angle into one sector makes all sides alike: corners lie at length 1 and, with
    // four sides, the middle of a side at 0.71.
    const float sector = glm::radians(360.0f) / sides;
    return Length(point) * std::cos(Repeat(std::atan2(point.y, point.x), sector) - sector / 2) / std::cos(sector / 2);
}

float Coverage(EParticleShape shape, Vector2 point)
{
    // Full up to a distance of about 0.903 and nothing from 0.95: a soft edge of 1.5 texels.
    const auto inside = [](float distance) { return Clamp01((0.95f - distance) * ShapeSide / 3); };
    const float falloff = Clamp01(1 - Length(point));
    switch (shape)
    {
    case EParticleShape::Puff:
        return inside(PolygonDistance(point, 7));
    case EParticleShape::Glow:
        return falloff * falloff * (3 - 2 * falloff);
    case EParticleShape::Chip:
        return inside(PolygonDistance(point, 4));
    case EParticleShape::Star:
        return inside(std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y)) - 0.05f);
    }
    return 0;
}

Bitmap DrawShapes()
{
    Bitmap sheet(ShapeSide * ShapeCount, ShapeSide);
    for (int y = 0; y < sheet.Height; ++y)
        for (int x = 0; x < sheet.Width; ++x)
        {
            const Vector2 point = (Vector2(x % ShapeSide, y) + 0.5f) / (ShapeSide / 2.0f) - 1.0f;
            const float coverage = Coverage(static_cast<EParticleShape>(x / ShapeSide), point);
            sheet.At(x, y) = {255, 255, 255, static_cast<uint8_t>(coverage * 255)};
        }
    return sheet;
}

} // namespace

QuadPainter::QuadPainter()
    : _shapes(DrawShapes()),
      _geometry(sizeof(Vertex), {{3, gl::EAttributeType::Float, offsetof(Vertex, Position)},
                                 {2, gl::EAttributeType::Float, offsetof(Vertex, Uv)},
                                 {4, gl::EAttributeType::Float, offsetof(Vertex, Premultiplied)}})
{
}

void QuadPainter::Draw(const Stage& stage, const ViewPoint& view, Graphics& graphics)
{
    // The empty quad has the driver compile the shader with the scene's first frame, not at its first shot.
    _quads.assign(1, {});
    for (const Billboards* billboards : stage.AllBillboards)
        if (view.Layers.Contains(billboards->Object().Layer()))
            billboards->AppendQuads(view, _quads);
    // The eye's own depth is left out, as it would shift all keys alike. Stability keeps quads of
    // equal depth in the order they were gathered.
    std::ranges::stable_sort(_quads, std::greater{}, [&](const Quad& quad) { return Dot(quad.Center, view.Forward); });

    _vertices.clear();
    for (const Quad& quad : _quads)
        AppendVertices(quad);
    _geometry.SetVertices(_vertices);

    gl::SetState(gl::EBlend::Premultiplied, gl::EDepth::Test, false);
    for (size_t first = 0, end = 0; first < _quads.size(); first = end)
    {
        const Texture* picture = _quads[first].Picture;
        // Only neighbours are joined, because grouping by picture would break the order that
        // blending needs: pictures A, A, B, A make three draws.
        while (end < _quads.size() && _quads[end].Picture == picture)
            ++end;
        graphics.Bind(picture ? *picture : _shapes);
        _geometry.Draw(first * Corners.size(), (end - first) * Corners.size());
    }
}

void QuadPainter::AppendVertices(const Quad& quad)
{
    // A red of 1 at alpha 0.5 becomes 0.5. An additive quad passes alpha 0, which adds its colour
    // without dimming what lies behind.
    const Vector4 color = Vector4(quad.Tint.R, quad.Tint.G, quad.Tint.B, quad.Additive ? 0 : 1) * quad.Tint.A;
    for (const Vector2 corner : Corners)
    {
        Vector2 uv = Vector2(corner.x, -corner.y) * 0.5f + 0.5f;
        // Squeezes u into the shape's own part of the sheet: with four shapes, shape 2 spans 0.5
        // to 0.75.
        if (!quad.Picture)
            uv.x = (uv.x + static_cast<float>(quad.Shape)) / ShapeCount;
        _vertices.push_back({quad.Center + quad.Right * corner.x + quad.Up * corner.y, uv, color});
    }
}

} // namespace vexmoor
