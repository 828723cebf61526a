#include "hud/showcase/BattleResultsPersonController.h"

#include "characters/assembly/IPlayerBuilder.h"
#include "characters/assembly/IPlayerViewsFactory.h"
#include "characters/avatar/AvatarControllerViews.h"
#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/avatar/IAvatarAnimationController.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryItemFactory.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/world/SpawnPointInfo.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Billboards.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "frame/pooling/IPoolWrapper.h"
#include "frame/profile/SharedData.h"
#include "network/connection/INetworkConnector.h"
#include "weapons/model/ShotFlashHolder.h"
#include "weapons/model/WeaponPoints.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

#include <stdexcept>

namespace vexmoor
{

using Unit = EBattleResultsPersonLogicUnit;

void BattleResultsPersonController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::ShotButtonPress, this, &BattleResultsPersonController::OnShotButtonPress);
}

void BattleResultsPersonController::Initialize(IPlayer& localPlayer)
{
    // Kept so that Dispose can unsubscribe from the same weapons container.
    _localPlayer = &localPlayer;
    localPlayer.WeaponsContainer().OnChangeCurrentWeapon +=
        {this, &BattleResultsPersonController::OnChangeCurrentWeapon};
}

// If no change is reported, the name stays at its default and the figure is built with fists.
void BattleResultsPersonController::OnChangeCurrentWeapon(const std::string& weaponName)
{
    // Empty hands hold the fists, which are not an item of their own.
    _currentWeaponName = weaponName.empty() ? std::string(DefaultWeaponName) : weaponName;
}

void BattleResultsPersonController::Show()
{
    // A repeated call must not build a second figure over the first, even after Close.
    if (_isShow)
        return;
    // Offline, the figure's networked parts are made here alone and announce nothing to the room.
    _connector.Disconnect();
    _connector.SetOfflineMode(true);

    // The body comes first: ArmFigure needs _player and the weapon pivot on it.
    BuildBody();
    ArmFigure();
    PlaceMainCamera();
    _isShow = true;
}

void BattleResultsPersonController::BuildBody()
{
    GameObject& body = _viewsFactory.CreateLocalViewNetwork(_sharedData.SkinName);
    _player = &_playerBuilder.BuildLocalPlayer(_sharedData.PlayerNickname, body);
    // It stands still where the view puts it: nothing pulls it down and no touch steers it.
    if (auto* rigidBody = body.GetComponent<RigidBody>())
        rigidBody->SetUseGravity(false);
    if (auto* control = body.GetComponent<AvatarControllerLocalView>())
        control->SetEnabled(false);
    // The view moves the body to its anchor during this event, and the model's position and look
    // point below are taken from the moved body. Sent later, it would leave the model at the place
    // of creation.
    _binder.InvokeEvent(Unit::Show, body);

    ICharacterModel& model = _player->Model();
    model.SetPosition(body.Position(), true);
    model.SetHp(FigureHp);
    // With the body at (2, 0, 3) and forward (0, 0, 1), the look point is (2, 0, 103): straight
    // ahead, so the figure does not turn aside.
    model.SetLookPoint(body.Position() + body.Forward() * LookDistance);
}

// Gives the figure two things under one name: the weapon item for its inventory, and a pooled
// model to be seen in its hands.
void BattleResultsPersonController::ArmFigure()
{
    IWeapon& weapon = _itemFactory.CreateWeapon(*_player, _currentWeaponName);
    GameObject* weaponModel = _pool.Spawn(_currentWeaponName);
    if (!weaponModel)
        throw std::runtime_error(fmt::format("Error. The scene has no pool for the weapon {}.", _currentWeaponName));
    GameObject& pivot = _player->AvatarTransformPoints().RequireTransform(ETransformPointKeys::ThirdPersonWeaponPivot);
    // The pivot becomes the parent and the local pose is zeroed, so the model sits exactly on the
    // pivot whatever pose it had in the pool.
    weaponModel->SetParent(&pivot, EKeep::LocalPose);
    weaponModel->SetLocalPosition({});
    weaponModel->SetLocalRotation({});
    // The hands find the first weapon under the pivot, and the item's own model hangs there hidden.
    weaponModel->SetSiblingIndex(0);
    // The model can bring hands of its own; they are hidden because the soldier already has a
    // pair.
    if (auto* points = weaponModel->GetComponent<WeaponPoints>())
        points->GetHands().SetActive(false);
    // Either may be missing on a given weapon, so OnShotButtonPress checks both before use.
    _currentWeaponAnimator = weaponModel->GetComponentInChildren<Animator>();
    _currentWeaponShotFlashHolder = weaponModel->GetComponentInChildren<ShotFlashHolder>();

    _player->Inventory().Weapons().Push(&weapon);
    // Comes after the model is parented and the item pushed, so that the animation side finds both
    // in place.
    _player->AvatarAnimationController().OnWeaponChange();

    // The results camera draws this layer, so parts of the weapon left on another layer would not
    // appear in its picture.
    const ELayer layer = *LayerFromName(LayerNameForCamera);
    for (auto* mesh : weaponModel->GetComponentsInChildren<SkinnedMeshRenderer>())
        mesh->Object().SetLayer(layer);
    // Inactive sprites are included, so one switched on later is already on the right layer.
    for (auto* sprite : weaponModel->GetComponentsInChildren<SpriteRenderer>(EInactive::Include))
        sprite->Object().SetLayer(layer);
}

// Moves the scene's main camera, not the one that draws the figure, to a random point from the
// walking camera's provider. Without a main camera it does nothing.
void BattleResultsPersonController::PlaceMainCamera()
{
    const SpawnPointInfo& point = _cameraPoints.GetRandomAirplaneSpawnPoint();
    if (Camera* camera = Camera::Main(_engine))
    {
        camera->Object().SetPosition(point.Position);
        camera->Object().SetRotation(point.Rotation);
    }
}

void BattleResultsPersonController::OnShotButtonPress()
{
    // A tap before Show or after Close finds no figure.
    if (!_player)
        return;
    // Fists have no weapon model to animate, so the body itself plays the punch.
    if (_currentWeaponName == DefaultWeaponName)
    {
        _player->AvatarAnimationController().PlayAnimation(EAnimationType::FistAttack);
        return;
    }
    if (auto* animator = _currentWeaponAnimator.Get())
        animator->Play(ShotAnimationName);
    if (auto* flash = _currentWeaponShotFlashHolder.Get())
        flash->ShotFlashStart();
}

void BattleResultsPersonController::Close()
{
    // The player is disposed while its body still exists; the Close event then lets the view
    // destroy that body.
    if (_player)
        _player->Dispose();
    _player = nullptr;
    _currentWeaponAnimator = nullptr;
    _currentWeaponShotFlashHolder = nullptr;
    _binder.InvokeEvent(Unit::Close);
}

void BattleResultsPersonController::Dispose()
{
    if (_localPlayer)
        _localPlayer->WeaponsContainer().OnChangeCurrentWeapon.RemoveAll(this);
    // Close clears _player, so a figure already closed is not disposed again here.
    if (_player)
        _player->Dispose();
}

} // namespace vexmoor
