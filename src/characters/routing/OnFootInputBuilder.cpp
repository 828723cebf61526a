/*
 * Binds the input controller to the local player on foot and carries out what the controls do. A
 * build stores the player in _player, and the handlers read it from there without a null check, so
 * the subscriptions must be gone before the pointer is cleared. Movement and aim go to the avatar,
 * its camera and the model, while weapon actions go through CurrentWeapon, which may give null.
 * Derived classes add their own buttons near the end of the build.
 */
#include "characters/routing/OnFootInputBuilder.h"

#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/avatar/IAvatarAnimationController.h"
#include "characters/avatar/IAvatarController.h"
#include "characters/camera/IAvatarCameraController.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/characters/IAvatarsContainer.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/weapons/IWeaponSelector.h"
#include "engine/scene/GameObject.h"
#include "network/connection/INetworkConnector.h"

namespace vexmoor
{

namespace
{

constexpr Vector2 MoveDirectionForAutoRun{0, 1};

} // namespace

OnFootInputBuilder::OnFootInputBuilder(ICameraControllerSwitcher& cameras, IWeaponDefaultSelector& defaultSelector,
                                       IWeaponSelectorBuilder& selectors, INetworkConnector& connector,
                                       IInputController& input)
    : _cameras(cameras), _defaultSelector(defaultSelector), _selectors(selectors), _connector(connector), _input(input)
{
}

void OnFootInputBuilder::BuildLocalPlayerInput(IPlayer& player)
{
    using enum EInputEvents;
    _input.UnSubscribeAll();
    // Must run while _player still points at the previous player. If the new one were stored
    // first, the old player's events would stay bound to this builder. It also keeps a second
    // build for the same player from subscribing to its events twice.
    Dispose();
    // Controls built anew start at a stand: a run begun in the landing area must not carry the player on from where
    // the parachute lands.
    StopAutoRun();
    _player = &player;
    player.OnDie += {this, &OnFootInputBuilder::StopAutoRun};
    player.OnDispose += {this, &OnFootInputBuilder::ForgetPlayer};

    _input.SubscribeAxis(MoveAxis, {this, &OnFootInputBuilder::Move});
    _input.SubscribeAxis(AimAxis, {this, &OnFootInputBuilder::Aim});
    OnPress(JumpButton, &OnFootInputBuilder::Jump);
    OnPress(SwitchCameraButton, &OnFootInputBuilder::SwitchCamera);
    OnPress(ShotButton, &OnFootInputBuilder::Shoot);
    OnPress(AimButton, &OnFootInputBuilder::ToggleAim);
    OnPress(ReloadButton, &OnFootInputBuilder::Reload);
    OnPress(RemoveWeaponsButton, [this] { _player->Inventory().Weapons().RemoveAll(); });
    OnPress(Weapon1Slot, [this] { SelectWeapon(0); });
    OnPress(Weapon2Slot, [this] { SelectWeapon(1); });
    OnPress(WeaponDefaultSlot, [this] { _defaultSelector.Select(); });
    OnPress(DisconnectButton, [this] { _connector.Disconnect(); });
    OnPress(MoveAreaDoubleTapStart, [this] { _isAutoRun = true; });
    OnPress(MoveAreaDoubleTapFinish, &OnFootInputBuilder::StopAutoRun);
    SubscribeSceneButtons();
    _input.SubscribeChangeLockState({this, &OnFootInputBuilder::StopOnLock});
}

// Unhooks only the player's two events. The input subscriptions and _player itself stay, so the
// callers deal with those.
void OnFootInputBuilder::Dispose()
{
    if (!_player)
        return;
    _player->OnDie -= {this, &OnFootInputBuilder::StopAutoRun};
    _player->OnDispose -= {this, &OnFootInputBuilder::ForgetPlayer};
}

// The round's end takes the player away with the link while the scene fades out; the controls must not steer a
// figure that is gone.
void OnFootInputBuilder::ForgetPlayer()
{
    _input.UnSubscribeAll();
    Dispose();
    // Cleared last, because Dispose needs the pointer to unhook the events.
    _player = nullptr;
}

void OnFootInputBuilder::Move(Vector2 stick)
{
    // Only the direction of the stick counts on foot: (0, 0.3) becomes (0, 1), the same as
    // auto-run. During auto-run the stick's own value is ignored.
    const Vector2 direction = Normalized(_isAutoRun ? MoveDirectionForAutoRun : stick);
    _player->AvatarsContainer().AvatarController().InputMoveAxis(direction);
    _player->Model().SetMoveDirection(direction);
}

void OnFootInputBuilder::Aim(Vector2 delta)
{
    const IAvatarsContainer& avatar = _player->AvatarsContainer();
    avatar.AvatarController().InputAimAxis(delta);
    if (IAvatarCameraController* camera = avatar.AvatarCameraController())
        camera->SetAimDirection(delta);
    // Comes after the camera has received the delta, since it copies the rotation of the camera's
    // object.
    PointWeaponsAlongCamera();
}

void OnFootInputBuilder::PointWeaponsAlongCamera()
{
    using enum ETransformPointKeys;
    const AvatarTransformPoints& points = _player->AvatarTransformPoints();
    GameObject& cameraParent = points.RequireTransform(CameraParent);
    // A scene camera, such as a shop's, has taken the main camera away.
    if (cameraParent.Children().empty())
        return;
    // Only the pivot of the current view is turned, but the camera's parent is placed at the
    // first-person pivot in both views.
    const bool isFirstPerson = _cameras.CurrentType() == ECameraControllerType::FirstPerson;
    GameObject& rotatePoint =
        points.RequireTransform(isFirstPerson ? FirstPersonWeaponRotatePoint : ThirdPersonWeaponRotatePoint);
    rotatePoint.SetRotation(cameraParent.Children().front()->Rotation());
    cameraParent.SetPosition(points.RequireTransform(FirstPersonWeaponRotatePoint).Position());
}

void OnFootInputBuilder::Shoot()
{
    IWeapon* weapon = CurrentWeapon();
    // An invulnerable player cannot shoot, and the weapon has its own say through
    // GetShootAvailable. The null test has to stay first.
    if (weapon && !_player->IsInvulnerability() && weapon->GetShootAvailable())
        weapon->ShotToCameraDirection();
}

void OnFootInputBuilder::ToggleAim()
{
    const IWeapon* weapon = CurrentWeapon();
    if (!weapon)
        return;
    // The weapon's own state decides and no flag is kept here, so a StopAim from elsewhere, as in
    // SwitchCamera, cannot put the toggle out of step.
    if (IWeaponAimBehavior& aim = weapon->AimBehavior(); aim.AimState())
        aim.StopAim();
    else
        aim.StartAim();
}

void OnFootInputBuilder::Jump()
{
    // Handed to the avatar controller as a callback instead of being played here. The weapon is
    // looked up when the callback runs, so it is the one held then, not the one held at the press.
    const auto animate = [this] {
        _player->AvatarsContainer().AvatarAnimationController().PlayAnimation(EAnimationType::Jump);
        if (const IWeapon* weapon = CurrentWeapon())
            weapon->WeaponAnimatorController().Jump();
    };
    _player->AvatarsContainer().AvatarController().Jump({this, animate});
}

void OnFootInputBuilder::SwitchCamera()
{
    using enum ECameraControllerType;
    // Every type other than FirstPerson leads to FirstPerson, including Following, which the kill
    // camera sets.
    _cameras.SetCameraController(_cameras.CurrentType() == FirstPerson ? ThirdPerson : FirstPerson);
    // Aiming does not carry over into the new view.
    if (const IWeapon* weapon = CurrentWeapon())
        weapon->AimBehavior().StopAim();
}

void OnFootInputBuilder::Reload()
{
    // A weapon may have no magazine, and then the button does nothing.
    if (const IWeapon* weapon = CurrentWeapon(); weapon && weapon->WeaponMagazine())
        weapon->WeaponMagazine()->Reload();
}

// The index counts from zero: Weapon1Slot passes 0 and Weapon2Slot passes 1. Without a current
// selector the press is ignored.
void OnFootInputBuilder::SelectWeapon(int index)
{
    if (IWeaponSelector* selector = _selectors.CurrentWeaponSelector())
        selector->SelectWeapon(index);
}

// Acts only when the controls become locked. Zero vectors go to the targets that Move and Aim
// feed, because the last direction sent could otherwise stay in force while no new input arrives.
void OnFootInputBuilder::StopOnLock(bool isLocked)
{
    if (!isLocked)
        return;
    const IAvatarsContainer& avatar = _player->AvatarsContainer();
    avatar.AvatarController().InputMoveAxis({});
    if (IAvatarCameraController* camera = avatar.AvatarCameraController())
        camera->SetAimDirection({});
    _player->Model().SetMoveDirection({});
}

IWeapon* OnFootInputBuilder::CurrentWeapon() const
{
    return _player->WeaponsContainer().CurrentWeapon();
}

} // namespace vexmoor
