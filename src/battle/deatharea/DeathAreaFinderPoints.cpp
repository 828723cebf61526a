/*
 * Lays out nineteen candidate centres at construction, then counts the characters near each one
 * and returns the least crowded. Character points have to be added between the two; with none
 * added each count is zero and the original centre wins.
 */
#include "battle/deatharea/DeathAreaFinderPoints.h"

#include <cmath>
#include <limits>

namespace vexmoor
{

DeathAreaFinderPoints::DeathAreaFinderPoints(Vector2 center, float radiusArea, float maxShift, int expectedCharacters)
    : _radiusArea(radiusArea)
{
    _checkPoints.reserve(1 + CountSectors * CountIterations);
    _characterPoints.reserve(static_cast<size_t>(std::max(expectedCharacters, 0)));
    _checkPoints.push_back(center);
    for (int ring = 1; ring <= CountIterations; ++ring)
    {
        // A `maxShift` of 30 puts the rings 10, 20 and 30 from the centre.
        const float shift = maxShift * static_cast<float>(ring) / CountIterations;
        for (int sector = 0; sector < CountSectors; ++sector)
        {
            const float angle = static_cast<float>(sector) * SectorAngle;
            _checkPoints.emplace_back(center.x + shift * std::cos(angle), center.y + shift * std::sin(angle));
        }
    }
}

Vector3 DeathAreaFinderPoints::GetMinPoints() const
{
    const float radiusSquared = _radiusArea * _radiusArea;
    Vector2 best = _checkPoints.front();
    int bestCount = std::numeric_limits<int>::max();
    for (const Vector2& candidate : _checkPoints)
    {
        int count = 0;
        // Counting stops once a candidate ties the best, since the strict comparison below could
        // no longer choose it.
        for (const Vector2& character : _characterPoints)
            if (glm::dot(character - candidate, character - candidate) < radiusSquared && ++count >= bestCount)
                break;
        if (count < bestCount)
        {
            bestCount = count;
            best = candidate;
        }
    }
    return {best.x, best.y, 0};
}

} // namespace vexmoor
