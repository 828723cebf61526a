#pragma once

#include "frame/common/IDisposable.h"

namespace vexmoor
{

class IPlayer;

/// Ends a Survival battle for the local player, in whichever way it ends.
class ISurvivalResultsOperations : public virtual IDisposable
{
public:
    virtual void Initialize(IPlayer& localPlayer) = 0;
};

} // namespace vexmoor
