#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>

namespace vexmoor
{

/// Turns solid geometry (three corners a triangle) into the bytes of a NavMesh, for a walker of a character's size.
/// The same input always gives the same bytes. Only ground within `halfSize` of the origin, in x and z, is kept.
std::string BakeNavMesh(std::span<const Vector3> corners, float halfSize);

/// Whether baking this input would only give these bytes again.
bool IsBakedFrom(std::string_view baked, std::span<const Vector3> corners, float halfSize);

} // namespace vexmoor
