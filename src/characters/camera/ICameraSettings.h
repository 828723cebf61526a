#pragma once

#include "frame/common/IDisposable.h"

namespace vexmoor
{

/// Sets the clip planes whenever the camera changes.
class ICameraSettings : public virtual IDisposable
{
public:
    virtual void Initialize() = 0;
};

} // namespace vexmoor
