/*
 * Builds walls and roofs from boxes, lofts and prisms and adds them to a MeshCanvas. A wall is
 * worked out in a space of its own, x along it and y up, which the pen's placement carries into
 * the recipe's. Its openings are sorted and checked first, because the wall is then filled from
 * left to right with patches around them. A roof is either one hipped solid or a sloped slab above
 * a gable body.
 */
#include "engine/geometry/RecipeShapes.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace vexmoor
{
namespace
{

constexpr Vector2 DoorSize{1.5f, 2.4f};
constexpr Vector2 WindowSize{1.3f, 1.1f};
constexpr float WindowSill = 1.1f;
constexpr float FrameWidth = 0.12f;
/// A frame stands out of the wall and into the opening by this much, so that their faces never coincide.
constexpr float FrameLip = 0.03f;

/// A rectangle on a wall: along it from its start, and up.
struct WallPatch
{
    float Left;
    float Right;
    float Bottom;
    float Top;
};

// The result is sorted by Left and has no overlaps along the wall; DrawWall relies on both to fill
// the gaps in one pass.
std::vector<WallPatch> ReadOpenings(Statement& statement, float length, float height)
{
    std::vector<WallPatch> openings;
    const auto read = [&](std::string_view option, Vector2 size, float sill, std::size_t most) {
        for (const RecipeValue& value : statement.Options(option))
        {
            // Centre, width, height and sill; the numbers given replace the defaults from the
            // front. A window at 2 spans 1.35 to 2.65 along the wall and 1.1 to 2.2 up. A door
            // takes at most three numbers, so its sill stays 0.
            std::array n{0.0f, size.x, size.y, sill};
            std::ranges::copy(value.Numbers(1, most), n.begin());
            openings.push_back({n[0] - n[1] * 0.5f, n[0] + n[1] * 0.5f, n[3], n[3] + n[2]});
        }
    };
    read("door", DoorSize, 0.0f, 3);
    read("window", WindowSize, WindowSill, 4);
    std::ranges::stable_sort(openings, {}, &WallPatch::Left);

    float free = 0.0f;
    for (const WallPatch& opening : openings)
    {
        // Only the extent along the wall is compared, so a window above a door is refused too,
        // while openings that just touch pass.
        if (opening.Left < free || opening.Right > length || opening.Top > height)
            statement.Fail("an opening overlaps another or reaches past the wall");
        free = opening.Right;
    }
    return openings;
}

void DrawPatch(MeshCanvas& canvas, const Pen& pen, const WallPatch& patch, float thickness)
{
    const Vector3 low(patch.Left, patch.Bottom, -thickness * 0.5f);
    const Vector3 high(patch.Right, patch.Top, thickness * 0.5f);
    // Some patches are empty by design, such as the one below a door, from 0 to 0; they draw
    // nothing.
    if (high.x > low.x && high.y > low.y)
        canvas.Add(BoxSolid(high - low), pen, (low + high) * 0.5f);
}

void DrawFrame(MeshCanvas& canvas, const Pen& pen, const WallPatch& hole, float wallThickness)
{
    const float thickness = wallThickness + 2.0f * FrameLip;
    const float left = hole.Left - FrameWidth;
    const float right = hole.Right + FrameWidth;
    const float top = hole.Top - FrameLip;
    const float bottom = hole.Bottom > 0.0f ? hole.Bottom + FrameLip : 0.0f;
    DrawPatch(canvas, pen, {left, hole.Left + FrameLip, bottom, top}, thickness);
    DrawPatch(canvas, pen, {hole.Right - FrameLip, right, bottom, top}, thickness);
    DrawPatch(canvas, pen, {left, right, top, hole.Top + FrameWidth}, thickness);
    if (hole.Bottom > 0.0f)
        DrawPatch(canvas, pen, {left, right, hole.Bottom - FrameWidth, bottom}, thickness + 2.0f * FrameLip);
}

} // namespace

void DrawWall(Statement& statement, MeshCanvas& canvas, const Pen& pen)
{
    const Vector2 start = statement.Argument(0).Pair();
    const Vector2 span = statement.Argument(1).Pair() - start;
    const float length = glm::length(span);
    const float height = statement.Number("height", 3.0f);
    const float thickness = statement.Number("thickness", 0.25f);
    if (length <= 0.0f)
        statement.Fail("a wall's two ends must differ");

    const Vector2 along = span / length;
    Pen wall = pen;
    // The columns send x along the wall, y up and z to their cross product. This turns without
    // mirroring, so the triangles keep their winding.
    wall.Placement *= Matrix4(along.x, 0, along.y, 0, 0, 1, 0, 0, -along.y, 0, along.x, 0, start.x, 0, start.y, 1);
    const bool framed = statement.Option("trim").has_value();

    // Both ends run on by half the thickness, so that walls which share an end point make a whole corner.
    float left = -thickness * 0.5f;
    // A wall 6 long, 3 high and 0.25 thick with a door at 2 gets a patch from -0.125 to 1.25, one
    // over the door from 2.4 to 3 high, and a last one from 2.75 to 6.125.
    for (const WallPatch& opening : ReadOpenings(statement, length, height))
    {
        DrawPatch(canvas, wall, {left, opening.Left, 0.0f, height}, thickness);
        DrawPatch(canvas, wall, {opening.Left, opening.Right, 0.0f, opening.Bottom}, thickness);
        DrawPatch(canvas, wall, {opening.Left, opening.Right, opening.Top, height}, thickness);
        if (framed)
            DrawFrame(canvas, canvas.Painted(wall, statement, "trim"), opening, thickness);
        left = opening.Right;
    }
    DrawPatch(canvas, wall, {left, length + thickness * 0.5f, 0.0f, height}, thickness);
}

void DrawRoof(Statement& statement, MeshCanvas& canvas, const Pen& pen)
{
    const Vector3 size = statement.Argument(0).Triple();
    const float overhang = statement.Number("overhang", 0.4f);
    const float thickness = statement.Number("thickness", 0.15f);
    if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f)
        statement.Fail("a roof's size must be above 0");

    if (const std::optional<RecipeValue> hip = statement.Option("hip"))
    {
        const Outline eaves = CutRectangle(Vector2(size.x, size.z) + 2.0f * overhang, 0.0f);
        // The hip is taken off both ends: a length of 10 with a hip of 3 leaves a ridge of 4. From
        // half the length on, the ridge shrinks to a point.
        const Outline ridge = CutRectangle({std::max(size.x - 2.0f * hip->Number(), 0.0f), 0.0f}, 0.0f);
        canvas.Add(Loft({{0.0f, eaves}, {thickness, eaves}, {size.y + thickness, ridge}}), pen);
        return;
    }

    // The outlines are in (z, y) and are pulled along x, the ridge.
    const Matrix4 alongRidge(0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1);
    Pen slopes = pen;
    slopes.Placement *= alongRidge;
    const float half = size.z * 0.5f;
    const float reach = half + overhang;
    // The slope runs on past the wall at the same pitch: with a depth of 6, a height of 3 and an
    // overhang of 0.4, the eaves lie at -0.4, and the underside still meets the gable body's
    // corners at height 0.
    const float eaves = -overhang * size.y / half;
    const Outline section{{-reach, eaves},
                          {0.0f, size.y},
                          {reach, eaves},
                          {reach, eaves + thickness},
                          {0.0f, size.y + thickness},
                          {-reach, eaves + thickness}};
    canvas.Add(PrismSolid(section, size.x + 2.0f * overhang), slopes);
    canvas.Add(PrismSolid({{-half, 0.0f}, {half, 0.0f}, {0.0f, size.y}}, size.x),
               canvas.Painted(slopes, statement, "gable"));
}

} // namespace vexmoor
