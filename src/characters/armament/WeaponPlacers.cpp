/*
 * Hangs weapons on points of their owner's avatar and decides which of them, and which hands, can
 * be seen. Both placers send each weapon through either Wield or Holster, so a pass does not
 * depend on where the last one left it.
 */
#include "characters/armament/WeaponPlacers.h"

#include "characters/avatar/AvatarTransformPoints.h"
#include "contracts/characters/ICharacter.h"
#include "contracts/weapons/IWeapon.h"

#include <utility>

namespace vexmoor
{

namespace
{

using enum ETransformPointKeys;

void Wield(IWeapon& weapon, ETransformPointKeys point, Vector2 viewportValues)
{
    weapon.SetParent(weapon.Owner().AvatarTransformPoints().RequireTransform(point));
    weapon.WeaponAnimatorController().SetActive(true);
    weapon.SetViewportShotValues(viewportValues);
}

void Holster(IWeapon& weapon, ETransformPointKeys point)
{
    weapon.SetParent(weapon.Owner().AvatarTransformPoints().RequireTransform(point));
    // The animator is reset while its object is still active, and switched off after that.
    weapon.WeaponAnimatorController().Rebind();
    weapon.WeaponAnimatorController().SetActive(false);
}

} // namespace

void WeaponFirstPersonCameraUpdateStates::UpdateWeaponsStates(std::span<IWeapon* const> weapons) const
{
    for (IWeapon* weapon : weapons)
        if (weapon->Selected())
        {
            weapon->SetVisible(true);
            weapon->SetVisibleHands(true);
            Wield(*weapon, FirstPersonWeaponPivot, _viewportValues);
        }
        else
        {
            // The type of weapon does not matter here, because a holstered one is hidden in first
            // person.
            Holster(*weapon, ThirdPersonBackWeaponPoint);
            weapon->SetVisibleHands(false);
            weapon->SetVisible(false);
        }
}

void WeaponThirdPersonCameraUpdateStates::UpdateWeaponsStates(std::span<IWeapon* const> weapons) const
{
    bool sideIsTaken = false;
    bool backIsTaken = false;
    for (IWeapon* weapon : weapons)
    {
        bool hasPlace = true;
        if (weapon->Selected())
            Wield(*weapon, ThirdPersonWeaponPivot, _viewportValues);
        else
        {
            const bool isPistol = weapon->WeaponData().WeaponType == EWeaponType::Pistol;
            Holster(*weapon, isPistol ? ThirdPersonSideWeaponPoint : ThirdPersonBackWeaponPoint);
            // The first weapon in the span gets the place: for two pistols, exchange returns false
            // for the first, which is shown, and true for the second, which hangs at the side but
            // stays hidden.
            hasPlace = !std::exchange(isPistol ? sideIsTaken : backIsTaken, true);
        }
        weapon->SetVisible(hasPlace);
        weapon->SetVisibleHands(false);
    }
}

} // namespace vexmoor
