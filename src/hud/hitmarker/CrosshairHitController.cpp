/*
 * Shows the hit marker for a moment when the local player's shot lands, and adds to the damage
 * task. Characters are watched as they join and released as they leave; a hit on one of them
 * reaches OnHit, which checks who dealt it. CustomUpdate then runs the timer down and hides the
 * marker.
 */
#include "hud/hitmarker/CrosshairHitController.h"

#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/economy/IDailyTasksProgressStorage.h"
#include "contracts/hud/IHudController.h"
#include "contracts/weapons/IWeapon.h"

namespace vexmoor
{

namespace
{

constexpr float CrosshairHitShowTime = 0.3f;

} // namespace

void CrosshairHitController::Inititalize()
{
    _characters.OnAddCharacter += {this, &CrosshairHitController::Watch};
    _characters.OnRemoveCharacter += {this, &CrosshairHitController::Unwatch};
}

void CrosshairHitController::Watch(ICharacter& character)
{
    character.AvatarHittingController().OnHit += {this, &CrosshairHitController::OnHit};
}

void CrosshairHitController::Unwatch(ICharacter& character)
{
    character.AvatarHittingController().OnHit -= {this, &CrosshairHitController::OnHit};
}

void CrosshairHitController::OnHit(int damageOwnerId)
{
    // Hits are reported by the character that was struck, so the owner's id must be compared with
    // the local player's.
    if (const ICharacter* player = _characters.GetLocalCharacter(); player && player->Id() == damageOwnerId)
        ShowHitCrosshair();
}

void CrosshairHitController::ShowHitCrosshair()
{
    _hud.SetElementState(EHudControllerElement::CrosshireHit, true);
    // Set rather than added to, so a second hit restarts the 0.3 seconds.
    _showTimer = CrosshairHitShowTime;

    // The damage really done is known only on the victim's client.
    const ICharacter* player = _characters.GetLocalCharacter();
    if (const IWeapon* weapon = player ? player->WeaponsContainer().CurrentWeapon() : nullptr)
        _tasks.AddProgress(EDailyTasksType::DealDamage, weapon->WeaponData().Damage);
}

void CrosshairHitController::CustomUpdate(float deltaTime)
{
    // Makes the hide request go out once, on the update that crosses zero: with steps of 0.2 the
    // timer goes 0.3, 0.1, -0.1.
    if (_showTimer <= 0)
        return;
    _showTimer -= deltaTime;
    if (_showTimer <= 0)
        _hud.SetElementState(EHudControllerElement::CrosshireHit, false);
}

} // namespace vexmoor
