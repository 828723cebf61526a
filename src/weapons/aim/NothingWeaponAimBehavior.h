/*
 * Ignores each aiming request and reports that it is not aiming, so callers need no special case;
 * WeaponFactory picks it for Default and Melee.
 */
#pragma once

#include "contracts/weapons/IWeaponAimBehavior.h"

namespace vexmoor
{

/// For weapons without sights.
class NothingWeaponAimBehavior final : public IWeaponAimBehavior
{
public:
    bool AimState() const override { return false; }
    void SetWeapon(IWeapon& /*weapon*/) override {}
    void SetAvatarCameraController(IAvatarCameraController* /*avatarCameraController*/) override {}
    void StartAim() override {}
    void StopAim() override {}
    void Dispose() override {}
};

} // namespace vexmoor
