#pragma once

#include "engine/core/Callback.h"

namespace vexmoor
{

/// A repeating timer, in seconds.
struct TimerInfo
{
    float Cooldown = 0;
    float CurrentCooldown = 0;
    Action<> Callback;
};

} // namespace vexmoor
