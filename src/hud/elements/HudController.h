/*
 * Declares the controller behind the HUD interface and the payloads it shares with its view. A
 * call becomes one binder event, with a struct where an element must travel together with its new
 * values.
 */
#pragma once

#include "contracts/hud/IHudController.h"
#include "frame/config/IConfigsProvider.h"

namespace vexmoor
{

// What the controller sends to its view.

struct HudElementState
{
    EHudControllerElement Element;
    bool IsShown;
};

// Both corners go in one event, so the view sets them in the same call.
struct HudElementAnchors
{
    EHudControllerElement Element;
    Vector2 Min;
    Vector2 Max;
};

struct HudElementPosition
{
    EHudControllerElement Element;
    Vector2 Position;
};

// Holds no record of what is shown, so callers cannot ask it for an element's state.
class HudController final : public IHudController
{
public:
    explicit HudController(IConfigsProvider<EConfigProperty>& configs) : _configs(configs) {}

    void Initialize() override;
    void ShowAllElements() override { _binder.InvokeEvent(EHudControllerLogicUnit::ShowAllElements); }
    void HideAllElements() override { _binder.InvokeEvent(EHudControllerLogicUnit::HideAllElements); }
    void ActivateHudRoot() override { _binder.InvokeEvent(EHudControllerLogicUnit::ActivateHudRoot); }
    void DeactivateHudRoot() override { _binder.InvokeEvent(EHudControllerLogicUnit::DeactivateHudRoot); }
    void SetElementState(EHudControllerElement elementName, bool state) override;
    void SetElementAnchors(EHudControllerElement elementName, Vector2 anchorMin, Vector2 anchorMax) override;
    void SetElementAnchoredPosition(EHudControllerElement elementName, Vector2 position) override;
    void SetWeaponButtonsState(bool state) override;

private:
    // Held by reference, so it must outlive the controller; it is read when Initialize runs.
    IConfigsProvider<EConfigProperty>& _configs;
};

} // namespace vexmoor
