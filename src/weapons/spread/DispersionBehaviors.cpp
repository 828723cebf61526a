/*
 * Draws the random offset that is added to a pellet's direction, either at a constant width or at
 * one that follows the rate of fire. In the varying case, Shoot raises a share between 0 and 1,
 * CustomUpdate lowers it in a pause, and CalculateDispersion scales a random offset by it.
 * SetWeaponData has to come before the first shot, since the calculations throw without it.
 */
#include "weapons/spread/DispersionBehaviors.h"

#include "contracts/weapons/WeaponData.h"
#include "engine/core/Random.h"
#include "frame/access/IEngineEventMediator.h"
#include "frame/access/IEngineTimeProvider.h"

#include <stdexcept>

namespace vexmoor
{

namespace
{

/// Growth with each pellet, as a multiple of the weapon's dispersion.
constexpr float DipersionSpeed = 5;
/// A pellet within this many cooldowns of the one before counts as continued fire.
constexpr float ContinuedFireCooldowns = 1.5f;

const WeaponData& Required(const WeaponData* weaponData)
{
    if (!weaponData)
        throw std::logic_error("Error. Need set WeaponData");
    return *weaponData;
}

// Each axis is drawn on its own, so offsets fill a cube: a bound of 0.1 allows a length of up to
// about 0.17.
Vector3 RandomOffset(Random& random, float bound)
{
    return {random.Range(-bound, bound), random.Range(-bound, bound), random.Range(-bound, bound)};
}

} // namespace

Vector3 StaticDipersion::CalculateDispersion()
{
    return RandomOffset(_random, Required(_weaponData).Dispersion);
}

TimeSmoothDipersion::TimeSmoothDipersion(IEngineEventMediator& eventMediator, IEngineTimeProvider& timeProvider,
                                         Random& random)
    : _eventMediator(eventMediator), _timeProvider(timeProvider), _random(random)
{
    eventMediator.Register(*this);
}

void TimeSmoothDipersion::Shoot()
{
    // EndOfContinuedFire throws while there is no weapon data, so the dereference below is reached
    // only with data. With a Dispersion of 0.05, each continued pellet adds 5 * 0.05 = 0.25, and
    // four of them take the share from 0 to 1.
    if (_timeProvider.Time() <= EndOfContinuedFire())
        _dipersionValue = Clamp01(_dipersionValue + DipersionSpeed * _weaponData->Dispersion);
    _lastShotTime = _timeProvider.Time();
}

Vector3 TimeSmoothDipersion::CalculateDispersion()
{
    return RandomOffset(_random, Required(_weaponData).Dispersion) * _dipersionValue;
}

void TimeSmoothDipersion::CustomUpdate(float deltaTime)
{
    // The share falls by 1 per unit of time, so from 0.5 a step of 0.1 leaves 0.4.
    if (_dipersionValue > 0 && _timeProvider.Time() >= EndOfContinuedFire())
        _dipersionValue = Clamp01(_dipersionValue - deltaTime);
}

void TimeSmoothDipersion::Dispose()
{
    _eventMediator.UnRegister(*this);
}

float TimeSmoothDipersion::EndOfContinuedFire() const
{
    return _lastShotTime + ContinuedFireCooldowns * Required(_weaponData).Cooldown;
}

} // namespace vexmoor
