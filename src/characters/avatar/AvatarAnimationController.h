/*
 * Declares the events between the animation logic and its view, and the logic that raises them.
 * The owner has to call CustomUpdate regularly, since the gaze and the move direction advance only
 * there.
 */
#pragma once

#include "characters/avatar/IAvatarAnimationController.h"
#include "frame/binder/Binder.h"

namespace vexmoor
{

class ICharacterModel;

// The payload types are not part of the enum: PlayAnimation carries a type, SetAnimationState a
// pair of type and bool, and OnWeaponChange nothing. The listeners have to take the same.
BOOST_DEFINE_ENUM_CLASS(EAvatarAnimationLogicUnit, PlayAnimation, SetMoveDirection, SetLookPoint, SetAnimationState,
                        OnWeaponChange)

/// Eases the model's gaze and steps into the animation, for players and bots alike.
class AvatarAnimationController final : public IAvatarAnimationController, public ILogic<EAvatarAnimationLogicUnit>
{
public:
    static constexpr float LerpSpeed = 10;

    explicit AvatarAnimationController(ICharacterModel& characterModel) : _characterModel(characterModel) {}

    void OnWeaponChange() override;
    void PlayAnimation(EAnimationType type) override;
    void SetAnimationState(EAnimationType type, bool state) override;
    void SetMoveDirectionUpdateState(bool state) override { _updateMoveDirection = state; }
    void CustomUpdate(float deltaTime) override;

private:
    ICharacterModel& _characterModel;
    // The eased values that were last sent, from which the next step starts.
    Vector2 _moveDirection;
    Vector3 _lookPoint;
    bool _updateMoveDirection = true;
};

} // namespace vexmoor
