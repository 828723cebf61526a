/*
 * Builds a mesh by running a text recipe line by line onto one canvas. Each block has its own
 * runner with a pen that holds placement, colour and joint; nested blocks start from a copy, so
 * their changes end with them. Groups, mirrors and repeats run the same block several times with
 * different pens.
 */
#include "engine/geometry/Mesh.h"

#include "engine/geometry/RecipeShapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <limits>

namespace vexmoor
{
namespace
{

constexpr std::size_t MaxTriangles = 500'000;
constexpr int MaxRepeats = 2000;

Matrix4 Shift(Vector3 offset)
{
    return glm::translate(Matrix4(1.0f), offset);
}

// The rightmost turn acts first, so a point turns about z, then x, then y.
Matrix4 Turn(Vector3 degrees)
{
    const Vector3 angles = glm::radians(degrees);
    const Matrix4 yaw = glm::rotate(Matrix4(1.0f), angles.y, {0.0f, 1.0f, 0.0f});
    return glm::rotate(glm::rotate(yaw, angles.x, {1.0f, 0.0f, 0.0f}), angles.z, {0.0f, 0.0f, 1.0f});
}

/// Runs the lines of one block. `color` and `joint` lines change its pen for the lines after them.
class BlockRunner
{
public:
    BlockRunner(MeshCanvas& canvas, const Pen& pen) : _canvas(canvas), _pen(pen) {}

    void operator()(Statement& statement)
    {
        const std::string& command = statement.Command();
        if (const std::optional<Solid> solid = ReadSolid(statement))
            DrawSolid(statement, *solid);
        else if (command == "wall")
            DrawWall(statement, _canvas, PenFor(statement));
        else if (command == "roof")
            DrawRoof(statement, _canvas, PenFor(statement));
        else if (command == "terrain")
            DrawTerrain(statement, _canvas, PenFor(statement));
        else if (command == "include")
            statement.RunIncluded(BlockRunner(_canvas, PenFor(statement)));
        else if (command == "group")
            RunGroup(statement);
        else if (command == "mirror")
            RunMirror(statement);
        else if (command == "repeat")
            RunRepeat(statement);
        else if (command == "color")
            SetColor(statement);
        else if (command == "joint")
            SetJoint(statement);
        else
            statement.FailUnknownCommand();
        // Checked after each statement, nested ones included, so runaway nesting stops early
        // instead of when the whole recipe is done.
        if (_canvas.TriangleCount() > MaxTriangles)
            statement.Fail("the mesh has too many triangles");
    }

private:
    // Works on a copy of the block's pen, so options on one line don't leak into the next. Options
    // left out of glow, vary and smooth keep the block's values.
    Pen PenFor(Statement& statement) const
    {
        Pen pen = _canvas.Painted(_pen, statement, "color");
        pen.Glow = statement.Number("glow", pen.Glow);
        pen.Vary = statement.Number("vary", pen.Vary);
        pen.Smooth = statement.Number("smooth", pen.Smooth ? 1.0f : 0.0f) > 0.0f;
        const Vector3 angles = statement.Triple("rot", {}) + Vector3(0.0f, statement.Number("yaw", 0.0f), 0.0f);
        // Multiplied from the right, so a point is scaled, then turned, then shifted, and last
        // placed by the surrounding block.
        pen.Placement *= Shift(statement.Triple("at", {})) * Turn(angles) *
                         glm::scale(Matrix4(1.0f), statement.Triple("scale", Vector3(1.0f)));
        return pen;
    }

    void DrawSolid(Statement& statement, const Solid& solid)
    {
        Pen pen = PenFor(statement);
        if (const std::optional<RecipeValue> on = statement.Option("on"))
        {
            // Takes the block's placement out again, so the lowest point is measured along the
            // block's own y axis and not the mesh's.
            const Matrix4 local = glm::inverse(_pen.Placement) * pen.Placement;
            float lowest = std::numeric_limits<float>::max();
            for (const Triangle& triangle : solid)
                for (const Vector3 point : triangle)
                    lowest = std::min(lowest, (local * Vector4(point, 1.0f)).y);
            // Lifts the solid until its lowest point rests at the height given by `on`. A cube
            // reaching from -0.5 to 0.5 with scale 2 has its lowest point at -1, so for a height
            // of 3 it moves up by 4. The y of `at` cancels out, while its x and z still add to the
            // spot.
            pen.Placement = _pen.Placement * Shift(on->Triple() - Vector3(0.0f, lowest, 0.0f)) * local;
        }
        _canvas.Add(solid, pen);
    }

    // Hands the block its copy number as `i`, starting at 0.
    void RunCopy(Statement& statement, const Pen& pen, int index)
    {
        statement.RunBlock(BlockRunner(_canvas, pen), {{"i", {{}, {static_cast<float>(index)}}}});
    }

    void RunGroup(Statement& statement)
    {
        const Pen pen = PenFor(statement);
        // Without places the block runs once and gets no `i`; the loop below then has nothing to
        // go through.
        if (statement.ArgumentCount() == 0)
            statement.RunBlock(BlockRunner(_canvas, pen));
        int index = 0;
        for (const RecipeValue& place : statement.ArgumentsFrom(0))
        {
            Pen copy = pen;
            // Slips the place in between the block's placement and the group's own, so the group's
            // scale and turn don't affect it: with scale 2, the place 3 0 0 still lands 3 away. In
            // a repeat, the same scale would stretch a step of 3 to 6.
            copy.Placement = _pen.Placement * Shift(place.Triple()) * glm::inverse(_pen.Placement) * pen.Placement;
            RunCopy(statement, copy, index++);
        }
    }

    void RunMirror(Statement& statement)
    {
        const std::string axes = statement.Argument(0).Word();
        if (axes.find_first_not_of("xyz") != std::string::npos || axes.size() > 3)
            statement.Fail("mirror takes the axes x, y or z, such as 'x' or 'xz'");
        std::vector<Pen> pens{PenFor(statement)};
        // Each axis doubles the pens, so "xz" runs the block four times. The loop goes over a copy
        // because push_back may move the elements of `pens`.
        for (const char axis : axes)
            for (Pen twin : std::vector(pens))
            {
                // Negating one matrix column flips that local axis and leaves the position alone.
                twin.Placement[axis - 'x'] *= -1.0f;
                // Toggled and not set, so an x mirror inside another x mirror gets the plain joint
                // names back.
                twin.Mirrored = twin.Mirrored != (axis == 'x');
                pens.push_back(twin);
            }
        for (const Pen& pen : pens)
            statement.RunBlock(BlockRunner(_canvas, pen));
    }

    void RunRepeat(Statement& statement)
    {
        const int count = statement.Argument(0).Count(0, MaxRepeats);
        const Vector3 step = statement.Triple("step", {});
        const Vector3 turn = statement.Triple("turn", {});
        const Pen pen = PenFor(statement);
        for (int index = 0; index < count; ++index)
        {
            Pen copy = pen;
            // Both grow with the index: a step of 2 puts copy 3 at 6. The shift comes before the
            // turn, so the copies stay on a straight line and each turns in its own spot.
            copy.Placement *= Shift(step * static_cast<float>(index)) * Turn(turn * static_cast<float>(index));
            RunCopy(statement, copy, index);
        }
        // With a count of 0 no RunCopy has touched the block, and its lines must not run as part
        // of the surrounding one.
        statement.SkipBlock();
    }

    void SetColor(Statement& statement) { _pen.Color = _canvas.PaintOf(statement, statement.Argument(0)); }

    void SetJoint(Statement& statement)
    {
        const std::string name = statement.Argument(0).Word();
        std::optional<Vector3> pivot;
        // The pivot is written in block coordinates but stored in those of the mesh; the 1 in the
        // fourth place makes the shift count.
        if (statement.ArgumentCount() > 1)
            pivot = Vector3(_pen.Placement * Vector4(statement.Argument(1).Triple(), 1.0f));
        // In a mirrored pen the name is swapped for its counterpart, so one block can serve both
        // sides.
        _pen.Joint = _canvas.JointIndex(statement, _pen.Mirrored ? MirroredJointName(name) : name, pivot);
    }

    // Shared by all runners of a mesh, so it must outlive them; the pen is each runner's own.
    MeshCanvas& _canvas;
    Pen _pen;
};

} // namespace

Mesh Mesh::Load(const ResourceFile& file)
{
    // The palette comes through the same library, so a missing one throws a DataError before any
    // line runs.
    MeshCanvas canvas(file.Library.Require<Palette>("Palette"));
    RunRecipe(file, BlockRunner(canvas, Pen{}));
    return std::move(canvas).Finish();
}

} // namespace vexmoor
