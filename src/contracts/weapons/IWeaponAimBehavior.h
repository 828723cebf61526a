#pragma once

#include "engine/core/Event.h"
#include "frame/common/IDisposable.h"

namespace vexmoor
{

class IAvatarCameraController;
class IWeapon;

class IWeaponAimBehavior : public virtual IDisposable
{
public:
    Event<bool> OnChangeAimState;

    virtual bool AimState() const = 0;
    virtual void SetWeapon(IWeapon& weapon) = 0;
    /// Null for mirrors, bots and a player who has not spawned yet.
    virtual void SetAvatarCameraController(IAvatarCameraController* avatarCameraController) = 0;
    virtual void StartAim() = 0;
    virtual void StopAim() = 0;
};

} // namespace vexmoor
