#pragma once

#include "contracts/world/SpawnPointInfo.h"

#include <span>
#include <string_view>
#include <vector>

namespace vexmoor
{

class GameObject;
class Random;

SpawnPointInfo PointAt(const GameObject& marker);
/// One point for each active descendant, in hierarchy order.
std::vector<SpawnPointInfo> PointsBelow(const GameObject& parent);

void Shuffle(std::span<SpawnPointInfo> points, Random& random);
/// Throws when there are none.
const SpawnPointInfo& PickPoint(std::span<const SpawnPointInfo> points, Random& random);
const SpawnPointInfo* FindPoint(std::span<const SpawnPointInfo> points, std::string_view id);

/// Every free point; or, with none free, the `count` farthest; made up to `count` from the front of the list.
std::vector<SpawnPointInfo> SelectFreePoints(std::span<const SpawnPointInfo> points, std::span<const Vector3> occupants,
                                             int count, float minDistance);

} // namespace vexmoor
