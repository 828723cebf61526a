#pragma once

// What the widgets of a canvas want drawn, as triangles in pixels with no trace of the graphics device.
//
// Everything is a convex polygon, and masks and fill amounts cut the polygons here instead of on the device. That makes
// them work at any rotation and in the world, and keeps a whole window down to a few draw calls.

#include "engine/ui/Box.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vexmoor
{
class Texture;
}

namespace vexmoor::ui
{

/// One byte of coverage a pixel, rows from the top: the letters of a font.
struct CoverageSheet
{
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
    /// Goes up with each change, so that the painter knows when to upload it again.
    unsigned Version = 0;
};

/// What polygons are filled with; with neither a picture nor a sheet, their plain colour.
struct Paint
{
    const Texture* Picture = nullptr;
    const CoverageSheet* Sheet = nullptr;

    bool operator==(const Paint&) const = default;
};

struct Vertex
{
    Vector2 Position{};
    /// v runs down from the top row. Of a rounded shape, the point from the shape's middle along its own axes, in
    /// pixels.
    Vector2 Uv{};
    /// With premultiplied alpha.
    Vector4 Rgba{};
    /// Of a rounded shape (see Shapes.h), in pixels: half its size less the radius, the radius, and the width of the
    /// line along its inside, or of its shadow as a negative number. All zero for a polygon of its plain colour.
    Vector4 Shape{};
};

class DrawList
{
public:
    struct Batch
    {
        Paint With;
        std::size_t FirstIndex;
        std::size_t IndexCount;
    };

    /// While it lives, everything added to the list is cut to a convex outline of either winding.
    class Clip
    {
    public:
        Clip(DrawList& list, std::span<const Vector2> outline);
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;
        ~Clip() { _list._edges.resize(_outerEdges); }

    private:
        DrawList& _list;
        std::size_t _outerEdges;
    };

    void Clear();
    void AddPolygon(Paint paint, std::span<const Vertex> polygon);
    /// False when the clips leave nothing of the rectangle, so that it need not be built.
    bool MayShow(const Placement& placement) const;

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    struct Edge
    {
        Vector2 Point;
        Vector2 Inward;

        float Depth(Vector2 position) const { return glm::dot(position - Point, Inward); }
    };

    std::span<const Vertex> Cut(std::span<const Vertex> polygon, const Edge& edge);
    /// Triangulates the convex polygon of `count` vertices from `first`.
    void AddTriangles(std::uint32_t first, std::uint32_t count);

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<Edge> _edges;
    std::vector<Vertex> _cut;
    std::vector<Vertex> _cutting;
    /// The corners of the polygon that are still to be triangulated.
    std::vector<std::uint32_t> _corners;
};

inline Vector4 Premultiplied(Color color)
{
    return Vector4(Clamp01(color.R), Clamp01(color.G), Clamp01(color.B), 1) * Clamp01(color.A);
}

} // namespace vexmoor::ui
