/*
 * Fills the hub's spawn points with weapon models, finds the one under the crosshair and lets the
 * local player swap the held weapon for it. The points come from a view by binder request and have
 * to be there before WeaponObjectsManager reads them in Initialize. Each frame the seeker's view
 * casts a ray and reports changes to WeaponSeeker, whose current object TryToCollectWeapon takes.
 * Models come from a pool and go back to it, so their animator and layer are switched on the way
 * out and on the way back.
 */
#include "hub/pickup/WeaponPickup.h"

#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/weapons/WeaponData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"
#include "frame/pooling/IPoolWrapper.h"
#include "weapons/animator/WeaponAnimatorView.h"
#include "weapons/model/WeaponPoints.h"
#include "world/spawnpoints/SpawnPoints.h"

#include <algorithm>
#include <stdexcept>

namespace vexmoor
{

VX_COMPONENT(SpawnPointProviderWeaponObjectsView);
VX_COMPONENT(WeaponSeekerView);

namespace
{

constexpr float FirstPersonRayDistance = 3;
// The ray starts at the camera, which in third person stands behind the avatar, so it needs more
// length to reach the same weapon.
constexpr float ThirdPersonRayDistance = 8;
constexpr Vector3 FirstPersonViewportValues{0.5f, 0.5f, 0};
// The third-person crosshair sits left of the middle, beside the avatar's shoulder.
constexpr Vector3 ThirdPersonViewportValues{0.455f, 0.5f, 0};
constexpr std::string_view WeaponTag = "Weapon";
/// Enough never to run out in the hub; the selector shows it as endless.
constexpr int HubRounds = 999999;

void SetAnimatorEnabled(GameObject& model, bool enabled)
{
    if (!model.GetComponent<WeaponAnimatorView>())
        return;
    // Inactive children are searched too, so an animator is found even while its part of the model
    // is switched off.
    if (auto* animator = model.GetComponentInChildren<Animator>(EInactive::Include))
    {
        animator->SetEnabled(enabled);
        if (enabled)
            animator->Rebind();
    }
}

} // namespace

void SpawnPointProviderWeaponObjectsController::BinderInitialize()
{
    // One unit serves both directions: without an argument it is the request sent by Initialize,
    // and with a list of points it is the view's answer.
    _binder.AddListenerObject(ESpawnPointProviderWeaponObjectsLogicUnit::GetSpawnPoints,
                              [this](const std::vector<SpawnPointInfo>& points) { _spawnPointsInfo = points; });
}

void SpawnPointProviderWeaponObjectsController::Initialize()
{
    _binder.InvokeEvent(ESpawnPointProviderWeaponObjectsLogicUnit::GetSpawnPoints);
}

void SpawnPointProviderWeaponObjectsView::ReadFields(FieldReader& fields)
{
    fields.Require("spawnPointsParent", _spawnPointsParent);
}

void SpawnPointProviderWeaponObjectsView::BinderInitialize()
{
    using Unit = ESpawnPointProviderWeaponObjectsLogicUnit;
    _binder.AddListenerObject(Unit::GetSpawnPoints,
                              [this] { _binder.InvokeEvent(Unit::GetSpawnPoints, PointsBelow(*_spawnPointsParent)); });
}

void WeaponObjectsManager::Initialize(GameObject& weaponParent)
{
    _weaponParent = weaponParent;
    // One key is asked for per spot. A key without a model makes SpawnObject throw, which ends the
    // loop and leaves the remaining spots empty.
    for (const SpawnPointInfo& spot : _spawnPointProviderWeaponObjects.GetAllSpawnPoints())
        SpawnObject(_weaponDataProvider.GetRandomWeaponKey(), spot.Position, spot.Rotation);
}

void WeaponObjectsManager::SpawnObject(std::string_view weaponName, Vector3 position, Quaternion rotation)
{
    GameObject* model = _poolWrapper.Spawn(weaponName, position, rotation, _weaponParent.Get());
    if (!model)
        throw std::invalid_argument(fmt::format("Error. There is no weapon model named {}.", weaponName));
    // A weapon on display stands still and shows no hands, unlike one that is carried.
    SetAnimatorEnabled(*model, false);
    if (auto* points = model->GetComponent<WeaponPoints>())
        points->GetHands().SetActive(false);
    // The seeker's ray has to be able to hit a weapon on display; IgnoreRaycast is set again when
    // the model goes back to the pool.
    model->SetLayer(ELayer::Default);
    _spawnedObjects.emplace_back(*model);
}

void WeaponObjectsManager::DespawnObject(GameObject& weaponObject)
{
    // An object that is not in the list, such as one already given back, throws before anything
    // about it is changed.
    const auto found = std::ranges::find(_spawnedObjects, &weaponObject);
    if (found == _spawnedObjects.end())
        throw std::invalid_argument("Error. There's no such weapon object in manager to despawn.");
    // The pool may hand this model out again for another use, so animator and layer are restored
    // before Despawn.
    SetAnimatorEnabled(weaponObject, true);
    weaponObject.SetLayer(ELayer::IgnoreRaycast);
    _spawnedObjects.erase(found);
    _poolWrapper.Despawn(weaponObject);
}

void WeaponSeeker::BinderInitialize()
{
    _binder.AddListenerObject(EWeaponSeekerLogicUnit::SetCurrentWeaponObject, [this](GameObject* object) {
        // Stored before the listeners are told, so they can already ask for the new object. They
        // get only true or false: moving straight from one weapon to another sends true twice.
        _currentWeaponObject = object;
        OnChangeWeaponUnderCursor(object != nullptr);
    });
}

void WeaponSeeker::Initialize()
{
    // The event covers later switches only, so the camera in use now is applied by hand below. The
    // view has to be bound by then to receive the values.
    _cameraControllerSwitcher.OnChangeCamera += {this, &WeaponSeeker::ApplyCamera};
    ApplyCamera(_cameraControllerSwitcher.CurrentType());
}

void WeaponSeeker::Dispose()
{
    _cameraControllerSwitcher.OnChangeCamera -= {this, &WeaponSeeker::ApplyCamera};
    OnChangeWeaponUnderCursor.Clear();
}

void WeaponSeeker::ApplyCamera(ECameraControllerType type)
{
    // The dialogue and other cameras keep the reach of the last player camera.
    if (type == ECameraControllerType::ThirdPerson)
    {
        _binder.InvokeEvent(EWeaponSeekerLogicUnit::SetViewportValues, ThirdPersonViewportValues);
        _binder.InvokeEvent(EWeaponSeekerLogicUnit::SetRayDistance, ThirdPersonRayDistance);
    }
    else if (type == ECameraControllerType::FirstPerson)
    {
        _binder.InvokeEvent(EWeaponSeekerLogicUnit::SetViewportValues, FirstPersonViewportValues);
        _binder.InvokeEvent(EWeaponSeekerLogicUnit::SetRayDistance, FirstPersonRayDistance);
    }
}

void WeaponSeekerView::BinderInitialize()
{
    _binder.AddListenerVector3(EWeaponSeekerLogicUnit::SetViewportValues,
                               [this](Vector3 values) { _viewportValues = values; });
    _binder.AddListenerObject(EWeaponSeekerLogicUnit::SetRayDistance,
                              [this](float distance) { _rayDistance = distance; });
}

void WeaponSeekerView::OnUpdate(float /*deltaTime*/)
{
    const Camera* camera = Camera::Main(GetEngine());
    // Without a camera or a positive reach nothing can be aimed at, so a weapon found earlier is
    // given up.
    if (!camera || _rayDistance <= 0)
        return SetCurrent(nullptr);
    const Ray ray = camera->ViewportPointToRay({_viewportValues.x, _viewportValues.y});
    const auto hit = GetEngine().Get<Physics>().Raycast(ray, _rayDistance);
    // While the aim rests on the same weapon no event is sent, so listeners are not called every
    // frame.
    if (hit && &hit->Object() == _currentWeaponObject.Get())
        return;
    // Only the object that was hit counts: an untagged one standing in front of a weapon clears
    // the selection.
    SetCurrent(hit && hit->Object().HasTag(WeaponTag) ? &hit->Object() : nullptr);
}

void WeaponSeekerView::SetCurrent(GameObject* object)
{
    if (object)
    {
        _currentWeaponObject = object;
        _binder.InvokeEvent(EWeaponSeekerLogicUnit::SetCurrentWeaponObject, object);
        return;
    }
    // Losing the weapon is news only when there was one.
    if (!_currentWeaponObject)
        return;
    _currentWeaponObject = {};
    // The cast gives the event the GameObject* type its listener takes; a bare nullptr has a type
    // of its own.
    _binder.InvokeEvent(EWeaponSeekerLogicUnit::SetCurrentWeaponObject, static_cast<GameObject*>(nullptr));
}

void WeaponCollectorBase::Initialize(IPlayer& localPlayer)
{
    _localPlayer = &localPlayer;
    // Fetched once here; TryToCollectWeapon checks the names of objects against this list.
    _weaponInfos = _weaponDataProvider.GetAllWeaponDatas();
}

void WeaponCollectorBase::TryToCollectWeapon()
{
    GameObject* taken = _weaponSeeker.CurrentWeaponObject();
    if (!taken || !_localPlayer)
        return;
    // The name is needed after the model has gone back to the pool, so it is copied now. The place
    // is kept for the weapon that is laid down in exchange.
    const std::string name = taken->Name();
    const Vector3 position = taken->Position();
    const Quaternion rotation = taken->Rotation();
    // The object's name serves as the key for the factory, so an unknown one is refused while the
    // inventory and the spot are still untouched.
    if (name.empty() ||
        std::ranges::none_of(_weaponInfos, [&](const WeaponData* info) { return info->WeaponName == name; }))
        return;

    IInventory& inventory = _localPlayer->Inventory();
    if (inventory.Weapons().ItemsCount() > 0)
    {
        // Only the first held weapon is laid down, so that the spot stays taken.
        _weaponObjectsManager.SpawnObject(inventory.Weapons().GetContainsItems().front()->Name(), position, rotation);
        // Emptied only after SpawnObject has used the first weapon's name. With two weapons held,
        // the first is laid down and both leave the inventory, along with all ammo.
        inventory.Weapons().RemoveAll();
        inventory.Ammos().RemoveAll();
    }

    _weaponObjectsManager.DespawnObject(*taken);
    IWeapon& weapon = _weaponFactory.CreateWeapon(name, *_localPlayer);
    // The new weapon's data names its ammo, so the weapon has to be created first.
    IAmmo& ammo = _ammoFactory.CreateAmmo(weapon.WeaponData().BulletName);
    // The argument is a difference, not a total: if the factory gives 30 rounds, 999969 are added
    // to reach 999999.
    ammo.Data().ChangeQuantity(HubRounds - ammo.Quantity());
    inventory.Weapons().Push(&weapon);
    inventory.Ammos().Push(&ammo);
}

} // namespace vexmoor
