#pragma once

#include "engine/physics/Collider.h"

namespace vexmoor
{

/// The beginning of a touch, as one of its two sides sees it.
struct Contact
{
    /// The object of the other side's rigid body, or of its collider when it has none.
    GameObject& Other;
    Collider& OtherCollider;
    /// The one of this side's colliders that was struck: a limb, for a bullet.
    Collider& OwnCollider;
    Vector3 Point;
    /// Points away from the other side.
    Vector3 Normal;
};

/// What a ray or line struck first.
struct RaycastHit
{
    Collider* Struck = nullptr;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0;

    /// The collider's own object.
    GameObject& Object() const { return Struck->Object(); }
};

} // namespace vexmoor
