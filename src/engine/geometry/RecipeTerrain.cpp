// A terrain is a grid of heights that the lines of its block shape one after another. Paint does not follow the grid:
// each cell's triangles are cut where a painted area's border crosses their edges. A cut depends on the edge alone, so
// the two faces that share it are cut at the same points and the surface stays closed.

#include "engine/geometry/RecipeShapes.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace vexmoor
{
namespace
{

constexpr int MaxCells = 512;
// An edge is tested at this many steps. A strip of paint that fits between two tests leaves no
// cut: on an edge of 5 that is anything narrower than 0.625 along it.
constexpr int EdgeSamples = 8;
// Each halving doubles the precision; ten of them narrow a step of 0.625 to about 0.0006.
constexpr int BorderRefinements = 10;

/// How far a point (x, z) lies outside an area; not above 0 inside it.
using Area = std::function<float(Vector2)>;
using Polygon = std::vector<Vector3>;

// One layer of paint. Covers must give the same answer for the same point each time, since
// neighbouring faces ask it separately about their shared edge.
struct Coat
{
    Paint Color;
    std::function<bool(Vector3)> Covers;
};

Vector2 Ground(Vector3 point)
{
    return {point.x, point.z};
}

float SmoothNoise(Vector2 point, int seed)
{
    // Rounds down on both sides of 0, where a plain cast would round negative values up and make
    // the cells around 0 run together. The smoothed share is level at cell borders, so no crease
    // shows there.
    const Vector2 cell = glm::floor(point);
    const Vector2 share = glm::smoothstep(0.0f, 1.0f, point - cell);
    const auto at = [&](int x, int z) {
        return 2.0f * RecipeNoise(static_cast<int>(cell.x) + x, static_cast<int>(cell.y) + z, seed) - 1.0f;
    };
    return std::lerp(std::lerp(at(0, 0), at(1, 0), share.x), std::lerp(at(0, 1), at(1, 1), share.x), share.y);
}

/// A centre, then a radius or a rectangle's width and depth.
Area ReadArea(Statement& statement, std::size_t first)
{
    constexpr float RaggedWavelength = 4.0f;
    const Vector2 centre = statement.Argument(first).Pair();
    const std::vector<float> size = statement.Argument(first + 1).Numbers(1, 2);
    const float ragged = statement.Number("ragged", 0.0f);
    // The values are captured by copy, as the area is kept in a coat and called long after this
    // function has returned.
    return [=](Vector2 point) {
        // The noise is skipped at 0, which would otherwise divide by 0. Its seed is fixed, so a
        // painted area with the same centre, size and ragged value follows the border of a flat
        // one.
        const float fringe = ragged > 0.0f ? ragged * SmoothNoise(point / (ragged * RaggedWavelength), 0) : 0.0f;
        if (size.size() == 1)
            return glm::distance(point, centre) - size[0] + fringe;
        const Vector2 beyond = glm::abs(point - centre) - Vector2(size[0], size[1]) * 0.5f;
        // The first term counts outside the rectangle, the second inside. For 10 by 4 around the
        // origin, (8, 1) gives 3 and (1, 1) gives -1.
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) + fringe;
    };
}

/// A width, then the points that the way runs through; its bends are rounded.
Area ReadWay(Statement& statement, std::size_t first)
{
    const float halfWidth = statement.Argument(first).Positive() * 0.5f;
    statement.Argument(first + 2);
    std::vector<Vector2> points;
    for (const RecipeValue& value : statement.ArgumentsFrom(first + 1))
        points.push_back(value.Pair());
    for (int pass = statement.Count("smooth", 2, 0, 4); pass > 0; --pass)
    {
        // Each pass replaces a bend with two points, a quarter of the way towards its neighbours,
        // and keeps the ends: (0, 0), (8, 0), (8, 8) becomes (0, 0), (6, 0), (8, 2), (8, 8).
        std::vector<Vector2> rounded{points.front()};
        for (std::size_t i = 1; i + 1 < points.size(); ++i)
            for (const Vector2 neighbour : {points[i - 1], points[i + 1]})
                rounded.push_back(glm::mix(points[i], neighbour, 0.25f));
        rounded.push_back(points.back());
        points = std::move(rounded);
    }
    return [=](Vector2 point) {
        float nearest = std::numeric_limits<float>::max();
        for (std::size_t i = 1; i < points.size(); ++i)
        {
            const Vector2 span = points[i] - points[i - 1];
            const Vector2 offset = point - points[i - 1];
            // The lower limit keeps a point given twice from dividing by 0; the share is then 0
            // and the distance is taken to that point.
            const float share = glm::dot(offset, span) / std::max(glm::dot(span, span), 1e-6f);
            const Vector2 gap = offset - span * std::clamp(share, 0.0f, 1.0f);
            nearest = std::min(nearest, glm::dot(gap, gap));
        }
        return std::sqrt(nearest) - halfWidth;
    };
}

/// Where a coat begins or ends between two points, in order from `from`.
Polygon Crossings(Vector3 from, Vector3 to, const Coat& coat)
{
    // Both faces at an edge walk it in opposite directions. Sorting the ends makes them test the
    // same points with the same rounding, and the cuts are turned back into the caller's order at
    // the end.
    const bool swapped = std::tie(to.x, to.z) < std::tie(from.x, from.z);
    if (swapped)
        std::swap(from, to);
    Polygon crossings;
    bool inside = coat.Covers(from);
    Vector3 previous = from;
    for (int sample = 1; sample <= EdgeSamples; ++sample)
    {
        // The last test uses the end itself, not a rounded mix, so the number of cuts agrees with
        // what Covers says at that corner.
        const Vector3 next = sample == EdgeSamples ? to : glm::mix(from, to, static_cast<float>(sample) / EdgeSamples);
        if (coat.Covers(next) != inside)
        {
            Vector3 beyond = next;
            for (int i = 0; i < BorderRefinements; ++i)
            {
                // The point called previous stays on the side where the step began and beyond on
                // the other, so the border remains between them.
                const Vector3 middle = (previous + beyond) * 0.5f;
                (coat.Covers(middle) == inside ? previous : beyond) = middle;
            }
            crossings.push_back((previous + beyond) * 0.5f);
            inside = !inside;
        }
        previous = next;
    }
    if (swapped)
        std::ranges::reverse(crossings);
    return crossings;
}

class Terrain
{
public:
    Terrain(Statement& statement, MeshCanvas& canvas) : _canvas(canvas)
    {
        const Vector2 size = statement.Argument(0).Pair();
        const std::optional<RecipeValue> cellSize = statement.Option("cell");
        // The size is kept and the cells are stretched to fit: 103 at a cell of 5 makes 21 cells
        // of about 4.9.
        const Vector2 cells = glm::round(size / (cellSize ? cellSize->Positive() : 5.0f));
        if (std::min(cells.x, cells.y) < 1.0f || std::max(cells.x, cells.y) > MaxCells)
            statement.Fail("a terrain must be from 1 to 512 cells a side");
        _columns = static_cast<std::size_t>(cells.x) + 1;
        const float height = statement.Number("height", 0.0f);
        for (int row = 0; row <= static_cast<int>(cells.y); ++row)
            for (std::size_t column = 0; column < _columns; ++column)
            {
                const Vector2 point = (Vector2(column, row) / cells - 0.5f) * size;
                _points.emplace_back(point.x, height, point.y);
            }
    }

    // Height lines change the grid at once, so their order matters. Paint and road lines only add
    // a coat, which is tested in Draw against the finished heights, even those shaped by later
    // lines.
    void Apply(Statement& statement)
    {
        const std::string& command = statement.Command();
        if (command == "noise")
            AddNoise(statement);
        else if (command == "hill")
            AddHill(statement);
        else if (command == "flat" || command == "shore")
            Level(statement);
        else if (command == "paint")
            AddPaint(statement);
        else if (command == "road")
            _coats.push_back({_canvas.PaintOf(statement, statement.Argument(0)),
                              [way = ReadWay(statement, 1)](Vector3 point) { return way(Ground(point)) <= 0.0f; }});
        else
            statement.FailUnknownCommand();
    }

    void Draw(const Pen& pen)
    {
        for (std::size_t i = 0; i + _columns < _points.size(); ++i)
        {
            const std::size_t column = i % _columns;
            if (column + 1 == _columns)
                continue;
            // In this order the corners go round so that the front of each triangle points up.
            const std::array corners{_points[i], _points[i + _columns], _points[i + _columns + 1], _points[i + 1]};
            // The diagonals alternate, or the facets would read as stripes.
            const std::size_t first = (column + i / _columns) % 2;
            for (const std::size_t start : {first, first + 2})
            {
                // The shade is chosen once per facet, before it is cut, so all its pieces vary
                // alike whatever coat they wear.
                const float noise = RecipeNoise(static_cast<int>(i), static_cast<int>(start));
                const Polygon facet{corners[start], corners[(start + 1) % 4], corners[(start + 2) % 4]};
                DrawCoated(facet, _coats.size(), pen, 1.0f + pen.Vary * (2.0f * noise - 1.0f));
            }
        }
    }

private:
    void AddNoise(Statement& statement)
    {
        const float amplitude = statement.Argument(0).Number();
        const float wavelength = statement.Argument(1).Positive();
        const int seed = static_cast<int>(statement.Number("seed", 0.0f));
        for (Vector3& point : _points)
            point.y += amplitude * SmoothNoise(Ground(point) / wavelength, seed);
    }

    void AddHill(Statement& statement)
    {
        const Vector2 centre = statement.Argument(0).Pair();
        const float radius = statement.Argument(1).Positive();
        const float height = statement.Argument(2).Number();
        // The full height at the centre, half of it at half the radius and nothing from the radius
        // on. A negative height makes a hollow.
        for (Vector3& point : _points)
            point.y += height * (1.0f - glm::smoothstep(0.0f, radius, glm::distance(Ground(point), centre)));
    }

    /// `flat` brings the inside of an area to a height, `shore` the outside.
    void Level(Statement& statement)
    {
        const Area area = ReadArea(statement, 0);
        const float height = statement.Argument(2).Number();
        const std::optional<RecipeValue> option = statement.Option("blend");
        const float blend = option ? option->Positive() : 10.0f;
        for (Vector3& point : _points)
        {
            // 0 inside the area, rising to 1 at the blend distance. With height 2 and blend 10, a
            // point at height 6 that lies 5 outside ends at 4 for either command.
            const float outside = glm::smoothstep(0.0f, blend, area(Ground(point)));
            point.y = std::lerp(point.y, height, statement.Command() == "shore" ? outside : 1.0f - outside);
        }
    }

    void AddPaint(Statement& statement)
    {
        const Paint color = _canvas.PaintOf(statement, statement.Argument(0));
        // Without an area the coat covers the whole terrain, limited only by above and below.
        const Area area = statement.ArgumentCount() > 1 ? ReadArea(statement, 1) : Area{};
        const float above = statement.Number("above", std::numeric_limits<float>::lowest());
        const float below = statement.Number("below", std::numeric_limits<float>::max());
        _coats.push_back({color, [=](Vector3 point) {
                              return point.y > above && point.y < below && (!area || area(Ground(point)) <= 0.0f);
                          }});
    }

    /// Draws what the topmost of the first `coats` coats covers, and hands the rest to those under it.
    void DrawCoated(const Polygon& polygon, std::size_t coats, const Pen& pen, float shade)
    {
        if (coats == 0)
        {
            DrawPolygon(polygon, pen, pen.Color, shade);
            return;
        }
        const Coat& coat = _coats[coats - 1];
        Polygon covered;
        // Covered parts join into one polygon, while each bare stretch of the outline becomes its
        // own. If the walk starts inside, the first piece stays empty and is passed over below.
        std::vector<Polygon> bare(1);
        bool inside = coat.Covers(polygon[0]);
        for (std::size_t i = 0; i < polygon.size(); ++i)
        {
            (inside ? covered : bare.back()).push_back(polygon[i]);
            for (const Vector3 crossing : Crossings(polygon[i], polygon[(i + 1) % polygon.size()], coat))
            {
                if (inside)
                    bare.emplace_back();
                // A cut belongs to both sides, or a gap would open along the border.
                covered.push_back(crossing);
                bare.back().push_back(crossing);
                inside = !inside;
            }
        }
        // The walk began in the middle of a bare piece: its two halves are one.
        if (!inside && bare.size() > 1)
        {
            // With only B of a triangle A, B, C covered and cuts P on AB and Q on BC, the pieces
            // are A, P and Q, C. Adding the first to the end of the last gives Q, C, A, P in the
            // right order.
            std::ranges::copy(bare.front(), std::back_inserter(bare.back()));
            bare.front().clear();
        }
        DrawPolygon(covered, pen, coat.Color, shade);
        for (const Polygon& piece : bare)
            if (piece.size() >= 3)
                DrawCoated(piece, coats - 1, pen, shade);
    }

    void DrawPolygon(const Polygon& polygon, Pen pen, Paint color, float shade)
    {
        pen.Color = Paint(Vector3(color) * shade, color.w);
        // The shade is already in the colour; the canvas would otherwise vary each piece again.
        pen.Vary = 0.0f;
        // A fan is enough because every piece has its corners, in order, on the outline of a
        // triangle and so is convex. Fewer than three points draw nothing.
        for (std::size_t i = 2; i < polygon.size(); ++i)
            _canvas.Add(Triangle{polygon[0], polygon[i - 1], polygon[i]}, pen);
    }

    MeshCanvas& _canvas;
    std::size_t _columns = 0;
    // Row after row along z, with _columns points in each, so the neighbour in the next row is
    // _columns further on.
    std::vector<Vector3> _points;
    // From the bottom up: the line that came last lies on top.
    std::vector<Coat> _coats;
};

} // namespace

void DrawTerrain(Statement& statement, MeshCanvas& canvas, const Pen& pen)
{
    Terrain terrain(statement, canvas);
    // The whole block must run before drawing, as coats are cut by the final heights.
    statement.RunBlock([&](Statement& line) { terrain.Apply(line); });
    terrain.Draw(pen);
}

} // namespace vexmoor
