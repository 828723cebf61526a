#pragma once

#include <string>

namespace vexmoor
{

class IWeaponMagazine;

/// "loaded/carried", as the HUD and the inventory show it; "0/0" without a magazine.
std::string MagazineText(const IWeaponMagazine* magazine);

} // namespace vexmoor
