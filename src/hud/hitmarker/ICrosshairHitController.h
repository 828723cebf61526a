#pragma once

#include "frame/common/IUpdatable.h"

namespace vexmoor
{

/// Flashes the hit marker when the local player hits somebody, and counts the hit towards the daily tasks.
class ICrosshairHitController : public virtual IUpdatable
{
public:
    /// Watches the characters that are added from now on.
    virtual void Inititalize() = 0;
    virtual void ShowHitCrosshair() = 0;
};

} // namespace vexmoor
