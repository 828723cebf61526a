#pragma once

#include "weapons/views/WeaponView.h"

namespace vexmoor
{

class INetworkRPCController;
class INetworkTimeProvider;

/// What the views of weapons that are used on this client share. Those of bots get no channel, and announce nothing.
class AnnouncingWeaponView : public WeaponView
{
protected:
    AnnouncingWeaponView(IPoolWrapper& poolWrapper, INetworkTimeProvider& networkTime)
        : WeaponView(poolWrapper), _networkTime(networkTime)
    {
    }

    void BinderInitialize() override;
    double ShotTime() const;
    /// Tells the other clients of one bullet or blow from the muzzle.
    void AnnounceShot(Vector3 direction) const;
    void AnnounceReload() const;

private:
    INetworkTimeProvider& _networkTime;
    Handle<INetworkRPCController> _rpcController;
};

/// A firearm of the local player or of a bot: aims and launches the bullets that the weapon hands over.
class LocalWeaponView final : public AnnouncingWeaponView
{
public:
    /// `rotateTransform` is the avatar's point that a bot turns to aim.
    LocalWeaponView(IPoolWrapper& poolWrapper, INetworkTimeProvider& networkTime, GameObject& rotateTransform);

private:
    void BinderInitialize() override;
    void ShotToCameraDirection(IBullet& bullet);
    void Launch(IBullet& bullet, Vector3 direction);
    /// From the muzzle to whatever lies under the crosshair.
    Vector3 AimDirection() const;
    void LookAt(Vector3 position);

    Handle<GameObject> _rotateTransform;
    Vector2 _viewportToShot;
};

/// The local player's fists.
class LocalWeaponDefaultView final : public AnnouncingWeaponView
{
public:
    LocalWeaponDefaultView(IPoolWrapper& poolWrapper, INetworkTimeProvider& networkTime)
        : AnnouncingWeaponView(poolWrapper, networkTime)
    {
    }

private:
    void BinderInitialize() override;
};

} // namespace vexmoor
