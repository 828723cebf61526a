/*
 * Gathers convex polygons into shared vertex and index arrays, with a batch for each run of equal
 * paint. Living Clips keep their half-planes in _edges; AddPolygon cuts against them all, then
 * triangulates what is left. A Clip's end shrinks _edges to its former length, so clips must end
 * in the reverse order of their making.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <numeric>

namespace vexmoor::ui
{

DrawList::Clip::Clip(DrawList& list, std::span<const Vector2> outline) : _list(list), _outerEdges(list._edges.size())
{
    const auto next = [&](std::size_t index) { return outline[(index + 1) % outline.size()]; };
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Frame{{}, outline[i] - outline[0], next(i) - outline[0]}.Area();
    // The area's sign gives the winding, which later turns every edge's normal inward. An outline
    // without area has no inside to turn to.
    if (area == 0.0f)
    {
        // Two edges that face away from each other let nothing through.
        list._edges.push_back({{1.0f, 0.0f}, {1.0f, 0.0f}});
        // The first edge keeps x from 1 up and this one x up to 0, so no point passes both.
        list._edges.push_back({{0.0f, 0.0f}, {-1.0f, 0.0f}});
        return;
    }
    // Corners closer than this give no edge, as their direction would be mostly rounding error.
    // The normals keep their edge's length, so Depth is a true distance only up to a factor; its
    // users need just signs and ratios.
    constexpr float ShortestEdge = 0.01f;
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (const Vector2 along = next(i) - outline[i]; glm::length(along) > ShortestEdge)
            list._edges.push_back({outline[i], Vector2{-along.y, along.x} * glm::sign(area)});
}

void DrawList::Clear()
{
    // Leaves _edges alone, because those belong to the Clips still alive.
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void DrawList::AddPolygon(Paint paint, std::span<const Vertex> polygon)
{
    for (const Edge& edge : _edges)
        if (std::ranges::any_of(polygon, [&](const Vertex& vertex) { return edge.Depth(vertex.Position) < 0.0f; }))
            polygon = Cut(polygon, edge);
    if (polygon.size() < 3)
        return;

    // Only the last batch is compared, which keeps the drawing order: paints A, B, A make three
    // batches.
    if (_batches.empty() || _batches.back().With != paint)
        _batches.push_back({paint, _indices.size(), 0});
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), polygon.begin(), polygon.end());
    AddTriangles(first, static_cast<std::uint32_t>(polygon.size()));
    _batches.back().IndexCount = _indices.size() - _batches.back().FirstIndex;
}

// A fan from one corner cuts a round panel into long slivers, each crossing many of the renderer's tiles while filling
// none of them. Cutting off every other corner, round after round, leaves small triangles along the edge and a few
// large ones inside, in the same number.
void DrawList::AddTriangles(std::uint32_t first, std::uint32_t count)
{
    _corners.resize(count);
    std::iota(_corners.begin(), _corners.end(), first);
    // Six corners 0 to 5 give 012, 234 and 450, and leave 0, 2, 4 as the last triangle. The list
    // is overwritten in place, which works because kept never overtakes corner and the first
    // corner stays in front.
    while (_corners.size() > 3)
    {
        std::size_t kept = 0;
        std::size_t corner = 0;
        for (; corner + 1 < _corners.size(); corner += 2)
        {
            const std::uint32_t after = corner + 2 < _corners.size() ? _corners[corner + 2] : _corners.front();
            _indices.insert(_indices.end(), {_corners[corner], _corners[corner + 1], after});
            _corners[kept++] = _corners[corner];
        }
        // With an odd count the last corner has no partner to cut off and goes on to the next
        // round.
        if (corner < _corners.size())
            _corners[kept++] = _corners[corner];
        _corners.resize(kept);
    }
    if (_corners.size() == 3)
        _indices.insert(_indices.end(), _corners.begin(), _corners.end());
}

bool DrawList::MayShow(const Placement& placement) const
{
    std::array corners = placement.Bounds.Corners();
    for (Vector2& corner : corners)
        corner = placement.ToPixels.ToOuter(corner);
    // Tests each edge by itself, so a rectangle may pass and still be cut to nothing; one that
    // fails is surely hidden.
    return std::ranges::all_of(_edges, [&](const Edge& edge) {
        return std::ranges::any_of(corners, [&](Vector2 corner) { return edge.Depth(corner) >= 0.0f; });
    });
}

std::span<const Vertex> DrawList::Cut(std::span<const Vertex> polygon, const Edge& edge)
{
    _cutting.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = edge.Depth(from.Position);
        const float toDepth = edge.Depth(to.Position);
        if (fromDepth >= 0.0f)
            _cutting.push_back(from);
        if ((fromDepth >= 0.0f) != (toDepth >= 0.0f))
        {
            // Depths of 3 and -1 give t = 0.75, the point where the depth is zero. Shape is
            // copied, not mixed, so a polygon's vertices must share it.
            const float t = fromDepth / (fromDepth - toDepth);
            _cutting.push_back({glm::mix(from.Position, to.Position, t), glm::mix(from.Uv, to.Uv, t),
                                glm::mix(from.Rgba, to.Rgba, t), from.Shape});
        }
    }
    // The input may itself lie in _cut from the previous edge, hence the second buffer. The
    // returned span holds only until the next Cut.
    std::swap(_cut, _cutting);
    return _cut;
}

} // namespace vexmoor::ui
