#pragma once

#include "weapons/spread/IDispersionBehavior.h"

namespace vexmoor
{

class IEngineEventMediator;
class IEngineTimeProvider;
class Random;

/// The same spread however fast the weapon fires.
class StaticDipersion final : public IDispersionBehavior
{
public:
    explicit StaticDipersion(Random& random) : _random(random) {}

    void Shoot() override {}
    void SetWeaponData(const WeaponData& weaponData) override { _weaponData = &weaponData; }
    Vector3 CalculateDispersion() override;
    void CustomUpdate(float /*deltaTime*/) override {}
    void Dispose() override {}

private:
    Random& _random;
    const WeaponData* _weaponData = nullptr;
};

/// The first shot is exact; the spread grows under continued fire and shrinks again in a pause.
class TimeSmoothDipersion final : public IDispersionBehavior
{
public:
    TimeSmoothDipersion(IEngineEventMediator& eventMediator, IEngineTimeProvider& timeProvider, Random& random);

    void Shoot() override;
    void SetWeaponData(const WeaponData& weaponData) override { _weaponData = &weaponData; }
    Vector3 CalculateDispersion() override;
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    float EndOfContinuedFire() const;

    IEngineEventMediator& _eventMediator;
    IEngineTimeProvider& _timeProvider;
    Random& _random;
    const WeaponData* _weaponData = nullptr;
    float _lastShotTime = 0;
    /// The share of the weapon's full spread, from 0 to 1.
    float _dipersionValue = 0;
};

} // namespace vexmoor
