#pragma once

#include "frame/common/IDisposable.h"

namespace vexmoor
{

/// The clock that all clients of a room share, in seconds.
class INetworkTimeProvider : public virtual IDisposable
{
public:
    virtual double NetworkTimeToWrapAround() const = 0;
    /// Keeps rising when the service's clock wraps.
    virtual double NetworkTime() = 0;
    /// The service's clock as it is, which is what shots and states are stamped with.
    virtual double RawNetworkTime() const = 0;
};

} // namespace vexmoor
