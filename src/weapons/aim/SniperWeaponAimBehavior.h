#pragma once

#include "characters/camera/IAvatarCameraController.h"
#include "contracts/characters/ECameraControllerType.h"
#include "contracts/weapons/IWeaponAimBehavior.h"
#include "contracts/weapons/IWeaponMagazine.h"

#include <optional>

namespace vexmoor
{

class ICameraControllerSwitcher;
class IHudController;
class IInputController;

/// Looks through a scope in first person. A reload takes the scope down, and it goes up again afterwards.
class SniperWeaponAimBehavior final : public IWeaponAimBehavior, public Tracked
{
public:
    /// What a scope takes over on this client.
    struct Screen
    {
        IInputController& Input;
        IHudController& Hud;
        ICameraControllerSwitcher& Cameras;
    };

    /// Only the local player's weapons get the screen.
    explicit SniperWeaponAimBehavior(std::optional<Screen> screen) : _screen(screen) {}

    bool AimState() const override { return _aimState; }
    void SetWeapon(IWeapon& weapon) override;
    void SetAvatarCameraController(IAvatarCameraController* controller) override
    {
        _avatarCameraController = controller;
    }
    void StartAim() override;
    void StopAim() override;
    void Dispose() override;

private:
    void OnReload(EReloadState state);
    void SetFovState(ECameraFovState state);
    void ShowScope(bool isUp);

    std::optional<Screen> _screen;
    IWeapon* _weapon = nullptr;
    IAvatarCameraController* _avatarCameraController = nullptr;
    bool _aimState = false;
    bool _needReturnToAim = false;
    // As they were when the scope went up.
    ECameraControllerType _startCameraControllerType = ECameraControllerType::None;
    float _normalSensetiveValue = 0;
};

} // namespace vexmoor
