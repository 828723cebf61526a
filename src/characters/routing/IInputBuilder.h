#pragma once

#include "frame/common/IDisposable.h"

namespace vexmoor
{

class IPlayer;

/// What the controls mean in one phase of play.
class IInputBuilder : public virtual IDisposable
{
public:
    /// Replaces every subscription of the input controller with this phase's.
    virtual void BuildLocalPlayerInput(IPlayer& player) = 0;
};

} // namespace vexmoor
