// Casts against single shapes. Bullet's iterative convex cast is good to about a centimetre, which is too coarse for
// a limb or for the ground test of a jump, so the three primitives are solved exactly, in their own space.

#include "engine/physics/Shape.h"
#include "engine/physics/TriangleTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexmoor
{

namespace
{

constexpr float Parallel = 1e-12f;

/// The part of a line that lies inside every volume it has been clipped to.
class Span
{
public:
    Span(Vector3 origin, Vector3 direction) : _origin(origin), _direction(direction) {}

    Span& ClipToSlab(int axis, float half)
    {
        const float along = _direction[axis];
        if (along * along < Parallel)
        {
            _missed |= std::abs(_origin[axis]) > half;
            return *this;
        }
        const float side = std::copysign(1.0f, along);
        Vector3 normal{};
        normal[axis] = -side;
        return Clip((-side * half - _origin[axis]) / along, (side * half - _origin[axis]) / along, normal);
    }

    /// To a ball, or with `axes` (1, 0, 1) to an endless upright tube.
    Span& ClipToRound(Vector3 center, float radius, Vector3 axes = Vector3{1.0f})
    {
        const Vector3 origin = (_origin - center) * axes;
        const Vector3 direction = _direction * axes;
        const float speed = glm::dot(direction, direction);
        if (speed < Parallel)
        {
            _missed |= glm::dot(origin, origin) > radius * radius;
            return *this;
        }
        // Measured from the closest approach, which stays exact for a thin shape far away.
        const float middle = -glm::dot(origin, direction) / speed;
        const Vector3 closest = origin + direction * middle;
        const float spare = radius * radius - glm::dot(closest, closest);
        if (spare <= 0.0f)
        {
            _missed = true;
            return *this;
        }
        const float half = std::sqrt(spare / speed);
        return Clip(middle - half, middle + half, (closest - direction * half) / radius);
    }

    void KeepIfNearer(float length, std::optional<SweepHit>& nearest) const
    {
        if (!_missed && _enter <= _leave && _enter >= 0.0f && _enter <= (nearest ? nearest->Distance : length))
            nearest = SweepHit{_enter, _normal};
    }

private:
    Span& Clip(float enter, float leave, Vector3 normal)
    {
        if (enter > _enter)
        {
            _enter = enter;
            _normal = normal;
        }
        _leave = std::min(_leave, leave);
        return *this;
    }

    Vector3 _origin;
    Vector3 _direction;
    float _enter = std::numeric_limits<float>::lowest();
    float _leave = std::numeric_limits<float>::max();
    Vector3 _normal{};
    bool _missed = false;
};

std::optional<SweepHit> CastPrimitive(const Shape& shape, const Sweep& sweep)
{
    Shape grown = shape;
    grown.Radius += sweep.Radius;
    grown.Half += shape.Kind == EShape::Capsule ? 0.0f : sweep.Radius;
    if (grown.DistanceTo(sweep.Origin) < 0.0f)
        return sweep.HitsFromInside ? std::optional(SweepHit{0.0f, -sweep.Direction}) : std::nullopt;

    const Span line((sweep.Origin - shape.Center) * shape.Axes, sweep.Direction * shape.Axes);
    const Vector3 half = grown.Half;
    std::optional<SweepHit> hit;
    if (shape.Kind == EShape::Box)
        Span(line).ClipToSlab(0, half.x).ClipToSlab(1, half.y).ClipToSlab(2, half.z).KeepIfNearer(sweep.Length, hit);
    else
        Span(line).ClipToSlab(1, half.y).ClipToRound({}, grown.Radius, {1, 0, 1}).KeepIfNearer(sweep.Length, hit);
    if (shape.Kind == EShape::Capsule)
    {
        Span(line).ClipToRound({0, half.y, 0}, grown.Radius).KeepIfNearer(sweep.Length, hit);
        Span(line).ClipToRound({0, -half.y, 0}, grown.Radius).KeepIfNearer(sweep.Length, hit);
    }
    if (hit)
        hit->Normal = shape.Axes * hit->Normal;
    return hit;
}

/// Only the centre line is followed; a thick sweep stops its radius short of the triangle.
std::optional<SweepHit> CastMesh(const Shape& shape, const Sweep& sweep)
{
    const float length = sweep.Length + sweep.Radius;
    const glm::mat3 toLocal = glm::inverse(shape.Axes);
    const Vector3 from = toLocal * (sweep.Origin - shape.Center);
    const auto hit = shape.Triangles->Cast(from, from + toLocal * sweep.Direction * length, sweep.HitsFromInside);
    if (!hit)
        return std::nullopt;
    return SweepHit{std::max(hit->Distance * length - sweep.Radius, 0.0f), glm::normalize(hit->Normal * toLocal)};
}

} // namespace

std::optional<SweepHit> Shape::Cast(const Sweep& sweep) const
{
    return Kind == EShape::Mesh ? CastMesh(*this, sweep) : CastPrimitive(*this, sweep);
}

} // namespace vexmoor
