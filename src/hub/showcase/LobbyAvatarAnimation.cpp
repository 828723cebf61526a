/*
 * Drives a showcase model's animator and sets its hands on the weapon. The controller turns calls
 * into binder events, and the view on the model answers them. After a weapon change the view looks
 * up the grip points once, and each IK pass then reads their present positions.
 */
#include "hub/showcase/LobbyAvatarAnimation.h"

#include "characters/avatar/AvatarTransformPoints.h"
#include "contracts/weapons/WeaponHandPoints.h"
#include "engine/animation/Animator.h"

namespace vexmoor
{

namespace
{

using Unit = ESkinAvatarAnimationLogicUnit;

// Places the hand at the grip point and turns it along the line from the bone to that point. A
// bone at (0, 0, 0) and a point at (0, 0, 2) give the direction (0, 0, 2).
HandGoal Grip(const GameObject& point, const GameObject& hand)
{
    return {1, point.Position(), 1, LookRotation(point.Position() - hand.Position())};
}

} // namespace

void LobbyAvatarAnimationController::OnWeaponChange()
{
    _binder.InvokeEvent(Unit::OnWeaponChange);
}

void LobbyAvatarAnimationController::PlayAnimation(EAnimationType type)
{
    _binder.InvokeEvent(Unit::PlayAnimation, type);
}

void LobbyAvatarAnimationController::SetAnimationState(EAnimationType type, bool state)
{
    // The two values travel as a pair because the view's listener takes a single argument.
    _binder.InvokeEvent(Unit::SetAnimationState, std::pair(type, state));
}

void LobbyAvatarAnimationView::OnCreated()
{
    _animator = Object().RequireComponent<Animator>();
    _avatarTransformPoints = Object().RequireComponent<AvatarTransformPoints>();
    _leftHand = _animator->HandBone(EHand::Left);
    _rightHand = _animator->HandBone(EHand::Right);
    _animator->OnIkPass += {this, &LobbyAvatarAnimationView::OnIkPass};
}

void LobbyAvatarAnimationView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::OnWeaponChange, this, &LobbyAvatarAnimationView::OnWeaponChange);
    _binder.AddListenerObject(Unit::SetAnimationState, this, &LobbyAvatarAnimationView::SetAnimationState);
    _binder.AddListenerObject(Unit::PlayAnimation, this, &LobbyAvatarAnimationView::PlayAnimation);
}

void LobbyAvatarAnimationView::OnIkPass(IkGoals& goals) const
{
    // Without a weapon or a hand bone the goals stay as they came in.
    if (!_weaponHandPoints || !_leftHand || !_rightHand)
        return;
    goals.LeftHand = Grip(_weaponHandPoints->LeftHandPoint(), *_leftHand);
    goals.RightHand = Grip(_weaponHandPoints->RightHandPoint(), *_rightHand);
}

// Must run after the new weapon is attached, since it searches beneath the pivots. The
// first-person pivot wins; if neither holds grip points, the handle becomes null and OnIkPass does
// nothing. Inactive objects are searched too.
void LobbyAvatarAnimationView::OnWeaponChange()
{
    const auto heldAt = [this](ETransformPointKeys pivot) -> WeaponHandPoints* {
        GameObject* point = _avatarTransformPoints->GetTransformByKey(pivot);
        return point ? point->GetComponentInChildren<WeaponHandPoints>(EInactive::Include) : nullptr;
    };
    _weaponHandPoints = heldAt(ETransformPointKeys::FirstPersonWeaponPivot);
    if (!_weaponHandPoints)
        _weaponHandPoints = heldAt(ETransformPointKeys::ThirdPersonWeaponPivot);
}

void LobbyAvatarAnimationView::PlayAnimation(EAnimationType type)
{
    // The upper layer would otherwise still play over the lower body's death. In this class,
    // setting ArmedRifle to true brings it back.
    if (type == EAnimationType::Die)
        _animator->SetLayerWeight(UpperLayerIndex, 0);
    // The enumerator's name is the trigger's name, so Jump sets "Jump"; renaming one means
    // renaming the other in the animator.
    _animator->SetTrigger(EnumName(type));
}

void LobbyAvatarAnimationView::SetAnimationState(std::pair<EAnimationType, bool> change)
{
    const auto [type, state] = change;
    if (type == EAnimationType::ArmedRifle)
        _animator->SetLayerWeight(UpperLayerIndex, state ? 1.0f : 0.0f);
    _animator->SetBool(EnumName(type), state);
}

} // namespace vexmoor
