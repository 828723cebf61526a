#include "engine/geometry/MeshCanvas.h"

#include <fmt/core.h>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <span>
#include <tuple>

namespace vexmoor
{
namespace
{

constexpr float LeastDoubledArea = 1e-9f;
constexpr std::size_t MaxJoints = 32;
/// Faces of a smooth solid that meet at less than this shade as one surface: five or more sides make a round one.
constexpr float SmoothCreaseDegrees = 75.0f;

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

/// The angle between a triangle's two edges at one of its corners.
float CornerAngle(Vector3 corner, Vector3 next, Vector3 previous)
{
    return std::acos(
        std::clamp(glm::dot(glm::normalize(next - corner), glm::normalize(previous - corner)), -1.0f, 1.0f));
}

/// Gives each corner the mean normal of the faces around it that bend from its own by less than the crease, each
/// weighed by its angle there, so that the way a face was cut into triangles does not show. The sides of a round
/// solid then shade as one surface while its ends and the sides of a box keep their edges.
void SmoothNormals(std::span<MeshVertex> vertices)
{
    const float crease = std::cos(glm::radians(SmoothCreaseDegrees));
    std::vector<float> angles(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
        const std::size_t first = i - i % 3;
        angles[i] = CornerAngle(vertices[i].Position, vertices[first + (i + 1) % 3].Position,
                                vertices[first + (i + 2) % 3].Position);
    }
    std::vector<Vector3> faces;
    std::ranges::transform(vertices, std::back_inserter(faces), &MeshVertex::Normal);

    std::vector<std::size_t> order(vertices.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto place = [&](std::size_t i) {
        const Vector3 p = vertices[i].Position;
        return std::tuple(p.x, p.y, p.z);
    };
    std::ranges::sort(order, {}, place);
    for (auto start = order.begin(); start != order.end();)
    {
        const auto end = std::find_if(start, order.end(), [&](std::size_t i) { return place(i) != place(*start); });
        for (const std::size_t corner : std::span(start, end))
        {
            Vector3 sum{};
            for (const std::size_t other : std::span(start, end))
                if (glm::dot(faces[other], faces[corner]) > crease)
                    sum += faces[other] * angles[other];
            vertices[corner].Normal = glm::normalize(sum);
        }
        start = end;
    }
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
    const std::size_t first = _mesh.Vertices.size();
    for (const auto& [a, b, c] : solid)
        Add(Triangle{a + offset, b + offset, c + offset}, pen);
    if (pen.Smooth)
        SmoothNormals(std::span(_mesh.Vertices).subspan(first));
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
