/*
 * Answers how high the ground is at a place seen from above, and sets objects down on it. On
 * creation a ground sorts its mesh's triangles into a grid of squares, so a query tests only those
 * listed in one square. `OnGround` looks up its ground when it is created itself, so that ground
 * must have been created first.
 */
#include "engine/landscape/Ground.h"

#include "engine/geometry/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(Ground);
VX_COMPONENT(OnGround);

namespace
{

constexpr float SquareSide = 8;

Vector2 PlaceOf(Vector3 point)
{
    return {point.x, point.z};
}

glm::ivec2 SquareOf(Vector2 place)
{
    // Rounds down, not towards zero, so x = -1 falls in square -1 and not in square 0.
    return glm::floor(place / SquareSide);
}

float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

} // namespace

// Searches the object's own subtree, then that of each ancestor in turn. A ground that has no mesh
// yet does not count.
const Ground& Ground::Of(const GameObject& object)
{
    for (const GameObject* above = &object; above; above = above->Parent())
        if (const Ground* ground = above->GetComponentInChildren<Ground>(); ground && ground->_mesh)
            return *ground;
    throw DataError(object.Path() + ": no Ground comes before it");
}

void Ground::OnCreated()
{
    _mesh = Object().RequireComponent<MeshRenderer>().GetMesh();
    for (size_t first = 0; _mesh && first < _mesh->Vertices.size(); first += 3)
    {
        const auto corner = [&](size_t i) { return PlaceOf(_mesh->Vertices[first + i].Position); };
        // A triangle is listed in every square that its bounding box touches: one from (1, 1) to
        // (9, 3) goes into squares (0, 0) and (1, 0).
        const glm::ivec2 low = SquareOf(glm::min(corner(0), glm::min(corner(1), corner(2))));
        const glm::ivec2 high = SquareOf(glm::max(corner(0), glm::max(corner(1), corner(2))));
        for (int x = low.x; x <= high.x; ++x)
            for (int z = low.y; z <= high.y; ++z)
                _squares[{x, z}].push_back(first);
    }
}

std::optional<GroundSpot> Ground::At(Vector2 place) const
{
    // Lets a place on the very edge between two triangles belong to both.
    constexpr float Slack = 1e-4f;
    const glm::ivec2 square = SquareOf(place);
    const auto triangles = _squares.find({square.x, square.y});
    if (triangles == _squares.end())
        return std::nullopt;
    for (const size_t first : triangles->second)
    {
        const MeshVertex& a = _mesh->Vertices[first];
        const Vector3 toB = _mesh->Vertices[first + 1].Position - a.Position;
        const Vector3 toC = _mesh->Vertices[first + 2].Position - a.Position;
        const Vector2 offset = place - PlaceOf(a.Position);
        const float area = Cross(PlaceOf(toB), PlaceOf(toC));
        // A triangle that stands upright has no area from above and would divide by zero.
        if (area == 0)
            continue;
        // The shares of the second and third corners; dividing by the signed area makes them
        // independent of the triangle's direction. Height 1 at the first corner, rises of 2 and 4
        // and shares of 0.5 and 0.25 give 3.
        const float b = Cross(offset, PlaceOf(toC)) / area;
        const float c = Cross(PlaceOf(toB), offset) / area;
        if (b >= -Slack && c >= -Slack && b + c <= 1 + Slack)
            return GroundSpot{a.Position.y + b * toB.y + c * toC.y,
                              {a.Color[0] / 255.0f, a.Color[1] / 255.0f, a.Color[2] / 255.0f}};
    }
    return std::nullopt;
}

void OnGround::OnCreated()
{
    const Ground& ground = Ground::Of(Object());
    for (GameObject* child : Object().Children())
    {
        const std::optional<GroundSpot> spot = ground.At(PlaceOf(child->Position()));
        if (!spot)
            throw DataError(child->Path() + ": there is no ground under it");
        // The child's local y is taken as its height above the ground: 0.5 over ground at 3 ends
        // at 3.5, whatever the parent's own height.
        child->SetPosition({child->Position().x, spot->Height + child->LocalPosition().y, child->Position().z});
    }
}

} // namespace vexmoor
