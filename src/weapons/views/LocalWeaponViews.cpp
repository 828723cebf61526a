/*
 * Connects the events of a weapon used on this client to its model, and tells the other clients
 * about its shots and reloads. A shot in the camera's direction is aimed from the muzzle at the
 * point under the crosshair, announced, and then launched. A shot in the weapon's direction skips
 * the camera and the announcement. Announcements need an RPC controller, which arrives through the
 * binder, and are dropped without one.
 */
#include "weapons/views/LocalWeaponViews.h"

#include "contracts/weapons/IBullet.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "network/objects/INetworkObjects.h"
#include "network/time/INetworkTimeProvider.h"

namespace vexmoor
{

namespace
{

using Unit = EWeaponLogicUnit;

/// Where a shot at the open sky is aimed.
constexpr float MaxDistanceToTarget = 10000;
// In degrees, the furthest a shot may turn away from the muzzle's own direction.
constexpr float MaxAngleBetweenWeaponAndCamera = 35;
// Leaves out invisible obstacles, so that the crosshair does not settle on something the player
// cannot see.
constexpr LayerMask AimLayers = ~LayerMask{ELayer::InvisibleObstacle};

} // namespace

void AnnouncingWeaponView::BinderInitialize()
{
    WeaponView::BinderInitialize();
    _binder.AddListenerObject(Unit::SetRpcController,
                              [this](INetworkRPCController* controller) { _rpcController = controller; });
    _binder.AddListenerObject(Unit::SetHandsMaterial, [this](const Material* material) {
        Hands().RequireComponent<SkinnedMeshRenderer>().SetMaterial(material);
    });
}

double AnnouncingWeaponView::ShotTime() const
{
    return _networkTime.RawNetworkTime();
}

void AnnouncingWeaponView::AnnounceShot(Vector3 direction) const
{
    if (_rpcController)
        _rpcController->RPC(RemoteCalls::OnWeaponShot, ERPCTargets::Others,
                            {Muzzle().Position(), direction, ShotTime()});
}

void AnnouncingWeaponView::AnnounceReload() const
{
    if (_rpcController)
        _rpcController->RPC(RemoteCalls::OnPlayerReload, ERPCTargets::Others);
}

LocalWeaponView::LocalWeaponView(IPoolWrapper& poolWrapper, INetworkTimeProvider& networkTime,
                                 GameObject& rotateTransform)
    : AnnouncingWeaponView(poolWrapper, networkTime), _rotateTransform(rotateTransform)
{
}

void LocalWeaponView::BinderInitialize()
{
    AnnouncingWeaponView::BinderInitialize();
    _binder.AddListenerObject(Unit::ShotToCameraDirection, this, &LocalWeaponView::ShotToCameraDirection);
    // The bullet carries its dispersion already, set by the weapon before it sent the event.
    _binder.AddListenerObject(Unit::ShotToWeaponDirection,
                              [this](IBullet& bullet) { Launch(bullet, Muzzle().Forward() + bullet.Dispersion()); });
    _binder.AddListenerObject(Unit::Reload, [this] { AnnounceReload(); });
    _binder.AddListenerVector3(Unit::SetLookAtPosition, this, &LocalWeaponView::LookAt);
    _binder.AddListenerVector2(Unit::SetViewportShotValues, [this](Vector2 point) { _viewportToShot = point; });
}

// The dispersion is added before the announcement, so the other clients get the direction the
// bullet really takes and need no random draw of their own. The sum is not normalised again.
void LocalWeaponView::ShotToCameraDirection(IBullet& bullet)
{
    const Vector3 direction = AimDirection() + bullet.Dispersion();
    AnnounceShot(direction);
    Launch(bullet, direction);
}

void LocalWeaponView::Launch(IBullet& bullet, Vector3 direction)
{
    StartFlash();
    bullet.InitializationView(Muzzle().Position(), direction, ShotTime());
}

// Without a main camera the muzzle's direction is used. Otherwise a ray through the viewport point
// finds the target, and the result is a unit vector from the muzzle towards it, which makes up for
// the distance between camera and muzzle.
Vector3 LocalWeaponView::AimDirection() const
{
    const Camera* camera = Camera::Main(GetEngine());
    if (!camera)
        return Muzzle().Forward();

    // A metre ahead, so that the first-person camera does not aim at its own body.
    const Ray ray{camera->Object().Position() + camera->Object().Forward(),
                  camera->ViewportPointToRay(_viewportToShot).Direction};
    const auto hit = GetEngine().Get<Physics>().Raycast(ray, Physics::Unlimited, AimLayers);
    if (!hit)
        return Normalized(ray.PointAt(MaxDistanceToTarget) - Muzzle().Position());

    // What is under the crosshair may be beside or behind the muzzle.
    const Vector3 direction = Normalized(hit->Point - Muzzle().Position());
    // A target 2 m ahead of the muzzle and 1 m aside is about 27 degrees off and is aimed at. At 1
    // m ahead and 1 m aside it is 45 degrees off, so the shot goes straight out of the muzzle.
    return Angle(Muzzle().Forward(), direction) > MaxAngleBetweenWeaponAndCamera ? Muzzle().Forward() : direction;
}

void LocalWeaponView::LookAt(Vector3 position)
{
    // The muzzle hangs below the rotate point, so it has to turn last.
    _rotateTransform->LookAt(position);
    Muzzle().LookAt(position);
}

void LocalWeaponDefaultView::BinderInitialize()
{
    AnnouncingWeaponView::BinderInitialize();
    _binder.AddListenerObject(Unit::ShotToCameraDirection, [this] { AnnounceShot(Muzzle().Forward()); });
    // The request carries no data. The answer goes back under the same unit, with the muzzle's ray
    // as its payload.
    _binder.AddListenerObject(Unit::GetSpawnBulletPointFromView, [this] {
        _binder.InvokeEvent(Unit::GetSpawnBulletPointFromView, Ray{Muzzle().Position(), Muzzle().Forward()});
    });
    // The effects face back along the blow, and the direction is read when one is shown.
    ListenToBlowEffects({this, [this] { return -Muzzle().Forward(); }});
}

} // namespace vexmoor
