#pragma once

// Private to this folder. Bullet is built in double precision here: single precision cannot tell where a foot
// stands against a zone hundreds of metres wide.

#include "engine/core/Math.h"

#include <LinearMath/btVector3.h>

namespace vexmoor
{

inline btVector3 ToBullet(Vector3 v)
{
    return {static_cast<btScalar>(v.x), static_cast<btScalar>(v.y), static_cast<btScalar>(v.z)};
}

inline Vector3 FromBullet(const btVector3& v)
{
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

} // namespace vexmoor
