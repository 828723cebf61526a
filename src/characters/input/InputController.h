/*
 * Keeps the state that the binder handlers and the subscribers share: the lock flag, the aim
 * sensitivity and the events for buttons and axes. The short methods pass their request to the
 * view through the binder, and disposing drops the subscribers.
 */
#pragma once

#include "characters/input/IInputController.h"

#include <map>

namespace vexmoor
{

class InputController final : public IInputController
{
public:
    float Sensetive() const override { return _sensetive; }
    void SetCursorLockState(bool isLocked) override { _binder.InvokeEvent(EInputLogicUnit::SetLockCursor, isLocked); }
    void SetInputLockState(bool isLocked) override;
    // The value is not clamped and applies from the next aim event: zero stops aiming and a
    // negative one reverses it.
    void SetSensetive(float sensetive) override { _sensetive = sensetive; }
    void ResetControlls() override { _binder.InvokeEvent(EInputLogicUnit::ResetControlls); }

    void SubscribeChangeLockState(Action<bool> callback) override;
    void SubscribeButtons(EInputEvents inputEvent, Action<> callback) override;
    void SubscribeAxis(EInputEvents inputEvent, Action<Vector2> callback) override;
    void UnSubscribeChangeLockState(const Action<bool>& callback) override { _onChangeLockState -= callback; }
    void UnSubscribeButtons(EInputEvents inputEvent, const Action<>& callback) override;
    void UnSubscribeAxis(EInputEvents inputEvent, const Action<Vector2>& callback) override;
    void UnSubscribeAll() override;
    void Dispose() override { UnSubscribeAll(); }

private:
    /// Degrees for each pixel that the finger moves.
    static constexpr float DefaultSensetive = 0.3f;

    void BinderInitialize() override;
    void Press(EInputEvents button);
    void ChangeAxis(EInputEvents axis, Vector2 value);

    float _sensetive = DefaultSensetive;
    Event<bool> _onChangeLockState;
    // Entries appear on first use and are not erased. Map nodes do not move, so a callback may
    // subscribe to another button while its own event runs.
    std::map<EInputEvents, Event<>> _buttons;
    std::map<EInputEvents, Event<Vector2>> _axes;
    bool _isLocked = false;
};

} // namespace vexmoor
