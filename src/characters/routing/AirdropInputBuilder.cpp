/*
 * Sets the controls for the fall under the parachute: the move axis steers the avatar, the aim
 * axis goes to the avatar and its camera, and Escape advances the windows to the settings.
 */
#include "characters/routing/AirdropInputBuilder.h"

#include "characters/avatar/IAvatarController.h"
#include "characters/camera/IAvatarCameraController.h"
#include "characters/input/IInputController.h"
#include "contracts/characters/IAvatarsContainer.h"
#include "contracts/characters/IPlayer.h"

namespace vexmoor
{

void AirdropInputBuilder::BuildLocalPlayerInput(IPlayer& player)
{
    // The callbacks outlive this function and refer to the container itself, so it must live as
    // long as the subscriptions do.
    const IAvatarsContainer& avatar = player.AvatarsContainer();
    // The stick is passed on without normalising, so (0, 0.5) stays a half push.
    const auto steer = [&avatar](Vector2 stick) { avatar.AvatarController().InputMoveAxis(stick); };
    const auto aim = [&avatar](Vector2 delta) {
        avatar.AvatarController().InputAimAxis(delta);
        if (IAvatarCameraController* camera = avatar.AvatarCameraController())
            camera->SetAimDirection(delta);
    };

    _input.UnSubscribeAll();
    _input.SubscribeAxis(EInputEvents::MoveAxis, {this, steer});
    _input.SubscribeAxis(EInputEvents::AimAxis, {this, aim});
    _input.SubscribeButtons(EInputEvents::EscButton,
                            {this, [this] { _windows.Advance(EGameWindowType::SettingsGeneral); }});
}

} // namespace vexmoor
