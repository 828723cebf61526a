/*
 * Keeps one pooled point per character and connects it to that character's death, spawn and shot
 * events. Add takes a point from the pool and wires it; Remove undoes both steps. The map is keyed
 * by character address, so a character has to stay alive while it has an entry here.
 */
#include "hud/radar/MapPoints.h"

#include "contracts/characters/ICharacter.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "frame/pooling/IPoolWrapper.h"
#include "hud/radar/MapPointView.h"

namespace vexmoor
{

MapPointView* MapPoints::Add(ICharacter& character)
{
    if (_points.contains(&character))
        return nullptr;
    GameObject* object = _pool.Spawn(PointPrefabName);
    if (!object)
        return nullptr;
    auto& point = object->RequireComponent<MapPointView>();
    _points.emplace(&character, point);
    character.OnDie += {&point, &MapPointView::PlayDieAnimation};
    character.OnSpawn += {&point, &MapPointView::PlaySpawnAnimation};
    character.WeaponsContainer().OnCurrentWeaponShot += {&point, &MapPointView::PlayShotAnimation};
    return &point;
}

void MapPoints::Remove(ICharacter& character)
{
    const auto found = _points.find(&character);
    if (found == _points.end())
        return;
    // Copied before the erase, which destroys the map's own handle.
    const Handle<MapPointView> point = found->second;
    _points.erase(found);
    // The handle can be empty by now; the entry is still dropped, but there is nothing to unwire
    // or give back.
    if (point)
    {
        Unwire(character, *point);
        _pool.Despawn(point->Object());
    }
}

void MapPoints::RemoveAll()
{
    // Starts again from the first entry each time, because Remove erases from the map and would
    // invalidate a running iterator.
    while (!_points.empty())
        Remove(*_points.begin()->first);
}

void MapPoints::UnwireAll()
{
    for (const auto& [character, point] : _points)
        if (point)
            Unwire(*character, *point);
}

void MapPoints::Unwire(ICharacter& character, MapPointView& point)
{
    // These must mirror the subscriptions in Add, or a point back in the pool would go on blinking
    // for its former character.
    character.OnDie -= {&point, &MapPointView::PlayDieAnimation};
    character.OnSpawn -= {&point, &MapPointView::PlaySpawnAnimation};
    character.WeaponsContainer().OnCurrentWeaponShot -= {&point, &MapPointView::PlayShotAnimation};
}

} // namespace vexmoor
