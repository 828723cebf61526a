/*
 * Leaves the player two controls, looking around and the settings, and turns the airplane's camera
 * instead of the avatar's.
 */
#include "characters/routing/LandingInputBuilder.h"

#include "characters/input/IInputController.h"
#include "contracts/battle/IAirplaneController.h"

namespace vexmoor
{

void LandingInputBuilder::BuildLocalPlayerInput(IPlayer&)
{
    // Clears everything first, so a button that another class adds must be subscribed after this
    // call.
    _input.UnSubscribeAll();
    _input.SubscribeAxis(EInputEvents::AimAxis, {this, &LandingInputBuilder::Aim});
    _input.SubscribeButtons(EInputEvents::EscButton,
                            {this, [this] { _windows.Advance(EGameWindowType::SettingsGeneral); }});
}

void LandingInputBuilder::Aim(Vector2 delta)
{
    _airplane.AirplaneCameraController().SetAimDirection(delta);
}

} // namespace vexmoor
