/*
 * Turns scene markers into spawn points and selects among them. Marker trees become flat lists, to
 * be shuffled, picked from at random, searched by id or filtered by the distance to occupants. The
 * functions keep no state. Single points are returned as references or pointers into the caller's
 * list, while selections are copies.
 */
#include "world/spawnpoints/SpawnPoints.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>
#include <limits>
#include <numeric>

namespace vexmoor
{

SpawnPointInfo PointAt(const GameObject& marker)
{
    return {marker.Position(), marker.Rotation(), marker.Name()};
}

std::vector<SpawnPointInfo> PointsBelow(const GameObject& parent)
{
    std::vector<SpawnPointInfo> points;
    // Goes depth first, each child before those below it. An inactive child drops out with
    // everything below it, and the parent itself is not a point.
    for (const GameObject* child : parent.Children())
        if (child->IsActiveSelf())
        {
            points.push_back(PointAt(*child));
            std::ranges::move(PointsBelow(*child), std::back_inserter(points));
        }
    return points;
}

void Shuffle(std::span<SpawnPointInfo> points, Random& random)
{
    for (SpawnPointInfo& point : points)
        std::swap(point, random.Pick(points));
}

const SpawnPointInfo& PickPoint(std::span<const SpawnPointInfo> points, Random& random)
{
    if (points.empty())
        throw std::out_of_range("Error. There are no spawn points.");
    return random.Pick(points);
}

const SpawnPointInfo* FindPoint(std::span<const SpawnPointInfo> points, std::string_view id)
{
    // Ids are marker names and may repeat; the first match wins.
    const auto found = std::ranges::find(points, id, &SpawnPointInfo::Id);
    return found == points.end() ? nullptr : &*found;
}

std::vector<SpawnPointInfo> SelectFreePoints(std::span<const SpawnPointInfo> points, std::span<const Vector3> occupants,
                                             int count, float minDistance)
{
    if (std::ssize(points) < count)
        throw std::invalid_argument(fmt::format("Impossible to take {} spawn points.", count));

    std::vector<size_t> chosen;
    if (!occupants.empty())
    {
        // Compared as squares to save the root: for 10 the limit is 100, and a point at exactly 10
        // is not free.
        const float sqrMinDistance = minDistance * minDistance;
        const auto clearance = [&](size_t i, bool isWhole) {
            float sqrClearance = std::numeric_limits<float>::max();
            for (const Vector3 occupant : occupants)
            {
                sqrClearance = std::min(sqrClearance, SqrLength(points[i].Position - occupant));
                // In a crowd most points are taken, and the first one standing too near tells.
                if (!isWhole && sqrClearance <= sqrMinDistance)
                    break;
            }
            return sqrClearance;
        };
        for (size_t i = 0; i < points.size(); ++i)
            if (clearance(i, false) > sqrMinDistance)
                chosen.push_back(i);
        if (chosen.empty())
        {
            // The first pass may have stopped early, so its distances can be too large to rank by.
            // This one measures in full.
            std::vector<float> sqrClearance(points.size());
            for (size_t i = 0; i < points.size(); ++i)
                sqrClearance[i] = clearance(i, true);
            chosen.resize(points.size());
            std::iota(chosen.begin(), chosen.end(), size_t{0});
            std::ranges::stable_sort(chosen, std::greater(), [&](size_t i) { return sqrClearance[i]; });
            // A negative count would turn into a huge size.
            chosen.resize(std::max(count, 0));
        }
    }
    // Fills up in list order, skipping indexes already chosen. When three points are wanted and
    // only index 4 is free, the result is 4, 0, 1. The check at the top guarantees enough points,
    // so `i` stays in range.
    for (size_t i = 0; std::ssize(chosen) < count; ++i)
        if (std::ranges::find(chosen, i) == chosen.end())
            chosen.push_back(i);

    std::vector<SpawnPointInfo> selection;
    for (const size_t i : chosen)
        selection.push_back(points[i]);
    return selection;
}

} // namespace vexmoor
