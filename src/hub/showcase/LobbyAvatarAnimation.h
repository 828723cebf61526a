/*
 * Declares the two ends of the showcase animation: a controller that others call and a view that
 * sits on the model. They share nothing but the events below, so the controller needs no knowledge
 * of the animator.
 */
#pragma once

#include "frame/binder/View.h"
#include "hub/showcase/ShowcaseAvatar.h"

namespace vexmoor
{

class Animator;
class WeaponHandPoints;
struct IkGoals;

// OnWeaponChange has no payload, PlayAnimation carries the type, and SetAnimationState carries a
// pair of type and state.
BOOST_DEFINE_ENUM_CLASS(ESkinAvatarAnimationLogicUnit, OnWeaponChange, SetAnimationState, PlayAnimation)

class LobbyAvatarAnimationController final : public ISkinAvatarAnimationController,
                                             public ILogic<ESkinAvatarAnimationLogicUnit>
{
public:
    void OnWeaponChange() override;
    void PlayAnimation(EAnimationType type) override;
    void SetAnimationState(EAnimationType type, bool state) override;
};

/// On a showcase model: its animator, and its hands on the weapon that it holds.
class LobbyAvatarAnimationView final : public View<ESkinAvatarAnimationLogicUnit>
{
public:
    /// The armed upper body.
    static constexpr size_t UpperLayerIndex = 1;

private:
    void OnCreated() override;
    void BinderInitialize() override;
    // Const because it writes to the goals passed in and not to the view.
    void OnIkPass(IkGoals& goals) const;
    void OnWeaponChange();
    void PlayAnimation(EAnimationType type);
    void SetAnimationState(std::pair<EAnimationType, bool> change);

    Handle<Animator> _animator;
    Handle<AvatarTransformPoints> _avatarTransformPoints;
    Handle<GameObject> _leftHand;
    Handle<GameObject> _rightHand;
    // Null while no grip points were found, which switches the hand placement off.
    Handle<WeaponHandPoints> _weaponHandPoints;
};

} // namespace vexmoor
