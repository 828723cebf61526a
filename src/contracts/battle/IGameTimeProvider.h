#pragma once

#include "frame/common/IDisposable.h"

namespace vexmoor
{

/// The battle's clock. It keeps step with the network's across a pause of the application.
class IGameTimeProvider : public virtual IDisposable
{
public:
    /// In seconds; 0 until it is initialised.
    virtual float GameTime() const = 0;
    /// True from the first frame after Initialize in which the network's time is known.
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
};

} // namespace vexmoor
