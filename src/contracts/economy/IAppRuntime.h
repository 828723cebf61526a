#pragma once

#include "frame/common/IUpdatable.h"

namespace vexmoor
{

/// How often and for how long the game has been run; saved at each pause and at the end.
class IAppRuntime : public virtual IApplicationPauseListener, public virtual IApplicationQuitListener
{
public:
    virtual int NumberLaunch() const = 0;
    /// In seconds.
    virtual int TotalTime() const = 0;
    virtual bool Enable() const = 0;
    virtual void Initialize() = 0;
    virtual void SetEnable(bool enable) = 0;
};

} // namespace vexmoor
