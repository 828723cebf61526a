/*
 * Declares the builder that registers the player's cameras and answers each camera change. It owns
 * the two weapon placers and borrows everything else by reference or pointer. The pointers start
 * as null and are filled in by Initialize and the two Build methods, so those calls must come
 * before a switch to the matching camera.
 */
#pragma once

#include "characters/armament/WeaponPlacers.h"
#include "characters/switcher/ICameraControllerSwitcher.h"

namespace vexmoor
{

class IAvatarCameraController;
class IHudController;
class IPlayerViewsFactory;

class CameraControllerSwitcherBuilder final : public ICameraControllerSwitcherBuilder, public Tracked
{
public:
    /// Makes a run in third person head for the crosshair, though the camera is off to the side.
    static constexpr float DefaultPlayerDirectionCalibration = 0.08f;
    /// Where shots go and the crosshair stands.
    static constexpr Vector2 FirstPersonViewportShot{0.5f, 0.5f};
    // Slightly left of centre: on a view 1000 units wide, x is 455 and not 500.
    static constexpr Vector2 ThirdPersonViewportShot{0.455f, 0.5f};
    // Applied at each switch to third person; the first-person camera is not given these offsets.
    static constexpr Vector3 CameraStandartOffset{1, 0.5f, -5};

    CameraControllerSwitcherBuilder(ICameraControllerSwitcher& switcher, IHudController& hud,
                                    IPlayerViewsFactory& views);

    void Initialize(IPlayer& player, ECameraControllerType cameraTypeAfterRespawn) override;
    ICameraControllerSwitcher& BuildGameCameraSwitcher(GameObject& playerView) override;
    ICameraControllerSwitcher& BuildAirplaneCameraSwitcher(IAirplaneController& airplane) override;
    void Dispose() override;

private:
    void OnChangeCamera(ECameraControllerType type);
    void UseAvatarCamera(ECameraControllerType type);
    void UseAirplaneCamera();
    void RefreshWeapons();
    void PlaceWeapons(std::span<IWeapon* const> weapons);
    void PlaceCrosshair(Vector2 viewportPoint);
    void OnPlayerDispose();

    ICameraControllerSwitcher& _switcher;
    IHudController& _hud;
    IPlayerViewsFactory& _views;
    IPlayer* _player = nullptr;
    IAirplaneController* _airplane = nullptr;
    // Both avatar cameras are set by BuildGameCameraSwitcher, and UseAvatarCamera dereferences
    // them without a check.
    IAvatarCameraController* _firstPersonCamera = nullptr;
    IAvatarCameraController* _thirdPersonCamera = nullptr;
    /// The last of the registered cameras that was active.
    ICameraController* _currentCamera = nullptr;
    // Each placer gets the same viewport point as the crosshair in its view, so a change to one
    // constant moves both together.
    WeaponFirstPersonCameraUpdateStates _firstPersonPlacer{FirstPersonViewportShot};
    WeaponThirdPersonCameraUpdateStates _thirdPersonPlacer{ThirdPersonViewportShot};
    ECameraControllerType _cameraTypeAfterRespawn = ECameraControllerType::None;
};

} // namespace vexmoor
