#include "engine/geometry/MeshCanvas.h"

#include <fmt/core.h>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace vexmoor
{
namespace
{

constexpr float LeastDoubledArea = 1e-9f;
constexpr std::size_t MaxJoints = 32;

std::uint8_t ToByte(float share)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255.0f));
}

/// The same for all triangles in one plane, so that a face keeps one shade.
float FaceNoise(Vector3 normal, Vector3 point)
{
    const auto rounded = [](float value) { return static_cast<int>(std::lround(value * 13.0f)); };
    return RecipeNoise(rounded(normal.x) * 31 + rounded(normal.y), rounded(normal.z), rounded(glm::dot(normal, point)));
}

} // namespace

void MeshCanvas::Add(const Triangle& triangle, const Pen& pen)
{
    Triangle placed;
    std::ranges::transform(triangle, placed.begin(),
                           [&](Vector3 point) { return Vector3(pen.Placement * Vector4(point, 1.0f)); });
    if (glm::determinant(glm::mat3(pen.Placement)) < 0.0f)
        std::swap(placed[1], placed[2]);
    const Vector3 across = glm::cross(placed[1] - placed[0], placed[2] - placed[0]);
    if (glm::length(across) < LeastDoubledArea)
        return;

    const Vector3 normal = glm::normalize(across);
    const Paint paint = pen.Color * (1.0f + pen.Vary * (2.0f * FaceNoise(normal, placed[0]) - 1.0f));
    const std::array color{ToByte(paint.x), ToByte(paint.y), ToByte(paint.z), ToByte(pen.Color.w)};
    for (const Vector3 position : placed)
        _mesh.Vertices.push_back({position, normal, color, pen.Joint, ToByte(pen.Glow)});
}

void MeshCanvas::Add(const Solid& solid, const Pen& pen, Vector3 offset)
{
    for (const auto& [a, b, c] : solid)
        Add(Triangle{a + offset, b + offset, c + offset}, pen);
}

std::uint8_t MeshCanvas::JointIndex(const Statement& statement, const std::string& name, std::optional<Vector3> pivot)
{
    const auto index =
        static_cast<std::size_t>(std::ranges::find(_mesh.Joints, name, &MeshJoint::Name) - _mesh.Joints.begin());
    if (index == _mesh.Joints.size())
    {
        if (!pivot)
            statement.Fail(fmt::format("the new joint '{}' needs its pivot", name));
        if (index == MaxJoints)
            statement.Fail(fmt::format("a mesh can have at most {} joints", MaxJoints));
        _mesh.Joints.push_back({name, *pivot});
    }
    return static_cast<std::uint8_t>(index);
}

Paint MeshCanvas::PaintOf(const Statement& statement, const RecipeValue& value) const
{
    const RecipeTerm term = value.Term();
    const auto entry = _palette.Colors.find(term.Word);
    if (entry == _palette.Colors.end())
        statement.Fail(fmt::format("the palette has no colour '{}'", value.Word()));
    const Color color = entry->second;
    return {Vector3(color.R, color.G, color.B) * term.Numbers[0], color.A};
}

Pen MeshCanvas::Painted(Pen pen, Statement& statement, std::string_view option) const
{
    if (const std::optional<RecipeValue> color = statement.Option(option))
        pen.Color = PaintOf(statement, *color);
    return pen;
}

Mesh MeshCanvas::Finish() &&
{
    if (!_mesh.Vertices.empty())
        _mesh.BoundsMin = _mesh.BoundsMax = _mesh.Vertices.front().Position;
    for (const MeshVertex& vertex : _mesh.Vertices)
    {
        _mesh.BoundsMin = glm::min(_mesh.BoundsMin, vertex.Position);
        _mesh.BoundsMax = glm::max(_mesh.BoundsMax, vertex.Position);
    }
    return std::move(_mesh);
}

} // namespace vexmoor
