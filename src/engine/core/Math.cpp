/*
 * Scalar, vector and rotation helpers that give a defined result where plain formulas would divide
 * by zero or lose the direction. Vectors pass through Normalized, which returns zero for one that
 * is too short, and the rotation builders test for that zero to choose a fallback.
 */
#include "engine/core/Math.h"

#include "engine/core/TurnBlend.h"

#include <glm/gtc/quaternion.hpp>

namespace vexmoor
{

namespace
{

constexpr float ShortestLength = 1e-5f;

// Crosses with up unless the direction is itself nearly vertical. Then it uses forward, signed so
// that straight up and straight down both give +x.
Vector3 AnyPerpendicular(Vector3 direction)
{
    return Normalized(Cross(std::abs(direction.y) < 0.9f ? Axis::Up : Axis::Forward * -direction.y, direction));
}

} // namespace

Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

Quaternion Lerp(Quaternion from, Quaternion to, float t)
{
    return LerpTurns(from, to, t);
}

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep)
{
    const float distance = Distance(from, to);
    // The test for zero distance matters when maxStep is negative, as the second test then fails
    // and the division would give NaN.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

int RoundToInt(float value)
{
    constexpr float Largest = 2147483520.0f; // The last float that fits an int.
    // The clamp comes before the cast because converting a float beyond the range of int is
    // undefined. 2.5 gives 2 and 3.5 gives 4.
    return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(std::clamp(value, -Largest, Largest)));
}

float Repeat(float value, float length)
{
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -0.000001 wrapped by 360 comes out as 360, which must
    // become 0 to stay in range. NaN also ends as 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to)
{
    const float delta = Repeat(to - from, 360);
    // From 10 to 350 the wrapped difference is 340, so the turn is -20; exactly 180 stays
    // positive.
    return delta > 180 ? delta - 360 : delta;
}

Vector2 Normalized(Vector2 v)
{
    const float length = Length(v);
    return length > ShortestLength ? v / length : Vector2();
}

Vector3 Normalized(Vector3 v)
{
    const float length = Length(v);
    return length > ShortestLength ? v / length : Vector3();
}

float Angle(Vector3 a, Vector3 b)
{
    // A vector too short to have a direction of its own makes no angle, rather than a noisy one.
    if (SqrLength(a) * SqrLength(b) < 1e-15f)
        return 0;
    // Both atan2 arguments scale with the two lengths, so neither vector needs normalising, and
    // small angles stay more precise than with an arc cosine.
    return glm::degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

Quaternion FromEuler(Vector3 degrees)
{
    return glm::angleAxis(glm::radians(degrees.y), Axis::Up) * glm::angleAxis(glm::radians(degrees.x), Axis::Right) *
           glm::angleAxis(glm::radians(degrees.z), Axis::Forward);
}

Vector3 ToEuler(Quaternion rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3& forward = axes[2];
    // The horizontal length of forward, which is the cosine of the pitch. Near zero, neither yaw
    // nor roll can be read from the usual components.
    const float level = std::hypot(forward.x, forward.z);
    Vector3 radians(std::atan2(-forward.y, level), 0, 0);
    if (level > 1e-4f)
    {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    }
    else // Straight up or down, yaw and roll are one turn; it is read as yaw.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    const Vector3 degrees = glm::degrees(radians);
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    axis = Normalized(axis);
    return axis == Vector3() ? Quaternion() : glm::angleAxis(glm::radians(degrees), axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    forward = Normalized(forward);
    if (forward == Vector3())
        return {};
    Vector3 right = Normalized(Cross(up, forward));
    // `up` was zero or parallel to `forward`, so any sideways direction will do.
    if (right == Vector3())
        right = AnyPerpendicular(forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    if (cosine < -0.999999f)
        return AngleAxis(180, AnyPerpendicular(from));
    // Normalising halves the angle: for perpendicular directions it is (1, a unit axis), a turn of
    // 90 degrees. For opposite ones both parts vanish, hence the branch above.
    return glm::normalize(Quaternion(1 + cosine, Cross(from, to)));
}

} // namespace vexmoor
