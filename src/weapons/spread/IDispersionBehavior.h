#pragma once

#include "engine/core/Math.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

struct WeaponData;

/// How far a firearm's pellets stray from where it is aimed.
class IDispersionBehavior : public virtual IUpdatable, public virtual IDisposable
{
public:
    /// Once for each pellet, before its offset is drawn.
    virtual void Shoot() = 0;
    virtual void SetWeaponData(const WeaponData& weaponData) = 0;
    /// What to add to the pellet's unit direction.
    virtual Vector3 CalculateDispersion() = 0;
};

} // namespace vexmoor
