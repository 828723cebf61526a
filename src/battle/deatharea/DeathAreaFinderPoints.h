#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace vexmoor
{

/// Where the next, smaller circle should end: of the centre and three rings of six points around it, the one with
/// the fewest characters within the new radius, the earlier one on a tie. Points are (x, z) of the map plane.
class DeathAreaFinderPoints
{
public:
    DeathAreaFinderPoints(Vector2 center, float radiusArea, float maxShift, int expectedCharacters);

    /// Takes the x and z of a world position.
    void AddPointXZ(Vector3 point) { _characterPoints.emplace_back(point.x, point.z); }
    /// Takes a point that is already in plane coordinates.
    void AddPointXY(Vector3 point) { _characterPoints.emplace_back(point.x, point.y); }
    /// The chosen plane point as (x, y, 0).
    Vector3 GetMinPoints() const;

private:
    static constexpr int CountSectors = 6;
    static constexpr int CountIterations = 3;
    static constexpr float SectorAngle = 1.0471976f;

    float _radiusArea;
    std::vector<Vector2> _checkPoints;
    std::vector<Vector2> _characterPoints;
};

} // namespace vexmoor
