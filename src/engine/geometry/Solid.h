#pragma once

#include "engine/core/Math.h"

#include <array>
#include <vector>

namespace vexmoor
{

using Triangle = std::array<Vector3, 3>;
/// A closed surface whose triangles all face outwards.
using Solid = std::vector<Triangle>;
/// A closed flat outline, in either direction, that does not cross itself. It may be concave.
using Outline = std::vector<Vector2>;

/// One level of a solid that is built upwards: an outline in x and z.
struct Section
{
    float Height = 0.0f;
    Outline Points;
};

/// Joins sections of equal point counts and closes both ends. Every shape of a recipe is one of these.
Solid Loft(const std::vector<Section>& sections);

Outline Circle(Vector2 radii, int sides);
/// Always has eight points, so that sections with and without cut corners can be joined.
Outline CutRectangle(Vector2 size, float cut, Vector2 centre = {});
/// Moves every edge inwards by `distance`.
Outline Inset(const Outline& outline, float distance);

/// Centred on the origin. The top is `taper` times the bottom's size and is shifted by `shear`.
Solid BoxSolid(Vector3 size, float bevel = 0.0f, Vector2 taper = {1.0f, 1.0f}, Vector2 shear = {});
/// An outline pulled along y, centred on the origin.
Solid PrismSolid(const Outline& outline, float length, float bevel = 0.0f);
/// Turns a profile of (radius, height) points around y.
Solid LatheSolid(const std::vector<Vector2>& profile, int sides);

} // namespace vexmoor
