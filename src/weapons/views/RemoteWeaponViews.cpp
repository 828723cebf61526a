/*
 * Shows the shots and blows of a weapon that is used on another client. Bullets start with the
 * position, direction and time that were received.
 */
#include "weapons/views/RemoteWeaponViews.h"

#include "contracts/weapons/IBullet.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{

void RemoteWeaponView::BinderInitialize()
{
    WeaponView::BinderInitialize();
    IgnoreLocalUnits();
    _binder.AddListenerObject(EWeaponLogicUnit::NetworkShot, [this](const NetworkShotData& shot) {
        shot.Bullet.InitializationView(shot.Position, shot.Direction, shot.ShotTime);
        StartFlash();
    });
}

void RemoteWeaponDefaultView::BinderInitialize()
{
    WeaponView::BinderInitialize();
    IgnoreLocalUnits();
    // Faces blood and dust to the muzzle's right, unlike the local fists.
    ListenToBlowEffects({this, [this] { return Muzzle().Right(); }});
}

} // namespace vexmoor
