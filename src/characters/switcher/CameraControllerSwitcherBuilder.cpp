/*
 * Connects the local player's cameras to the switcher and rearranges avatar, weapons and crosshair
 * whenever the active camera changes. Initialize must come first, as building the game cameras
 * uses the stored player. From then on control arrives through events: a spawn selects the respawn
 * camera, the switcher reports the change, and OnChangeCamera applies the avatar or airplane
 * setup. Weapon and inventory events place the weapons again without a camera switch. The last
 * camera set up is remembered, so that it can be detached when the player is disposed of.
 */
#include "characters/switcher/CameraControllerSwitcherBuilder.h"

#include "characters/assembly/IPlayerViewsFactory.h"
#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/avatar/IAvatarAnimationController.h"
#include "characters/avatar/IAvatarController.h"
#include "characters/camera/IAvatarCameraController.h"
#include "contracts/battle/IAirplaneController.h"
#include "contracts/characters/IAvatarsContainer.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/hud/IHudController.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IWeapon.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{

using enum ECameraControllerType;

CameraControllerSwitcherBuilder::CameraControllerSwitcherBuilder(ICameraControllerSwitcher& switcher,
                                                                 IHudController& hud, IPlayerViewsFactory& views)
    : _switcher(switcher), _hud(hud), _views(views)
{
    _switcher.OnChangeCamera += {this, &CameraControllerSwitcherBuilder::OnChangeCamera};
}

void CameraControllerSwitcherBuilder::Initialize(IPlayer& player, ECameraControllerType cameraTypeAfterRespawn)
{
    // Only the address is kept, so the player must stay alive for as long as the handlers below
    // can run.
    _player = &player;
    _cameraTypeAfterRespawn = cameraTypeAfterRespawn;
    player.OnDispose += {this, &CameraControllerSwitcherBuilder::OnPlayerDispose};
}

ICameraControllerSwitcher& CameraControllerSwitcherBuilder::BuildGameCameraSwitcher(GameObject& playerView)
{
    auto& points = playerView.RequireComponent<AvatarTransformPoints>();
    const Camera* camera = Camera::Main(playerView.GetEngine());
    if (!camera)
        throw std::logic_error("Error. The scene has no main camera");

    // Both avatar cameras are created on the same main camera object, so only one of them should
    // drive it at a time.
    IAvatarCameraController& firstPerson = _views.CreateAvatarFirstPersonCameraController(points, camera->Object());
    _switcher.Add(FirstPerson, firstPerson);
    _firstPersonCamera = &firstPerson;
    _thirdPersonCamera = &_views.CreateAvatarThirdPersonCameraController(points, camera->Object());
    _switcher.Add(ThirdPerson, *_thirdPersonCamera);

    // The handler reads the member when the spawn happens, so each spawn returns to the type given
    // to the latest Initialize, whatever camera was active at death.
    _player->OnSpawn += {this, [this] { _switcher.SetCameraController(_cameraTypeAfterRespawn); }};
    // The weapons are placed for the current view first, and the animation is refreshed after
    // that.
    const auto onChangeCurrentWeapon = [this] {
        RefreshWeapons();
        _player->AvatarAnimationController().OnWeaponChange();
    };
    _player->WeaponsContainer().OnChangeCurrentWeapon += {this, onChangeCurrentWeapon};
    _player->Inventory().Weapons().OnAddItem += {this, &CameraControllerSwitcherBuilder::RefreshWeapons};
    _player->Inventory().Weapons().OnRemoveItem += {this, &CameraControllerSwitcherBuilder::RefreshWeapons};
    return _switcher;
}

ICameraControllerSwitcher& CameraControllerSwitcherBuilder::BuildAirplaneCameraSwitcher(IAirplaneController& airplane)
{
    // Set before the camera is registered, because UseAirplaneCamera dereferences it as soon as a
    // switch to Airplane is reported.
    _airplane = &airplane;
    _switcher.Add(Airplane, airplane.AirplaneCameraController());
    return _switcher;
}

void CameraControllerSwitcherBuilder::OnChangeCamera(ECameraControllerType type)
{
    // Other types change nothing here: the avatar keeps its last arrangement, and _currentCamera
    // still points to the camera used before.
    if (type == FirstPerson || type == ThirdPerson)
        UseAvatarCamera(type);
    else if (type == Airplane)
        UseAirplaneCamera();
}

void CameraControllerSwitcherBuilder::UseAvatarCamera(ECameraControllerType type)
{
    const bool isThirdPerson = type == ThirdPerson;
    IAvatarCameraController& camera = isThirdPerson ? *_thirdPersonCamera : *_firstPersonCamera;
    IAvatarsContainer& avatars = _player->AvatarsContainer();

    // Must precede PlaceWeapons, which reads this camera back from the container and hands it to
    // the current weapon's aiming. In the other order the weapon would aim with the previous
    // camera.
    avatars.SetAvatarCameraController(camera);
    avatars.AvatarController().SetVisible(isThirdPerson);
    // A camera switch places the equipped items, while RefreshWeapons passes the list from
    // GetContainsItems.
    PlaceWeapons(_player->Inventory().Weapons().GetEquipedItems());
    _player->SetCameraControllerType(type);
    // The value is 0.08 in third person and is reset to 0 in first person, so a correction from
    // the last view does not linger.
    avatars.AvatarController().SetDirectionCalibrationValue(isThirdPerson ? DefaultPlayerDirectionCalibration : 0);
    if (isThirdPerson)
        camera.SetCameraOffsets(CameraStandartOffset);
    avatars.AvatarAnimationController().OnWeaponChange();
    PlaceCrosshair(isThirdPerson ? ThirdPersonViewportShot : FirstPersonViewportShot);
    _currentCamera = &camera;
}

void CameraControllerSwitcherBuilder::UseAirplaneCamera()
{
    IAirplaneCameraController& camera = _airplane->AirplaneCameraController();
    GameObject& anchor = _airplane->CameraTransformParent();
    // The camera is hung on the airplane's anchor and then given the anchor's angles, so the view
    // starts out facing as the anchor does.
    camera.SetCameraParent(&anchor);
    camera.SetRotation(anchor.EulerAngles());
    camera.SetLateUpdateState(true);
    _currentCamera = &camera;
}

void CameraControllerSwitcherBuilder::RefreshWeapons()
{
    PlaceWeapons(_player->Inventory().Weapons().GetContainsItems());
}

void CameraControllerSwitcherBuilder::PlaceWeapons(std::span<IWeapon* const> weapons)
{
    // Relies on the switcher having updated its type before raising the event. Every type but
    // FirstPerson takes the third-person placer, None and Airplane included.
    if (_switcher.CurrentType() == FirstPerson)
        _firstPersonPlacer.UpdateWeaponsStates(weapons);
    else
        _thirdPersonPlacer.UpdateWeaponsStates(weapons);
    // With no weapon in hand there is no aiming to update, but the weapons in the list have still
    // been placed.
    if (const IWeapon* weapon = _player->WeaponsContainer().CurrentWeapon())
        weapon->AimBehavior().SetAvatarCameraController(_player->AvatarsContainer().AvatarCameraController());
}

void CameraControllerSwitcherBuilder::PlaceCrosshair(Vector2 viewportPoint)
{
    for (const auto element : {EHudControllerElement::Crosshire, EHudControllerElement::CrosshireHit})
    {
        // Both anchors get the same point and the offset is zeroed, so the crosshair and its hit
        // mark share one spot: in third person, 0.455 of the width and half the height.
        _hud.SetElementAnchors(element, viewportPoint, viewportPoint);
        _hud.SetElementAnchoredPosition(element, {});
    }
}

void CameraControllerSwitcherBuilder::OnPlayerDispose()
{
    // The camera must not be destroyed with the avatar that it hangs on.
    if (_currentCamera)
    {
        // Updates stop before the camera is detached, so it no longer follows an avatar that is
        // going away. _currentCamera is null if no avatar or airplane camera was ever used, and
        // then there is nothing to detach.
        _currentCamera->SetLateUpdateState(false);
        _currentCamera->SetCameraParent(nullptr);
    }
    _player->OnDispose.RemoveAll(this);
}

void CameraControllerSwitcherBuilder::Dispose()
{
    _switcher.OnChangeCamera.RemoveAll(this);
}

} // namespace vexmoor
