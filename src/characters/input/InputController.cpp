/*
 * Translates binder messages from the view into events that other code subscribes to by name. A
 * press or an axis value passes through one lock check and then reaches the callbacks kept for
 * that event; the aim axis is scaled by the sensitivity on the way. The lock itself is announced
 * both to the view and to its own subscribers.
 */
#include "characters/input/InputController.h"

namespace vexmoor
{

namespace
{

using Unit = EInputLogicUnit;

// A button unit missing from this table gets no listener, so a new button needs a row here as well
// as its two enumerators.
constexpr std::pair<Unit, EInputEvents> ButtonsByUnit[] = {
    {Unit::PressJumpButton, EInputEvents::JumpButton},
    {Unit::PressShotButton, EInputEvents::ShotButton},
    {Unit::PressActionButton, EInputEvents::ActionButton},
    {Unit::PressTabButton, EInputEvents::TabButton},
    {Unit::PressSwitchCameraButton, EInputEvents::SwitchCameraButton},
    {Unit::PressEscapeButton, EInputEvents::EscButton},
    {Unit::PressAimButton, EInputEvents::AimButton},
    {Unit::PressWeapon1Slot, EInputEvents::Weapon1Slot},
    {Unit::PressWeapon2Slot, EInputEvents::Weapon2Slot},
    {Unit::PressWeaponDefaultSlot, EInputEvents::WeaponDefaultSlot},
    {Unit::PressRemoveWeaponsButton, EInputEvents::RemoveWeaponsButton},
    {Unit::PressInventoryButton, EInputEvents::InventoryButton},
    {Unit::PressAirdropButton, EInputEvents::AirdropButton},
    {Unit::PressReloadButton, EInputEvents::ReloadButton},
    {Unit::PressDisconnectButton, EInputEvents::DisconnectButton},
    {Unit::PressMoveAreaDoubleTapStart, EInputEvents::MoveAreaDoubleTapStart},
    {Unit::PressMoveAreaDoubleTapFinish, EInputEvents::MoveAreaDoubleTapFinish},
    {Unit::PressAidKitButton, EInputEvents::AidKitButton},
};

// Empty callbacks are dropped here, so subscribing one has no effect.
template <class... Args> void AddOnce(Event<Args...>& event, const Action<Args...>& callback)
{
    if (callback && !event.Contains(callback))
        event += callback;
}

} // namespace

void InputController::BinderInitialize()
{
    for (const auto& entry : ButtonsByUnit)
        _binder.AddListenerObject(entry.first, [this, button = entry.second] { Press(button); });
    _binder.AddListenerVector2(Unit::UpdateMoveAxis,
                               [this](Vector2 move) { ChangeAxis(EInputEvents::MoveAxis, move); });
    // The sensitivity is read at each event, so a change needs no new listener. At 0.3, a movement
    // of (10, -4) arrives as (3, -1.2).
    _binder.AddListenerVector2(Unit::UpdateAimAxis,
                               [this](Vector2 aim) { ChangeAxis(EInputEvents::AimAxis, aim * _sensetive); });
}

void InputController::SetInputLockState(bool isLocked)
{
    // The flag changes before anyone is told, so a callback that presses or reads input already
    // meets the new state. Setting the same value again still notifies.
    _isLocked = isLocked;
    _binder.InvokeEvent(Unit::SetCommonLockState, isLocked);
    _onChangeLockState(isLocked);
}

void InputController::SubscribeChangeLockState(Action<bool> callback)
{
    AddOnce(_onChangeLockState, callback);
}

void InputController::SubscribeButtons(EInputEvents inputEvent, Action<> callback)
{
    AddOnce(_buttons[inputEvent], callback);
}

void InputController::SubscribeAxis(EInputEvents inputEvent, Action<Vector2> callback)
{
    AddOnce(_axes[inputEvent], callback);
}

void InputController::UnSubscribeButtons(EInputEvents inputEvent, const Action<>& callback)
{
    _buttons[inputEvent] -= callback;
}

void InputController::UnSubscribeAxis(EInputEvents inputEvent, const Action<Vector2>& callback)
{
    _axes[inputEvent] -= callback;
}

void InputController::UnSubscribeAll()
{
    // The events themselves stay: a phase change calls this from inside one of them.
    _onChangeLockState.Clear();
    for (auto& [button, event] : _buttons)
        event.Clear();
    for (auto& [axis, event] : _axes)
        event.Clear();
}

// A press made while locked is lost, not queued for the unlock. Looking up a button without
// subscribers creates an empty event, and calling that does nothing.
void InputController::Press(EInputEvents button)
{
    if (!_isLocked)
        _buttons[button]();
}

void InputController::ChangeAxis(EInputEvents axis, Vector2 value)
{
    // No zero is sent on locking, so the last axis value a subscriber received stands until the
    // next one.
    if (!_isLocked)
        _axes[axis](value);
}

} // namespace vexmoor
