#pragma once

#include "engine/physics/Shape.h"

#include <functional>

namespace vexmoor
{

class Collider;
class CollisionWorld;

/// A bullet flies straight, so one long look ahead at the scenery spares it a search in every step, until it comes
/// near what that look found. The look is a little wider than the bullet, so that a step that lies within it and
/// ends short of the first thing seen can strike no scenery. Whatever comes, goes or moves in the scenery makes it
/// look again.
class ClearWay
{
public:
    using Filter = std::function<bool(const Collider&)>;

    /// Whether that step certainly strikes none of the scenery that `strikes` takes.
    bool IsClear(CollisionWorld& world, const Sweep& step, const Filter& strikes);
    void Forget() { _ahead.reset(); }

private:
    struct Ahead
    {
        Vector3 Origin;
        Vector3 Direction;
        /// How far along the line the scenery leaves room for the bullet.
        float Room = 0;
        /// Whether something stands at its end, or only the look ends there.
        bool IsBlocked = false;
        uint64_t SceneryVersion = 0;
    };

    /// Whether the step lies within the look, and where along it the step ends.
    std::optional<float> EndAlong(const Sweep& step) const;

    std::optional<Ahead> _ahead;
};

} // namespace vexmoor
