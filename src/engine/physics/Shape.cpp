/*
 * Measures and converts the collision shapes: bounds, signed distance to a point, overlap, and
 * triangles. Boxes, capsules and cylinders are measured along their own axes, with the length
 * along the second. A triangle keeps its three corners in Axes, relative to Center, and a mesh
 * keeps its transform there. Code that needs exact contact with a mesh first asks for the pieces
 * near a capsule, while Overlaps settles for the box around it.
 */
#include "engine/physics/Shape.h"

#include "engine/physics/TriangleTree.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vexmoor
{

namespace
{

constexpr int CylinderSides = 12;

Vector3 ExtentAlongWorld(const glm::mat3& axes, Vector3 half)
{
    // A box with halves of 1, turned 45 degrees about y, reaches 0.707 + 0.707 = 1.414 along x.
    return glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
}

Aabb Transformed(const Aabb& box, const glm::mat3& axes, Vector3 offset)
{
    const Vector3 center = axes * ((box.Min + box.Max) * 0.5f) + offset;
    const Vector3 extent = ExtentAlongWorld(axes, (box.Max - box.Min) * 0.5f);
    return {center - extent, center + extent};
}

Shape BoxAround(const Shape& shape)
{
    const Aabb bounds = shape.Bounds();
    return {.Center = (bounds.Min + bounds.Max) * 0.5f, .Half = (bounds.Max - bounds.Min) * 0.5f};
}

// The corners and the capsule must share one origin. True means that the capsule stays clear of
// the whole plane; false only that it may touch the triangle. The normal is left unscaled and its
// length multiplied in on the right, so a triangle without area gives 0 >= 0 and is dropped
// without a division by zero.
bool IsClearOfPlane(const Shape& capsule, float margin, const glm::mat3& corners)
{
    const Vector3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const float center = std::abs(glm::dot(capsule.Center - corners[0], normal));
    const float straight = std::abs(glm::dot(capsule.Axes[1], normal)) * capsule.Half.y;
    return center - straight >= (capsule.Radius + margin) * glm::length(normal);
}

/// An upright prism over a ring of points in the shape's own x-z plane, turning from +z towards +x.
void AppendPrism(const Shape& shape, const std::vector<Vector3>& ring, float halfHeight, std::vector<Vector3>& corners)
{
    const Vector3 up = shape.Axes[1] * halfHeight;
    for (size_t i = 0; i < ring.size(); ++i)
    {
        const Vector3 a = shape.Center + shape.Axes * ring[i];
        const Vector3 b = shape.Center + shape.Axes * ring[(i + 1) % ring.size()];
        // Each side of the ring adds four triangles: a slice of the top, a slice of the bottom and
        // two for the wall. The bottom runs from b to a so that it faces outwards too.
        corners.insert(corners.end(), {shape.Center + up, a + up, b + up, shape.Center - up, b - up, a - up});
        corners.insert(corners.end(), {a - up, b - up, b + up, a - up, b + up, a + up});
    }
}

} // namespace

Shape Shape::Sphere(Vector3 center, float radius)
{
    return {.Kind = EShape::Capsule, .Center = center, .Radius = radius};
}

Aabb Shape::Bounds() const
{
    Vector3 extent{};
    switch (Kind)
    {
    case EShape::Box:
        extent = ExtentAlongWorld(Axes, Half);
        break;
    case EShape::Capsule:
        extent = glm::abs(Axes[1]) * Half.y + Radius;
        break;
    case EShape::Cylinder:
        // The root gives the reach of the round end along each world axis: a cylinder lying along
        // z gets Radius in x and y, and Half.y in z.
        extent = glm::abs(Axes[1]) * Half.y + glm::sqrt(Axes[0] * Axes[0] + Axes[2] * Axes[2]) * Radius;
        break;
    case EShape::Triangle:
        return {Center + glm::min(Axes[0], glm::min(Axes[1], Axes[2])),
                Center + glm::max(Axes[0], glm::max(Axes[1], Axes[2]))};
    case EShape::Mesh:
        return Transformed(Triangles->Bounds(), Axes, Center);
    }
    return {Center - extent, Center + extent};
}

Shape Shape::MovedBy(Vector3 offset) const
{
    Shape moved = *this;
    moved.Center += offset;
    return moved;
}

float Shape::DistanceTo(Vector3 point) const
{
    // Multiplying from the left projects onto the axes, which gives local coordinates only while
    // they are perpendicular and of unit length.
    const Vector3 local = glm::abs((point - Center) * Axes);
    if (Kind == EShape::Capsule)
        return Length(Vector3(local.x, std::max(local.y - Half.y, 0.0f), local.z)) - Radius;
    const float sideways = Length(Vector2(local.x, local.z)) - Radius;
    // For a cylinder the third entry is a filler: sideways is never below -Radius, so it never
    // decides the maximum. In a box with halves of 1, the local point (3, 0.5, 0) is at distance
    // 2, and (0.5, 0, 0) at -0.5.
    const Vector3 beyond = Kind == EShape::Box ? local - Half : Vector3(sideways, local.y - Half.y, -Radius);
    return Length(glm::max(beyond, 0.0f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f);
}

bool Shape::Overlaps(const Shape& other) const
{
    if (Kind == EShape::Mesh)
        return BoxAround(*this).Overlaps(other);
    if (other.Kind == EShape::Mesh)
        return Overlaps(BoxAround(other));

    // Nearly every pair is settled by the centre of the smaller shape; a sphere always is.
    const auto outerRadius = [](const Shape& shape) { return Length(shape.Half) + shape.Radius; };
    const Shape& small = outerRadius(*this) < outerRadius(other) ? *this : other;
    const float distance = (&small == this ? other : *this).DistanceTo(small.Center);
    // A capsule's centre has Radius of solid around it, so a sphere of radius 0.5 overlaps at 0.3
    // and not at 0.6. In the second case its outer radius is 0.5 as well, and GapBetween is never
    // needed.
    if (distance < (small.Kind == EShape::Capsule ? small.Radius : 0.0f))
        return true;
    return distance < outerRadius(small) && GapBetween(*this, other).Distance < 0.0f;
}

void Shape::AppendPiecesNear(const Shape& capsule, float margin, std::vector<Shape>& pieces) const
{
    if (Kind != EShape::Mesh)
    {
        pieces.push_back(*this);
        return;
    }
    const Aabb near = capsule.Bounds();
    // The search box is grown by the margin in world units before it is turned into the mesh's
    // space, so the mesh's scale does not distort the margin.
    const Aabb local =
        Transformed({near.Min - margin - Center, near.Max + margin - Center}, glm::inverse(Axes), Vector3{});
    Triangles->ForEachNear(local, [&](const glm::mat3& triangle) {
        const glm::mat3 corners = Axes * triangle;
        if (!IsClearOfPlane(capsule.MovedBy(-Center), margin, corners))
            pieces.push_back({.Kind = EShape::Triangle, .Center = Center, .Axes = corners});
    });
}

void Shape::AppendTriangles(std::vector<Vector3>& corners) const
{
    if (Kind == EShape::Mesh)
    {
        // A mirroring scale such as (-1, 1, 1) reverses the turn of every triangle; swapping the
        // last two corners turns them outwards again.
        const bool mirrored = glm::determinant(Axes) < 0.0f;
        for (const glm::mat3& triangle : Triangles->All())
        {
            const glm::mat3 turned = Axes * triangle;
            corners.insert(corners.end(),
                           {Center + turned[0], Center + turned[mirrored ? 2 : 1], Center + turned[mirrored ? 1 : 2]});
        }
    }
    else if (Kind == EShape::Box)
    {
        AppendPrism(*this, {{Half.x, 0, Half.z}, {Half.x, 0, -Half.z}, {-Half.x, 0, -Half.z}, {-Half.x, 0, Half.z}},
                    Half.y, corners);
    }
    else
    {
        std::vector<Vector3> ring;
        for (int side = 0; side < CylinderSides; ++side)
        {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(side) / CylinderSides;
            ring.emplace_back(std::sin(angle) * Radius, 0.0f, std::cos(angle) * Radius);
        }
        // A capsule becomes a prism with flat ends at the height of its tips, so a sphere of
        // radius 0.5 is 1 high.
        AppendPrism(*this, ring, Kind == EShape::Capsule ? Half.y + Radius : Half.y, corners);
    }
}

} // namespace vexmoor
