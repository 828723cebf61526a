#pragma once

// Space is left-handed: x east, y up, z north, in metres. Angles are degrees. Positive yaw turns +z towards +x and
// positive pitch looks down. Vectors start as zero and rotations as identity; `rotation * vector` turns a vector.
// Use the functions here where GLM's would give NaN (normalising zero, looking along up).

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace vexmoor
{

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Axis
{
    static constexpr Vector3 Right{1, 0, 0};
    static constexpr Vector3 Up{0, 1, 0};
    static constexpr Vector3 Forward{0, 0, 1};
};

struct Ray
{
    Vector3 Origin;
    Vector3 Direction;

    Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

/// A colour as it appears on the screen, each channel from 0 to 1.
struct Color
{
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

inline float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

inline float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp01(t);
}
inline Vector2 Lerp(Vector2 from, Vector2 to, float t)
{
    return from + (to - from) * Clamp01(t);
}
inline Vector3 Lerp(Vector3 from, Vector3 to, float t)
{
    return from + (to - from) * Clamp01(t);
}
Color Lerp(Color from, Color to, float t);
/// Normalised, along the shorter arc.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
/// At an even angular speed, along the shorter arc.
/// Where the value lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

float MoveTowards(float from, float to, float maxStep);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);

/// To the nearest integer, halves to the even one.
int RoundToInt(float value);
/// The value wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);

inline float Dot(Vector2 a, Vector2 b)
{
    return glm::dot(a, b);
}
inline float Dot(Vector3 a, Vector3 b)
{
    return glm::dot(a, b);
}
inline Vector3 Cross(Vector3 a, Vector3 b)
{
    return glm::cross(a, b);
}
inline float SqrLength(Vector2 v)
{
    return Dot(v, v);
}
inline float SqrLength(Vector3 v)
{
    return Dot(v, v);
}
inline float Length(Vector2 v)
{
    return std::sqrt(SqrLength(v));
}
inline float Length(Vector3 v)
{
    return std::sqrt(SqrLength(v));
}
inline float Distance(Vector2 a, Vector2 b)
{
    return Length(a - b);
}
inline float Distance(Vector3 a, Vector3 b)
{
    return Length(a - b);
}
/// With its y set to zero.
inline Vector3 Horizontal(Vector3 v)
{
    return {v.x, 0, v.z};
}
inline bool IsFinite(Vector2 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline bool IsFinite(Vector3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
/// Whether two points count as the same: their squared distance is below 1e-10.
inline bool SamePoint(Vector3 a, Vector3 b)
{
    return SqrLength(a - b) < 1e-10f;
}

/// Of length 1; zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);
/// The unsigned angle between two directions; 0 when either is too short to have one.
float Angle(Vector3 a, Vector3 b);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns +z to `forward`. Identity for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);
/// The shortest turn that takes one direction to the other.
Quaternion FromToRotation(Vector3 from, Vector3 to);
inline Quaternion Inverse(Quaternion rotation)
{
    return glm::conjugate(rotation);
}

} // namespace vexmoor
