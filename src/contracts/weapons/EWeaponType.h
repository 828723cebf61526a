#pragma once

#include <boost/describe/enum.hpp>

namespace vexmoor
{

/// `Default` is the bare fists. The numbers travel with every hit and death: never reorder them.
BOOST_DEFINE_ENUM_CLASS(EWeaponType, None, Default, Melee, Pistol, Shotgun, Sniper, Rifle, SubmashineGun, MashineGun)

} // namespace vexmoor
