#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <map>
#include <string_view>

namespace vexmoor
{

class ICharacter;
class IPoolWrapper;
class MapPointView;

/// The pooled points of characters on the radar or the map, each wired to blink with its character's shots and to
/// fade with its deaths.
class MapPoints
{
public:
    static constexpr std::string_view PointPrefabName = "MapPointView";
    using Points = std::map<ICharacter*, Handle<MapPointView>>;

    explicit MapPoints(IPoolWrapper& pool) : _pool(pool) {}

    /// Null when the character has one already, or when the pool is spent.
    MapPointView* Add(ICharacter& character);
    void Remove(ICharacter& character);
    void RemoveAll();
    /// Leaves the points where they are, deaf to their characters.
    void UnwireAll();
    const Points& All() const { return _points; }

private:
    static void Unwire(ICharacter& character, MapPointView& point);

    IPoolWrapper& _pool;
    Points _points;
};

} // namespace vexmoor
