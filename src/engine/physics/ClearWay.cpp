#include "engine/physics/ClearWay.h"

#include "engine/physics/CollisionWorld.h"

namespace vexmoor
{

namespace
{

/// How much wider than the bullet the look is, and how far short of what it saw the room ends. Far above the
/// rounding that a bullet's position gathers over its flight.
constexpr float Margin = 0.01f;
/// Far enough to cover many steps, near enough to stay a cheap search.
constexpr float LookAhead = 64;

} // namespace

std::optional<float> ClearWay::EndAlong(const Sweep& step) const
{
    if (!_ahead || step.Direction != _ahead->Direction)
        return std::nullopt;
    const Vector3 offset = step.Origin - _ahead->Origin;
    const float along = Dot(offset, _ahead->Direction);
    if (along < 0 || Length(offset - _ahead->Direction * along) > Margin / 2)
        return std::nullopt;
    return along + step.Length;
}

bool ClearWay::IsClear(CollisionWorld& world, const Sweep& step, const Filter& strikes)
{
    if (_ahead && _ahead->SceneryVersion != world.SceneryVersion())
        _ahead.reset();
    std::optional<float> end = EndAlong(step);
    if (!end || (!_ahead->IsBlocked && *end > _ahead->Room))
    {
        const Sweep look{step.Origin, step.Direction, LookAhead, step.Radius + Margin, step.HitsFromInside};
        const std::optional<RaycastHit> seen = world.CastAtScenery(look, strikes);
        _ahead = Ahead{.Origin = step.Origin,
                       .Direction = step.Direction,
                       .Room = (seen ? seen->Distance : LookAhead) - Margin,
                       .IsBlocked = seen.has_value(),
                       .SceneryVersion = world.SceneryVersion()};
        end = EndAlong(step);
    }
    return end && *end <= _ahead->Room;
}

} // namespace vexmoor
