#pragma once

#include "engine/core/Math.h"

#include <glm/mat3x3.hpp>

#include <optional>
#include <vector>

namespace vexmoor
{

class TriangleTree;

/// A box along the world's axes.
struct Aabb
{
    Vector3 Min{};
    Vector3 Max{};

    bool Overlaps(const Aabb& other) const
    {
        return Min.x <= other.Max.x && Max.x >= other.Min.x && Min.z <= other.Max.z && Max.z >= other.Min.z &&
               Min.y <= other.Max.y && Max.y >= other.Min.y;
    }
};

/// A stretch of a straight line, with the thickness of what travels along it.
struct Sweep
{
    Vector3 Origin{};
    /// Of length 1.
    Vector3 Direction{};
    float Length = 0.0f;
    float Radius = 0.0f;
    /// A bullet strikes the shape that it starts in, and the back of a triangle; a ray sees neither.
    bool HitsFromInside = false;
};

struct SweepHit
{
    float Distance = 0.0f;
    Vector3 Normal{};
};

/// How far apart two shapes are; negative when they overlap.
struct Gap
{
    float Distance = 0.0f;
    /// Points from the second shape to the first.
    Vector3 Normal{};
    /// On the second shape.
    Vector3 Point{};
};

enum class EShape
{
    Box,
    /// A sphere is a capsule with no straight part.
    Capsule,
    Cylinder,
    Triangle,
    Mesh
};

/// A collider's geometry as it stands in the world.
struct Shape
{
    EShape Kind = EShape::Box;
    Vector3 Center{};
    /// The shape's own axes; a capsule and a cylinder run along y. A mesh's carry its scale, a triangle's are its
    /// corners.
    glm::mat3 Axes{1.0f};
    /// Half the size of a box. Capsule and cylinder use only y: half the length of the straight part.
    Vector3 Half{};
    float Radius = 0.0f;
    const TriangleTree* Triangles = nullptr;

    static Shape Sphere(Vector3 center, float radius);

    Aabb Bounds() const;
    Shape MovedBy(Vector3 offset) const;

    /// Negative inside. Only for a box, a capsule or a cylinder.
    float DistanceTo(Vector3 point) const;
    std::optional<SweepHit> Cast(const Sweep& sweep) const;
    /// A mesh counts as the box around it.
    bool Overlaps(const Shape& other) const;

    /// Adds the convex pieces that may come within the margin of a capsule: the shape itself, or triangles of a mesh.
    void AppendPiecesNear(const Shape& capsule, float margin, std::vector<Shape>& pieces) const;
    /// Adds the surface as triangles, three corners each, facing outwards.
    void AppendTriangles(std::vector<Vector3>& corners) const;
};

/// Neither shape may be a mesh.
Gap GapBetween(const Shape& first, const Shape& second);

} // namespace vexmoor
