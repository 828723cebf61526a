#pragma once

#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

class IAirplaneController;

// On the master, these keep the room full as players come and go. The mode fills it first. Make them after the sync
// sender is bound: a new master must own the bots before it counts them.

class IBotDeathmatchController : public virtual IDisposable
{
public:
    virtual void Initialization() = 0;
};

/// It also boards the bots, drops them from the airplane, and turns the dead ones into backpacks.
class IBotSurvivalController : public virtual IUpdatable, public virtual IDisposable
{
public:
    virtual void Initialization() = 0;
    virtual void StartFlight(IAirplaneController& airplane) = 0;
};

} // namespace vexmoor
