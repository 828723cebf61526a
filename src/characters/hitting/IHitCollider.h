#pragma once

namespace vexmoor
{

struct WeaponData;

/// What a blast needs of the component on an avatar's root that takes its hits.
class IHitCollider
{
public:
    virtual ~IHitCollider() = default;

    /// A normal hit on no particular body part, with no bullet to remove.
    virtual void Hit(int ownerId, const WeaponData& weaponData, int damage) = 0;
};

} // namespace vexmoor
