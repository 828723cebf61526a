#pragma once

#include "engine/core/Math.h"

#include <glm/ext/quaternion_geometric.hpp>

namespace vexmoor
{

/// Lerp of two rotations, inline for the loops that blend many: every animated joint takes a few in each frame, and
/// those of one joint need not wait on the next call.
inline Quaternion LerpTurns(Quaternion from, Quaternion to, float t)
{
    t = Clamp01(t);
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

} // namespace vexmoor
