/*
 * Turns a magazine's loaded and total counts into one short string.
 */
#include "weapons/magazine/MagazineText.h"

#include "contracts/weapons/IWeaponMagazine.h"

#include <fmt/core.h>

namespace vexmoor
{

namespace
{

constexpr int EndlessBulletCount = 10000;

} // namespace

std::string MagazineText(const IWeaponMagazine* magazine)
{
    if (!magazine)
        return "0/0";
    // From 10000 rounds the total reads as endless: 30 loaded of 10000 gives "30/∞", of 9999
    // "30/9999".
    if (magazine->TotalBulletCount() >= EndlessBulletCount)
        return fmt::format("{}/∞", magazine->BulletCount());
    return fmt::format("{}/{}", magazine->BulletCount(), magazine->TotalBulletCount());
}

} // namespace vexmoor
