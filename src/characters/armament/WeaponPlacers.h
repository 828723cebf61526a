#pragma once

#include "engine/core/Math.h"

#include <span>

namespace vexmoor
{

class IWeapon;

// Both hang a character's weapons on its avatar from scratch. `viewportValues` is the point of the viewport that the
// selected weapon's shots go through.

/// Shows only the weapon in hand, with its hands.
class WeaponFirstPersonCameraUpdateStates
{
public:
    explicit WeaponFirstPersonCameraUpdateStates(Vector2 viewportValues) : _viewportValues(viewportValues) {}

    void UpdateWeaponsStates(std::span<IWeapon* const> weapons) const;

private:
    Vector2 _viewportValues;
};

/// Shows the weapon in hand, one pistol at the side and one long weapon on the back.
class WeaponThirdPersonCameraUpdateStates
{
public:
    explicit WeaponThirdPersonCameraUpdateStates(Vector2 viewportValues) : _viewportValues(viewportValues) {}

    void UpdateWeaponsStates(std::span<IWeapon* const> weapons) const;

private:
    Vector2 _viewportValues;
};

} // namespace vexmoor
