/*
 * Feeds the on-screen controls into the input binder. Click buttons are wired once and report by
 * themselves, while the axes and the fire buttons are polled in every update. Axis values are read
 * back from the engine's input, where the stick writes its own, so finger and keys share one path.
 * Locking is passed on to the mouse look and the stick, which keep their own flags.
 */
#include "characters/input/InputControllerView.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(InputControllerView);

void InputControllerView::ReadFields(FieldReader& fields)
{
    using enum EInputLogicUnit;
    // Each lookup adds the unit to the map that BinderInitialize walks, so the fields must be read
    // before the clicks are wired. Another click button needs only its line here.
    fields.Require("jump", _clickButtons[PressJumpButton]).Require("action", _clickButtons[PressActionButton]);
    fields.Require("aim", _clickButtons[PressAimButton]).Require("reload", _clickButtons[PressReloadButton]);
    fields.Require("switchCamera", _clickButtons[PressSwitchCameraButton]);
    fields.Require("inventory", _clickButtons[PressInventoryButton]);
    fields.Require("airdrop", _clickButtons[PressAirdropButton]).Require("aidKit", _clickButtons[PressAidKitButton]);
    fields.Require("shot", _shotButton).Require("sniperShot", _sniperShotButton);
    fields.Require("fistAttack", _fistAttackButton).Require("stick", _stick).Require("aimZone", _mouseLook);
}

void InputControllerView::BinderInitialize()
{
    using enum EInputLogicUnit;
    for (const auto& [unit, button] : _clickButtons)
        button->OnClick += _binder.Invoker(unit);

    // A touch screen has no cursor, and a mouse follows the input lock and the windows by itself.
    _binder.AddListenerObject(SetLockCursor, [] {});
    _binder.AddListenerObject(ResetControlls, [] {});
    _binder.AddListenerObject(SetCommonLockState, [this](bool isLocked) {
        _mouseLook->SetLocked(isLocked);
        _stick->SetLocked(isLocked);
    });

    // The sniper button lies in the stick's zone, and without this a double tap on it would also
    // start auto-run.
    _stick->SetOverlappingButtons({_sniperShotButton.Get()});
    _stick->SetDoubleTapCallback({this, [this](bool starts) {
                                      _binder.InvokeEvent(starts ? PressMoveAreaDoubleTapStart
                                                                 : PressMoveAreaDoubleTapFinish);
                                  }});
}

void InputControllerView::OnUpdate(float)
{
    const auto& input = GetEngine().Get<Input>();
    const Vector2 move(input.Axis(StickController::HorizontalAxis), input.Axis(StickController::VerticalAxis));
    // Axes go out before the shot, so a shot is handled with the aim of the same frame.
    _binder.InvokeEvent(EInputLogicUnit::UpdateMoveAxis, move);
    _binder.InvokeEvent(EInputLogicUnit::UpdateAimAxis, Vector2(input.Axis("Mouse X"), input.Axis("Mouse Y")));
    // Each is asked every frame, so that one greyed out under a finger forgets that hold.
    const bool shoots = _shotButton->IsButtonPressed();
    const bool snipes = _sniperShotButton->IsButtonPressed();
    const bool strikes = _fistAttackButton->IsButtonPressed();
    // Several fire buttons held together still give a single shot event per frame. The results are
    // stored first because the operator would skip the later queries.
    if (shoots || snipes || strikes)
        _binder.InvokeEvent(EInputLogicUnit::PressShotButton);
}

} // namespace vexmoor
