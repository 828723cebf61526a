/*
 * Turns animation requests and the model's state into binder events for the view. Weapon changes,
 * triggers and flags are passed on directly, while gaze and movement are eased towards the model's
 * values in each CustomUpdate.
 */
#include "characters/avatar/AvatarAnimationController.h"

#include "contracts/characters/ICharacterModel.h"

namespace vexmoor
{

using Unit = EAvatarAnimationLogicUnit;

void AvatarAnimationController::OnWeaponChange()
{
    _binder.InvokeEvent(Unit::OnWeaponChange);
}

void AvatarAnimationController::PlayAnimation(EAnimationType type)
{
    _binder.InvokeEvent(Unit::PlayAnimation, type);
}

void AvatarAnimationController::SetAnimationState(EAnimationType type, bool state)
{
    _binder.InvokeEvent(Unit::SetAnimationState, std::pair(type, state));
}

void AvatarAnimationController::CustomUpdate(float deltaTime)
{
    // A dead character keeps its last eased values, so the body does not go on following a gaze.
    if (!_characterModel.IsLive())
        return;
    // At 0.02 s per call the factor is 0.02 * 10 = 0.2, so a fifth of the remaining gap is closed.
    _lookPoint = Lerp(_lookPoint, _characterModel.LookPoint(), deltaTime * LerpSpeed);
    _binder.InvokeEvent(Unit::SetLookPoint, _lookPoint);
    if (!_updateMoveDirection)
        return;
    _moveDirection = Lerp(_moveDirection, _characterModel.MoveDirection(), deltaTime * LerpSpeed);
    _binder.InvokeEvent(Unit::SetMoveDirection, _moveDirection);
}

} // namespace vexmoor
