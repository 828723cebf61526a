#pragma once

#include <boost/describe/enum.hpp>

namespace vexmoor
{

struct WeaponData;

// The numbers of both enums travel with every death: never reorder them.

/// Armor absorbs only `Weapon` damage.
BOOST_DEFINE_ENUM_CLASS(EDamageType, Weapon, DeathArea, Barrel)

BOOST_DEFINE_ENUM_CLASS(EHitType, Normal, Headshot)

struct HitInfo
{
    /// The attacker's id.
    int OwnerId = 0;
    int Damage = 0;
    const vexmoor::WeaponData* WeaponData = nullptr;
    EHitType HitType = EHitType::Normal;
    EDamageType DamageType = EDamageType::Weapon;
};

} // namespace vexmoor
