/*
 * Turns one recipe line into a closed list of triangles, chosen by the line's command. Most
 * readers gather an outline or profile, let a shared builder make the solid along y, and then turn
 * or move its points into place. ReadSolid picks the reader from a table and applies the optional
 * jitter last, to the finished points. No pen is involved here, so placement and paint are left to
 * the caller.
 */
#include "engine/geometry/RecipeShapes.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace vexmoor
{
namespace
{

constexpr int MaxSides = 128;

int Sides(Statement& statement)
{
    return statement.Count("sides", 8, 3, MaxSides);
}

// The order of a triangle's corners is kept, so a change that mirrors the solid needs two corners
// of each triangle swapped as well, as AlongAxis does for z.
template <class Change> Solid Moved(Solid solid, Change change)
{
    for (Triangle& triangle : solid)
        for (Vector3& point : triangle)
            point = change(point);
    return solid;
}

/// Lays a solid that was built along y along the statement's axis. Its x and z become (z, y) or (x, y).
Solid AlongAxis(Statement& statement, Solid solid, std::string_view fallback)
{
    const std::optional<RecipeValue> option = statement.Option("axis");
    const std::string axis = option ? option->Word() : std::string(fallback);
    if (axis == "y")
        return solid;
    // Passing the coordinates round in a circle is a rotation, so the winding holds: (1, 5, 2)
    // becomes (5, 2, 1).
    if (axis == "x")
        return Moved(std::move(solid), [](Vector3 p) { return Vector3(p.y, p.z, p.x); });
    if (axis != "z")
        statement.Fail("the axis must be x, y or z");
    // Exchanging y and z mirrors the solid; without this swap its faces would point inwards.
    for (Triangle& triangle : solid)
        std::swap(triangle[1], triangle[2]);
    return Moved(std::move(solid), [](Vector3 p) { return Vector3(p.x, p.z, p.y); });
}

std::vector<Vector2> Points(Statement& statement, std::size_t first, std::size_t least)
{
    // Asks for the last point that must be there and drops it, so that a line which is too short
    // is caught here. A prism, with first 1 and least 3, asks for argument 3.
    statement.Argument(first + least - 1);
    std::vector<Vector2> points;
    for (const RecipeValue& value : statement.ArgumentsFrom(first))
        points.push_back(value.Pair());
    return points;
}

Solid ReadBox(Statement& statement)
{
    const auto pair = [&](std::string_view name, float fallback) {
        const std::optional<RecipeValue> value = statement.Option(name);
        return value ? value->Pair() : Vector2(fallback);
    };
    const Vector3 first = statement.Argument(0).Triple();
    const bool corners = statement.ArgumentCount() > 1;
    // One triple is a size around the origin; two are opposite corners in either order. Corners
    // (1, 0, 1) and (3, 2, 5) give the size (2, 2, 4) and the centre (2, 1, 3).
    const Vector3 second = corners ? statement.Argument(1).Triple() : Vector3(0.0f);
    const Vector3 centre = corners ? (first + second) * 0.5f : Vector3(0.0f);
    Solid box =
        BoxSolid(glm::abs(first - second), statement.Number("bevel", 0.0f), pair("taper", 1.0f), pair("shear", 0.0f));
    return Moved(std::move(box), [&](Vector3 point) { return point + centre; });
}

Solid ReadCylinder(Statement& statement)
{
    const float radius = statement.Argument(0).Positive();
    const float half = statement.Argument(1).Positive() * 0.5f;
    const float top = statement.Number("top", statement.Command() == "cone" ? 0.0f : radius);
    const float bevel = statement.Number("bevel", 0.0f);
    std::vector<Vector2> profile{{radius, bevel - half}, {top, half - bevel}};
    // The bevel adds a point at each end. Radius 1, height 2 and bevel 0.1 give (0.9, -1), (1,
    // -0.9), (1, 0.9) and (0.9, 1). The top radius stops at 0, as a cone's would otherwise turn
    // negative.
    if (bevel > 0.0f)
        profile = {{radius - bevel, -half}, profile[0], profile[1], {std::max(top - bevel, 0.0f), half}};
    return AlongAxis(statement, LatheSolid(profile, Sides(statement)), "y");
}

Solid ReadSphere(Statement& statement)
{
    const Vector3 radii = statement.Argument(0).Triple();
    const int sides = Sides(statement);
    const int rings = statement.Count("rings", sides / 2 + 1, 1, MaxSides);
    const float arc = glm::radians(statement.Number("arc", 180.0f));
    std::vector<Vector2> profile;
    for (int ring = 0; ring <= rings; ++ring)
    {
        const float angle = arc * static_cast<float>(ring) / static_cast<float>(rings);
        // The sine of a rounded half turn can fall just below 0; the limit puts the last ring
        // exactly on the axis. The sphere has radius 1 until its points are scaled by the radii.
        profile.emplace_back(std::max(std::sin(angle), 0.0f), std::cos(angle));
    }
    return Moved(LatheSolid(profile, sides), [&](Vector3 point) { return point * radii; });
}

Solid ReadLathe(Statement& statement)
{
    return AlongAxis(statement, LatheSolid(Points(statement, 0, 2), Sides(statement)), "y");
}

Solid ReadLoft(Statement& statement)
{
    const float round = statement.Number("round", 0.25f);
    statement.Argument(1);
    std::vector<Section> sections;
    for (const RecipeValue& value : statement.ArgumentsFrom(0))
    {
        // Numbers that are left out count as 0. The corner cut is a share of the shorter side:
        // 0.25 on a section of 2 by 4 cuts 0.5.
        std::vector<float> n = value.Numbers(3, 5);
        n.resize(5);
        sections.push_back({n[0], CutRectangle({n[1], n[2]}, round * std::min(n[1], n[2]), {n[4], n[3]})});
    }
    return AlongAxis(statement, Loft(sections), "y");
}

Solid ReadPrism(Statement& statement)
{
    const float length = statement.Argument(0).Positive();
    return AlongAxis(statement, PrismSolid(Points(statement, 1, 3), length, statement.Number("bevel", 0.0f)), "x");
}

Solid ReadBeam(Statement& statement)
{
    const Vector3 from = statement.Argument(0).Triple();
    const Vector3 span = statement.Argument(1).Triple() - from;
    const Vector2 radii = statement.Argument(2).Pair();
    const float length = glm::length(span);
    if (length <= 0.0f)
        statement.Fail("a beam's two ends must differ");
    const Vector3 up = span / length;
    // The helper axis changes when the beam runs close to z, because a cross product of nearly
    // parallel vectors has no usable direction. For a beam straight up, right is x and forward is
    // z, so nothing is turned.
    const Vector3 right = glm::normalize(glm::cross(up, std::abs(up.z) < 0.7f ? Vector3(0, 0, 1) : Vector3(0, 1, 0)));
    const Vector3 forward = glm::cross(right, up);
    return Moved(LatheSolid({{radii.x, 0.0f}, {radii.y, length}}, statement.Count("sides", 4, 3, MaxSides)),
                 [&](Vector3 p) { return from + right * p.x + up * p.y + forward * p.z; });
}

/// Shakes every corner by its own position, so that triangles which shared a corner still do.
Solid Jittered(Solid solid, float distance, int seed)
{
    return Moved(std::move(solid), [&](Vector3 point) {
        const auto cell = [](float value) { return static_cast<int>(std::lround(value * 97.0f)); };
        const auto shake = [&](int axis) {
            // Three times the z cell plus the axis gives each axis a key of its own, so the three
            // shifts differ. The shifts depend only on position and seed, so a line gives the same
            // solid each time.
            return 2.0f * RecipeNoise(cell(point.x) + seed, cell(point.y), cell(point.z) * 3 + axis) - 1.0f;
        };
        return point + distance * Vector3(shake(0), shake(1), shake(2));
    });
}

} // namespace

std::optional<Solid> ReadSolid(Statement& statement)
{
    using Shape = std::pair<std::string_view, Solid (*)(Statement&)>;
    // The size must match the list: a larger one would leave an entry with an empty name and a
    // null reader. A cone shares the cylinder's reader, which looks at the command for its default
    // top.
    static constexpr std::array<Shape, 8> Shapes{{{"box", ReadBox},
                                                  {"cylinder", ReadCylinder},
                                                  {"cone", ReadCylinder},
                                                  {"sphere", ReadSphere},
                                                  {"lathe", ReadLathe},
                                                  {"loft", ReadLoft},
                                                  {"prism", ReadPrism},
                                                  {"beam", ReadBeam}}};
    const auto shape = std::ranges::find(Shapes, statement.Command(), &Shape::first);
    if (shape == Shapes.end())
        return std::nullopt;
    Solid solid = shape->second(statement);
    if (const std::optional<RecipeValue> jitter = statement.Option("jitter"))
        return Jittered(std::move(solid), jitter->Number(), static_cast<int>(statement.Number("seed", 0.0f)));
    return solid;
}

} // namespace vexmoor
