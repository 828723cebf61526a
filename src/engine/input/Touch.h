#pragma once

#include "engine/core/Math.h"

namespace vexmoor
{

enum class ETouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled
};

/// One finger in one frame. Positions are pixels from the bottom left of the screen.
struct Touch
{
    /// Never negative, and the same for as long as the finger is down.
    int FingerId = 0;
    ETouchPhase Phase = ETouchPhase::Began;
    /// 2 for the second touch of a double tap, and so on.
    int TapCount = 1;
    Vector2 Position{};
    /// Seconds since the finger last moved, before this frame.
    float TimeSinceChange = 0.0f;

    bool IsOver() const { return Phase == ETouchPhase::Ended || Phase == ETouchPhase::Canceled; }
};

} // namespace vexmoor
