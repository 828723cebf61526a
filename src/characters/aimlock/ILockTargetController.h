#pragma once

#include "engine/core/Math.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

/// The aim assist: it locks on to a player under the crosshair until enough aim input breaks the lock.
class ILockTargetController : public virtual IUpdatable
{
public:
    virtual void SetInputAimAxis(Vector2 direction) = 0;
    virtual void ResetTarget() = 0;
};

} // namespace vexmoor
