/*
 * Declares the view that receives the animation events on the avatar's object. It needs an
 * Animator and an AvatarTransformPoints on that same object, both fetched in OnCreated.
 */
#pragma once

#include "characters/avatar/AvatarAnimationController.h"
#include "frame/binder/View.h"

namespace vexmoor
{

class Animator;
class AvatarTransformPoints;
class WeaponHandPoints;
struct IkGoals;

class AvatarAnimationView final : public View<EAvatarAnimationLogicUnit>
{
public:
    static constexpr std::string_view DirectionName = "Direction (VelX)";
    static constexpr std::string_view VelocityName = "Speed (VelY)";
    // A rate per second: at 0.02 s per frame the speed closes 0.3 of its gap.
    static constexpr float VelocityLerpValue = 15;
    static constexpr size_t UpperLayerIndex = 1;

    /// For a player's mirror, whose gun neither input nor a bot's aim turns.
    void PitchWeaponToLookPoint() { _pitchesWeapon = true; }

private:
    void OnCreated() override;
    void BinderInitialize() override;
    void OnUpdate(float deltaTime) override;
    void OnIkPass(IkGoals& goals) const;
    void SetLookPoint(Vector3 lookPoint);
    void SetAnimationState(std::pair<EAnimationType, bool> change);
    void PlayAnimation(EAnimationType type);
    void OnWeaponChange();

    Handle<Animator> _animator;
    Handle<AvatarTransformPoints> _avatarTransformPoints;
    // May be empty, or point to a weapon that has left this avatar, so OnIkPass tests for both
    // before use.
    Handle<WeaponHandPoints> _weaponHandPoints;
    float _velocityValue = 0;
    Vector2 _direction;
    Vector3 _lookPoint;
    // While off, SetLookPoint only stores the point for the head and leaves the weapon's rotation
    // alone.
    bool _pitchesWeapon = false;
};

} // namespace vexmoor
