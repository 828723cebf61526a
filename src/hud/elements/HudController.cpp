/*
 * Passes HUD requests on to the view as binder events and keeps no element state itself. Requests
 * with several arguments are packed into one struct, which the view's listener unpacks.
 */
#include "hud/elements/HudController.h"

namespace vexmoor
{

// The view needs the build kind to decide whether the players table button may be shown, so this
// must reach it before that rule can apply.
void HudController::Initialize()
{
    _binder.InvokeEvent(EHudControllerLogicUnit::InitializeView,
                        _configs.GetBooleanValue(EConfigProperty::IsDebugBuild));
}

void HudController::SetElementState(EHudControllerElement elementName, bool state)
{
    _binder.InvokeEvent(EHudControllerLogicUnit::SetElementState, HudElementState{elementName, state});
}

void HudController::SetElementAnchors(EHudControllerElement elementName, Vector2 anchorMin, Vector2 anchorMax)
{
    _binder.InvokeEvent(EHudControllerLogicUnit::SetElementAnchors,
                        HudElementAnchors{elementName, anchorMin, anchorMax});
}

void HudController::SetElementAnchoredPosition(EHudControllerElement elementName, Vector2 position)
{
    _binder.InvokeEvent(EHudControllerLogicUnit::SetElementAnchoredPosition, HudElementPosition{elementName, position});
}

// Covers the firearm buttons; the fist button is switched separately by the caller.
void HudController::SetWeaponButtonsState(bool state)
{
    using enum EHudControllerElement;
    for (const EHudControllerElement button : {AimButton, ShotButton, ShotButtonForSniper, ReloadButton})
        SetElementState(button, state);
}

} // namespace vexmoor
