#pragma once

#include "frame/common/IUpdatable.h"

namespace vexmoor
{

/// Samples a battle's frame rate and round trip. The analytics hold it by Handle, so its class is Tracked.
class IBattlePerfomanceController : public virtual IUpdatable
{
public:
    virtual void StartPerfomanceCounting() = 0;

    // Each is 0 before the first sample. Pings are in milliseconds.
    virtual int GetAverageFps() const = 0;
    virtual int GetAveragePing() const = 0;
    virtual int GetMaxPing() const = 0;
};

} // namespace vexmoor
