#pragma once

#include "engine/core/Math.h"

#include <boost/describe/enum.hpp>

namespace vexmoor
{

class IBullet;

/// From a weapon to its view. Two go the other way as well: the view answers `GetSpawnBulletPointFromView` with the
/// muzzle's Ray, and sends `Dispose` when its model is destroyed under it.
BOOST_DEFINE_ENUM_CLASS(EWeaponLogicUnit, ShotToCameraDirection, ShotToWeaponDirection, NetworkShot, SetLookAtPosition,
                        SetVisible, SetVisibleHands, SetHandsMaterial, SetRpcController, SetParent,
                        SetViewportShotValues, GetSpawnBulletPointFromView, ShowBloodFx, ShowGroundFx, Reload, Dispose)

/// One bullet of a shot that another client announced.
struct NetworkShotData
{
    Vector3 Position;
    Vector3 Direction;
    IBullet& Bullet;
    double ShotTime = 0;
};

} // namespace vexmoor
