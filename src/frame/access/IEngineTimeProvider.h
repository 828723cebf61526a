#pragma once

#include "engine/device/DateTime.h"

namespace vexmoor
{

class IEngineTimeProvider
{
public:
    virtual ~IEngineTimeProvider() = default;

    /// Asks the time server once; the clock is corrected when the answer comes.
    virtual void SyncDateTimeFromServer() = 0;
    /// Game time in seconds since the start, as of the start of this frame.
    virtual float Time() const = 0;
    /// The wall clock in universal time, corrected by the time server and moved by Offset.
    virtual vexmoor::DateTime DateTime() const = 0;
    /// In hours; for testers.
    virtual float Offset() const = 0;
    virtual void SetOffset(float hours) = 0;
};

} // namespace vexmoor
