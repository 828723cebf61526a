#pragma once

#include "contracts/weapons/EWeaponType.h"

#include <span>
#include <string>
#include <vector>

namespace vexmoor
{

struct DuelResult
{
    std::string Weapon;
    EWeaponType Type = EWeaponType::None;
    float Distance = 0;
    /// From the moment both stand until the other soldier falls; `DuelTimeout` when it does not.
    float Seconds = 0;
};

constexpr float DuelTimeout = 10;

/// The scripted player, with each weapon in turn, against a soldier who sidesteps to and fro at each distance, on
/// open ground of the battle map.
std::vector<DuelResult> PlayDuels(uint32_t seed, std::span<const float> distances);

} // namespace vexmoor
