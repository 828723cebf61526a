#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"

#include <boost/describe/enum.hpp>

namespace vexmoor
{

/// The first two are axes, the others buttons.
BOOST_DEFINE_ENUM_CLASS(EInputEvents, MoveAxis, AimAxis, ShotButton, ActionButton, ExitButton, JumpButton, TabButton,
                        EscButton, AimButton, ReloadButton, DisconnectButton, MoveAreaDoubleTapStart,
                        MoveAreaDoubleTapFinish, Weapon1Slot, Weapon2Slot, WeaponDefaultSlot, SwitchCameraButton,
                        RemoveWeaponsButton, InventoryButton, AirdropButton, AidKitButton)

BOOST_DEFINE_ENUM_CLASS(EInputLogicUnit, UpdateMoveAxis, UpdateAimAxis, PressJumpButton, PressShotButton,
                        PressActionButton, PressAimButton, PressTabButton, PressEscapeButton, PressSwitchCameraButton,
                        PressRemoveWeaponsButton, PressInventoryButton, PressAirdropButton, PressWeapon1Slot,
                        PressWeapon2Slot, PressWeaponDefaultSlot, PressReloadButton, PressDisconnectButton,
                        PressAidKitButton, PressMoveAreaDoubleTapStart, PressMoveAreaDoubleTapFinish, SetLockCursor,
                        SetCommonLockState, ResetControlls)

/// Turns the on-screen controls into named events.
class IInputController : public ILogic<EInputLogicUnit>, public virtual IDisposable
{
public:
    /// The aim sensitivity.
    virtual float Sensetive() const = 0;
    virtual void SetCursorLockState(bool isLocked) = 0;
    /// While locked, events are dropped. It is one flag, not a count: the latest call decides.
    virtual void SetInputLockState(bool isLocked) = 0;
    virtual void SetSensetive(float sensetive) = 0;
    virtual void ResetControlls() = 0;

    // Subscribing a callback that is already there does nothing.
    virtual void SubscribeChangeLockState(Action<bool> callback) = 0;
    virtual void SubscribeButtons(EInputEvents inputEvent, Action<> callback) = 0;
    virtual void SubscribeAxis(EInputEvents inputEvent, Action<Vector2> callback) = 0;
    virtual void UnSubscribeChangeLockState(const Action<bool>& callback) = 0;
    virtual void UnSubscribeButtons(EInputEvents inputEvent, const Action<>& callback) = 0;
    virtual void UnSubscribeAxis(EInputEvents inputEvent, const Action<Vector2>& callback) = 0;
    virtual void UnSubscribeAll() = 0;
};

} // namespace vexmoor
