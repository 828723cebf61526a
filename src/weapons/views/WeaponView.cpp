/*
 * Ties a pooled weapon model to its weapon's events, from creation until the model goes back to
 * the pool. OnCreated looks up the muzzle and hands, which the handlers rely on later. The end
 * comes either from the weapon, through Release, or from the model being destroyed, which
 * OnDestroyed reports to the weapon.
 */
#include "weapons/views/WeaponView.h"

#include "engine/scene/GameObject.h"
#include "frame/pooling/IPoolWrapper.h"
#include "weapons/model/ShotFlashHolder.h"
#include "weapons/model/WeaponPoints.h"

namespace vexmoor
{

namespace
{

using Unit = EWeaponLogicUnit;

constexpr std::string_view BloodFxName = "BloodFX";
constexpr std::string_view GroundFxName = "GroundFX";

} // namespace

void WeaponView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::SetVisible, [this](bool visible) { Object().SetActive(visible); });
    _binder.AddListenerObject(Unit::SetVisibleHands, [this](bool visible) { _hands->SetActive(visible); });
    _binder.AddListenerObject(Unit::SetParent, this, &WeaponView::Attach);
    _binder.AddListenerObject(Unit::Dispose, this, &WeaponView::Release);
}

void WeaponView::IgnoreLocalUnits()
{
    for (const Unit unit : {Unit::SetHandsMaterial, Unit::SetRpcController, Unit::Reload})
        _binder.AddListenerObject(unit, [] {});
    _binder.AddListenerVector2(Unit::SetViewportShotValues, [] {});
}

void WeaponView::StartFlash() const
{
    // A model without a flash holder simply shows no flash.
    if (auto* flash = Object().GetComponent<ShotFlashHolder>())
        flash->ShotFlashStart();
}

void WeaponView::ListenToBlowEffects(Callback<Vector3()> facing)
{
    for (const auto& effect : {std::pair(Unit::ShowBloodFx, BloodFxName), std::pair(Unit::ShowGroundFx, GroundFxName)})
        _binder.AddListenerVector3(effect.first, [this, name = effect.second, facing](Vector3 position) {
            // The name and callback are captured by value because they outlive this loop, and
            // facing is called per effect to get the current direction.
            _poolWrapper.Spawn(name, position, LookRotation(facing()), nullptr);
        });
}

void WeaponView::OnCreated()
{
    const auto& points = Object().RequireComponent<WeaponPoints>();
    _muzzle = points.GetSpawnBulletTransform();
    _hands = points.GetHands();
    // Taken before any aiming turns the muzzle, so that Release can put it back.
    _muzzleRestRotation = _muzzle->LocalRotation();
}

void WeaponView::OnDestroyed()
{
    // After Release the weapon has already let go, so only an unexpected destruction is reported.
    if (!_isReleased)
        _binder.InvokeEvent(Unit::Dispose);
}

void WeaponView::Attach(GameObject& parent)
{
    // With position and rotation zeroed, the model sits exactly on its new parent.
    Object().SetParent(&parent, EKeep::LocalPose);
    Object().SetLocalPosition({});
    Object().SetLocalRotation({});
}

void WeaponView::Release()
{
    // Set before Destroy, so that OnDestroyed does not send Dispose back. The muzzle has to be
    // straightened before Despawn, after which the model may belong to another weapon.
    _isReleased = true;
    _binder.Dispose();
    _muzzle->SetLocalRotation(_muzzleRestRotation);
    // A model that is going down with its avatar is past saving.
    if (!Object().IsDestroyed())
        _poolWrapper.Despawn(Object());
    Destroy();
}

} // namespace vexmoor
