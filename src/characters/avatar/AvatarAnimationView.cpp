/*
 * Plays the controller's events on the Animator and places head and hands by inverse kinematics.
 * OnUpdate turns the stored direction into the two movement parameters, and OnIkPass, called back
 * by the Animator, uses the stored look point and the grips of the weapon. Those grips are looked
 * up only in OnWeaponChange, so that event has to come after the new weapon hangs on its pivot.
 */
#include "characters/avatar/AvatarAnimationView.h"

#include "characters/avatar/AvatarTransformPoints.h"
#include "contracts/weapons/WeaponHandPoints.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{

namespace
{

using Unit = EAvatarAnimationLogicUnit;

/// With less forward input than this, the legs run for the sideways input.
constexpr float SidestepThreshold = 0.15f;
// The animator's speed for an input of 1; half of that input gives 1.5.
constexpr float FullSpeedValue = 3;
constexpr float LookBodyWeight = 0.3f;
/// Beyond this the hands no longer reach the gun.
constexpr float MaxWeaponPitch = 35;

// The goal's rotation faces from the hand bone towards the grip point, so it depends on where the
// hand is at the time of the pass.
HandGoal Grip(const GameObject& point, const GameObject& hand)
{
    return {1, point.Position(), 1, LookRotation(point.Position() - hand.Position())};
}

} // namespace

void AvatarAnimationView::OnCreated()
{
    _animator = Object().RequireComponent<Animator>();
    _avatarTransformPoints = Object().RequireComponent<AvatarTransformPoints>();
    _animator->OnIkPass += {this, &AvatarAnimationView::OnIkPass};
}

void AvatarAnimationView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::PlayAnimation, this, &AvatarAnimationView::PlayAnimation);
    _binder.AddListenerVector2(Unit::SetMoveDirection, [this](Vector2 direction) { _direction = direction; });
    _binder.AddListenerVector3(Unit::SetLookPoint, this, &AvatarAnimationView::SetLookPoint);
    _binder.AddListenerObject(Unit::SetAnimationState, this, &AvatarAnimationView::SetAnimationState);
    _binder.AddListenerObject(Unit::OnWeaponChange, this, &AvatarAnimationView::OnWeaponChange);
}

void AvatarAnimationView::OnUpdate(float deltaTime)
{
    // With (0.8, 0.1) the sideways input counts and the target speed is 0.8 * 3 = 2.4; with (0.8,
    // 0.5) the forward input counts and it is 1.5. Without input the second test fails and the
    // target is 0.
    const bool isSidestep =
        std::abs(_direction.y) < SidestepThreshold && std::abs(_direction.x) > std::abs(_direction.y);
    _velocityValue = Lerp(_velocityValue, (isSidestep ? _direction.x : _direction.y) * FullSpeedValue,
                          deltaTime * VelocityLerpValue);
    // The direction was already eased by the controller, so only the speed is smoothed here.
    _animator->SetFloat(DirectionName, _direction.x);
    _animator->SetFloat(VelocityName, _velocityValue);
}

void AvatarAnimationView::OnIkPass(IkGoals& goals) const
{
    // Set ahead of the weapon test, so that an unarmed character still looks at its point.
    goals.Look = {.Weight = 1, .BodyWeight = LookBodyWeight, .HeadWeight = 1, .Position = _lookPoint};
    // A weapon that was thrown out has gone back to its pool, and perhaps on to somebody else.
    if (!_weaponHandPoints || !_weaponHandPoints->Object().IsWithin(Object()))
        return;
    goals.LeftHand = Grip(_weaponHandPoints->LeftHandPoint(), *_animator->HandBone(EHand::Left));
    goals.RightHand = Grip(_weaponHandPoints->RightHandPoint(), *_animator->HandBone(EHand::Right));
}

void AvatarAnimationView::SetLookPoint(Vector3 lookPoint)
{
    _lookPoint = lookPoint;
    if (!_pitchesWeapon)
        return;
    GameObject& rotatePoint =
        _avatarTransformPoints->RequireTransform(ETransformPointKeys::ThirdPersonWeaponRotatePoint);
    const Vector3 gaze = lookPoint - rotatePoint.Position();
    // A point above gives a negative pitch, hence the minus: 1 up and 1 ahead is -45 degrees,
    // which the clamp below turns into -35.
    const float pitch = glm::degrees(std::atan2(-gaze.y, Length(Horizontal(gaze))));
    rotatePoint.SetLocalEulerAngles({std::clamp(pitch, -MaxWeaponPitch, MaxWeaponPitch), 0, 0});
}

void AvatarAnimationView::SetAnimationState(std::pair<EAnimationType, bool> change)
{
    const auto [type, state] = change;
    // Only the rifle state changes the upper layer's weight; the other states set just their flag.
    if (type == EAnimationType::ArmedRifle)
        _animator->SetLayerWeight(UpperLayerIndex, state ? 1.0f : 0.0f);
    // The parameter is found by the enum member's name, so renaming a member means renaming it in
    // the animator too.
    _animator->SetBool(EnumName(type), state);
}

void AvatarAnimationView::PlayAnimation(EAnimationType type)
{
    // Takes away the weight that ArmedRifle may have given the upper layer, so that it does not
    // mix into the death animation.
    if (type == EAnimationType::Die)
        _animator->SetLayerWeight(UpperLayerIndex, 0);
    _animator->SetTrigger(EnumName(type));
}

void AvatarAnimationView::OnWeaponChange()
{
    // Inactive objects are searched too, so a weapon that is hidden at this moment is still found.
    const auto heldAt = [this](ETransformPointKeys pivot) {
        return _avatarTransformPoints->RequireTransform(pivot).GetComponentInChildren<WeaponHandPoints>(
            EInactive::Include);
    };
    // The first-person pivot has precedence. If neither pivot holds a weapon the handle ends up
    // empty, and OnIkPass then leaves the hands alone.
    _weaponHandPoints = heldAt(ETransformPointKeys::FirstPersonWeaponPivot);
    if (!_weaponHandPoints)
        _weaponHandPoints = heldAt(ETransformPointKeys::ThirdPersonWeaponPivot);
}

} // namespace vexmoor
