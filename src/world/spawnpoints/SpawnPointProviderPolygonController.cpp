/*
 * Fetches the points of the training range from the view by events and answers questions about
 * them. Initialize asks, the view sends back five messages, and the listeners from
 * BinderInitialize store them, so those must be in place first. The search for a free stand also
 * looks at where the living characters are now.
 */
#include "world/spawnpoints/SpawnPointProviderPolygonController.h"

#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharactersStorage.h"
#include "engine/core/Random.h"
#include "world/spawnpoints/SpawnPoints.h"

#include <limits>

namespace vexmoor
{

using Unit = ESpawnPointProviderPolygonLogicUnit;

void SpawnPointProviderPolygonController::BinderInitialize()
{
    const auto keep = [this]<class T>(Unit unit, T& field) {
        // `field` refers to a member, so the capture stays valid after `keep` has returned.
        _binder.AddListenerObject(unit, [&field](const T& value) { field = value; });
    };
    keep(Unit::SendPlayerPointFromView, _playerPoint);
    keep(Unit::SendDropItemsPointsFromView, _dropItemsPoints);
    keep(Unit::SendAreaPointsFromView, _areaPoints);
    keep(Unit::SendStandPointsFromView, _standPoints);
    keep(Unit::SendWayGroupsPointsFromView, _wayPointsGroups);
}

void SpawnPointProviderPolygonController::Initialize()
{
    _binder.InvokeEvent(Unit::GetPoints);
}

const SpawnPointInfo& SpawnPointProviderPolygonController::GetRandomAreaPoint()
{
    return PickPoint(_areaPoints, _random);
}

const SpawnPointInfo& SpawnPointProviderPolygonController::GetFreeStandPoint(float minDistance)
{
    // The fallback below needs at least one point to dereference.
    if (_standPoints.empty())
        throw std::out_of_range("Error. There are no stand points.");

    const auto room = [this](const SpawnPointInfo& point) { return DistanceToNearestLiving(point); };
    std::vector<const SpawnPointInfo*> free;
    // For a distance of 10, stands with 4, 10 and 12 of room leave the last two to pick from; with
    // 4, 7 and 9, the one with 9 is returned.
    for (const SpawnPointInfo& point : _standPoints)
        if (room(point) >= minDistance)
            free.push_back(&point);
    return free.empty() ? *std::ranges::max_element(_standPoints, {}, room) : *_random.Pick(free);
}

float SpawnPointProviderPolygonController::DistanceToNearestLiving(const SpawnPointInfo& point) const
{
    // Stays at this value when nobody is alive, so every stand is free.
    float nearest = std::numeric_limits<float>::max();
    for (const ICharacter* character : _characters.GetCharacters())
        if (character->Model().IsLive())
            nearest = std::min(nearest, Distance(point.Position, character->Model().Position()));
    return nearest;
}

} // namespace vexmoor
