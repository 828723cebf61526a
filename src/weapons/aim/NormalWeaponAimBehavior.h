/*
 * Holds the aiming state of a weapon with ordinary sights and turns both start and stop requests
 * into one private call that takes the wanted state. The weapon and the camera controller arrive
 * through setters after construction.
 */
#pragma once

#include "contracts/weapons/IWeaponAimBehavior.h"

namespace vexmoor
{

class IHudController;

/// Raises the sights and narrows the view.
class NormalWeaponAimBehavior final : public IWeaponAimBehavior
{
public:
    /// Only the local player's weapons get the HUD.
    explicit NormalWeaponAimBehavior(IHudController* hudController) : _hudController(hudController) {}

    bool AimState() const override { return _aimState; }
    void SetWeapon(IWeapon& weapon) override { _weapon = &weapon; }
    void SetAvatarCameraController(IAvatarCameraController* controller) override
    {
        _avatarCameraController = controller;
    }
    void StartAim() override { Aim(true); }
    void StopAim() override { Aim(false); }
    void Dispose() override {}

private:
    void Aim(bool state);

    // Null unless the owner is the local player, as WeaponFactory passes it only then.
    IHudController* _hudController;
    IWeapon* _weapon = nullptr;
    // Stays null for bots, because WeaponFactory hands it over only to players that are not bots.
    IAvatarCameraController* _avatarCameraController = nullptr;
    bool _aimState = false;
};

} // namespace vexmoor
