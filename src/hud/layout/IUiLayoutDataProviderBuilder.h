#pragma once

#include "frame/common/IDisposable.h"

namespace vexmoor
{

/// Lays the battle's HUD out as the player's profile asks, now and after every save of the profile.
class IUiLayoutDataProviderBuilder : public virtual IDisposable
{
public:
    virtual void Build() = 0;
};

} // namespace vexmoor
