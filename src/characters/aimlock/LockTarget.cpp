/*
 * Works out a point to aim at, from the target's predicted position plus a random offset that
 * glides from one value to the next.
 */
#include "characters/aimlock/LockTarget.h"

#include "contracts/characters/ICharacter.h"
#include "engine/core/Random.h"

namespace vexmoor
{

namespace
{

constexpr Vector3 UpOffset{0, 1.6f, 0};
constexpr float DeltaTimeGetRandomVector = 0.2f;
/// The distance at which the lead is longest: one second of the target's velocity.
constexpr float LongestLeadDistance = 100;
constexpr float WanderPerMetre = 0.15f;
constexpr float WanderGrowth = 0.3f;

} // namespace

LockTarget::LockTarget(const ICharacter& owner, const ICharacter& target, float dispersion, Random& random)
    : _owner(owner), _target(target), _random(random), _dispersion(dispersion == 0 ? DefaultDispersion : dispersion),
      _position(target.Position() + UpOffset)
{
}

void LockTarget::CustomUpdate(float deltaTime)
{
    const float distance = Distance(_owner.Model().ViewPosition(), _target.Model().ViewPosition());
    const float share = distance / LongestLeadDistance;
    // The lead in seconds is share * (2 - share): 0.75 at a distance of 50 and 1 at 100.
    const Vector3 predicted = _target.Position() + UpOffset + _target.Model().Velocity() * share * (2 - share);

    _counter -= deltaTime;
    if (_counter < 0)
    {
        _previousOffset = _nextOffset;
        _nextOffset = _random.OnUnitSphere() * (_dispersion * std::pow(WanderPerMetre * distance, WanderGrowth));
        _counter += DeltaTimeGetRandomVector;
    }
    // The counter falls from 0.2 to 0, so the point starts at the previous offset and ends at the
    // next. With 0.05 left it has gone three quarters of the way.
    _position = predicted + Lerp(_nextOffset, _previousOffset, _counter / DeltaTimeGetRandomVector);
}

} // namespace vexmoor
