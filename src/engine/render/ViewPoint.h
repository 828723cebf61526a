#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

#include <array>
#include <limits>

namespace vexmoor
{

/// An axis-aligned box that starts empty and grows.
struct Extent
{
    Vector3 Min{std::numeric_limits<float>::max()};
    Vector3 Max{std::numeric_limits<float>::lowest()};

    void Add(const Vector3& point)
    {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }

    bool IsEmpty() const { return Min.x > Max.x; }
    Vector3 Center() const { return (Min + Max) * 0.5f; }
    Vector3 Size() const { return Max - Min; }
    float Radius() const { return glm::length(Size()) * 0.5f; }
    float DistanceTo(const Vector3& point) const { return glm::distance(point, glm::clamp(point, Min, Max)); }
    float Reach() const { return glm::length(glm::max(glm::abs(Min), glm::abs(Max))); }
    Extent Transformed(const glm::mat4& matrix) const;
};

float LargestScale(const Matrix4& matrix);

/// The space that a projection sees.
class Frustum
{
public:
    Frustum() = default;
    explicit Frustum(const glm::mat4& worldToClip);

    bool Touches(const Extent& box) const;
    /// Leaves out what lies beyond a point as well.
    void EndAt(Vector3 point, Vector3 forward) { _planes.back() = Vector4(-forward, Dot(forward, point)); }

private:
    std::array<glm::vec4, 7> _planes{};
};

/// What one camera sees in one frame.
struct ViewPoint
{
    glm::mat4 WorldToClip{1.0f};
    Frustum Visible;
    Vector3 Position{};
    Vector3 Right{};
    Vector3 Up{};
    Vector3 Forward{};
    LayerMask Layers;
    /// Seen along Forward from everywhere, as through a camera of a flat height.
    bool IsFlat = false;
};

} // namespace vexmoor
